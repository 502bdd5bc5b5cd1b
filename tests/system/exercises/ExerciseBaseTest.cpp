/*
 * Runs display and video exercises through their whole life on a page: construct, add to a page,
 * wait until presented, inspect, unload. Where files matter, a test writes the object folder
 * first, because its contents decide the bar's tool buttons, the pictures and the console lines
 * asserted afterwards. The bar, the navigation position in home() and the root overlay outlast a
 * single page, so one test presents two pages in a row to see what is left over. Unloading is
 * followed by pumpEvents(), after which the guards expect the objects to be gone.
 */
#include "system/exercises/ExerciseFixture.h"

#include "components/Notification.h"
#include "exercises/DisplayExercise.h"
#include "exercises/VideoExercise.h"
#include "exercises/components/ScoreBox/ScoreBox.h"

#include "platform/display/Image.h"

#include <QPointer>

namespace {

using exercises::DisplayExercise;
using exercises::ExerciseBase;
using exercises::VideoExercise;

class ExerciseBaseTest : public ExerciseFixture
{
};

// What the bar shows once an exercise is presented, by type and folder form.
struct ToolsCase
{
    // Becomes the last part of the generated test name, so it must be unique in the table and hold
    // just letters, digits and underscores.
    const char *name;
    bool video;  // a video exercise, else a display exercise
    bool richFolder;
    // This and the next two are the expected state() strings of the bar's buttons, compared
    // literally.
    const char *showText;
    const char *grammar;
    const char *videoButton;
    bool audioShown;
    // Console lines that must appear. Of the four main "Found." lines, those missing here must be
    // absent from the console, so an empty list also asserts silence.
    QStringList lines;
};

class ExerciseToolsTest : public ExerciseFixture, public ::testing::WithParamInterface<ToolsCase>
{
};

TEST_P(ExerciseToolsTest, ThePresentedExerciseSetsTheBarsToolsFromItsFolder)
{
    const ToolsCase &c = GetParam();
    // The bare case still writes one picture, under a name that triggers no tool, so the folder
    // exists and the disabled buttons come from its contents rather than from a missing folder.
    if (c.richFolder)
        writeRichFolder(1);
    else
        writePicture(objectFolder(1) + QStringLiteral("unrelated.png"));
    // Starts from the opposite of the expected state. The check button must read disabled below,
    // which would prove nothing had it begun that way.
    bar().naviBar_check->setState(QStringLiteral("enabled"));

    // Both branches are cast to the base because the conditional operator needs one common pointer
    // type.
    ExerciseBase *exercise = c.video ? static_cast<ExerciseBase *>(new VideoExercise())
                                     : static_cast<ExerciseBase *>(new DisplayExercise());
    EXPECT_FALSE(exercise->isPresented()) << "loading ends in a later turn of the main loop";
    UnitTypes::UnitTypeBase *page = pageWith({exercise});
    // Presentation needs turns of the main loop, so this waits for it. ASSERT ends the test on a
    // timeout, before the lines below read panels that would not exist yet.
    ASSERT_TRUE(presented(exercise));

    EXPECT_EQ(stateOf(bar().naviBar_showText), QString::fromLatin1(c.showText));
    EXPECT_EQ(stateOf(bar().naviBar_grammar), QString::fromLatin1(c.grammar));
    EXPECT_EQ(stateOf(bar().naviBar_video), QString::fromLatin1(c.videoButton));
    EXPECT_EQ(stateOf(bar().naviBar_check), QStringLiteral("disabled"));
    EXPECT_EQ(bar().audioPlayer()->visible(), c.audioShown);
    for (const QString &line : c.lines)
        EXPECT_TRUE(consoleContains(line)) << line.toStdString();
    // The tapescript line is not part of this list, so its absence is not checked in the bare
    // cases.
    for (const char *absent : {"Show Text Found.", "Grammar Found.", "Video Found.", "Audio Found."}) {
        if (!c.lines.contains(QString::fromLatin1(absent))) {
            EXPECT_FALSE(consoleContains(QString::fromLatin1(absent))) << absent;
        }
    }
    if (c.richFolder) {
        // These compare pointers: the page's overlay must hold the very panels the exercise made,
        // not equal copies.
        EXPECT_EQ(page->onTopSprite()->showText(), exercise->showText.data());
        EXPECT_EQ(page->onTopSprite()->grammarRef(), exercise->grammarRef.data());
        EXPECT_FALSE(exercise->showText->isVisible()) << "hidden until the bar opens it";
        EXPECT_EQ(bar().videoXML.toString(), exercise->video.toString());
        EXPECT_TRUE(bar().videoXML.toString().contains(QStringLiteral("clip1.mp4")));
    }
    // One sum stands for five checks. A single counter above 0 makes it fail, though it would not
    // tell which one.
    EXPECT_EQ(exercise->score() + exercise->totalNum() + exercise->activeNum() + exercise->checkedNum() +
                  exercise->correctNum(),
              0)
        << "types that are not checkable keep every counter at 0";
    page->unload();
    pumpEvents();
}

// Shared by both rich rows. The video exercise reports the video too, even though its row expects
// the bar's video button to be disabled.
const QStringList AllFound{QStringLiteral("Show Text Found."), QStringLiteral("Grammar Found."),
                           QStringLiteral("Video Found."), QStringLiteral("Audio Found."),
                           QStringLiteral("Audio tapescript found.")};

// Two exercise types times two folder forms. The rich rows differ in one value, the video button:
// enabled for a display exercise, disabled for a video exercise. The bare rows expect the same
// result for both types.
INSTANTIATE_TEST_SUITE_P(
    Table, ExerciseToolsTest,
    ::testing::Values(ToolsCase{"displayRich", false, true, "enabled", "enabled", "enabled", true, AllFound},
                      ToolsCase{"videoRich", true, true, "enabled", "enabled", "disabled", true, AllFound},
                      ToolsCase{"displayBare", false, false, "disabled", "disabled", "disabled", false, {}},
                      ToolsCase{"videoBare", true, false, "disabled", "disabled", "disabled", false, {}}),
    [](const ::testing::TestParamInfo<ToolsCase> &info) { return std::string(info.param.name); });

// The button state and the stored description are separate: presenting an exercise without a video
// resets the first and leaves the second. Code that reads videoXML therefore can't take a filled
// description as a sign that the current folder has a video.
TEST_F(ExerciseBaseTest, AFolderWithoutVideoKeepsTheEarlierDescriptionButDisablesTheButton)
{
    writeRichFolder(1);
    auto *first = new DisplayExercise();
    UnitTypes::UnitTypeBase *page = pageWith({first});
    ASSERT_TRUE(presented(first));
    page->unload();
    pumpEvents();

    // The navigation position picks the folder an exercise reads, so it moves to object 2 before
    // the second exercise is made. The picture goes to the same number.
    home().objNo = 2;
    writePicture(objectFolder(2) + QStringLiteral("display_BG.png"));
    auto *second = new DisplayExercise();
    page = pageWith({second});
    ASSERT_TRUE(presented(second));
    EXPECT_EQ(stateOf(bar().naviBar_video), QStringLiteral("disabled"));
    // The clip number comes from the object that wrote the description. Finding clip1 while object
    // 2 is presented shows the text is the first page's.
    EXPECT_TRUE(bar().videoXML.toString().contains(QStringLiteral("clip1.mp4")));
    page->unload();
    pumpEvents();
}

// Both exercises resolve the same sound path, and each reports its finds on its own. For the
// page's current exercise the later child, display, wins over video.
TEST_F(ExerciseBaseTest, TwoExercisesOfOnePageReadTheSameFolderAndTheLastPresentedDecides)
{
    writeRichFolder(1);
    auto *video = new VideoExercise();
    auto *display = new DisplayExercise();
    UnitTypes::UnitTypeBase *page = pageWith({video, display});
    ASSERT_TRUE(presented(video));
    ASSERT_TRUE(presented(display));
    EXPECT_EQ(video->audio.filePath(), display->audio.filePath());
    EXPECT_EQ(page->childrenEx(), 2);
    EXPECT_EQ(page->exercise(), display);
    // One line per exercise, hence 2. A result of 1 would mean that the second exercise skipped
    // the folder.
    EXPECT_EQ(consoleLines().count(QStringLiteral("Audio Found.")), 2);
    page->unload();
    pumpEvents();
}

// The percent values are factors on the picture's own size, while x and y are taken unscaled. The
// rubric of 200 by 40 at 0.5 becomes 100 by 20, and the background of 400 by 300 at 1.5 becomes
// 600 by 450.
TEST_F(ExerciseBaseTest, TheDisplayExerciseShowsItsRubricThenItsBackgroundScaledWhereThePageSays)
{
    writePicture(objectFolder(1) + QStringLiteral("display_rubrik.png"), QSize(200, 40));
    writePicture(objectFolder(1) + QStringLiteral("display_BG.png"), QSize(400, 300));
    auto *exercise = new DisplayExercise();
    exercise->setRubrikExists(true);
    exercise->setRubrikX(30);
    exercise->setRubrikY(12);
    exercise->setRubrikPercent(0.5);
    exercise->setBackgroundExists(true);
    exercise->setBackgroundX(100);
    exercise->setBackgroundY(80);
    exercise->setBackgroundPercent(1.5);
    UnitTypes::UnitTypeBase *page = pageWith({exercise});
    ASSERT_TRUE(presented(exercise));

    ASSERT_NE(exercise->rubrik(), nullptr);
    ASSERT_NE(exercise->backgroundImage(), nullptr);
    EXPECT_EQ(exercise->rubrik()->bounds(exercise), QRectF(30, 12, 100, 20));
    EXPECT_EQ(exercise->backgroundImage()->bounds(exercise), QRectF(100, 80, 600, 450));
    // A higher child index is drawn later and so lies on top.
    EXPECT_GT(exercise->childIndex(exercise->backgroundImage()), exercise->childIndex(exercise->rubrik()))
        << "the background goes above the rubric";
    EXPECT_EQ(exercise->customTextImage, nullptr) << "no custom texts, no picture";
    page->unload();
    pumpEvents();
}

// The picture spans the union of the text boxes. Left is min(300, 120, 500) = 120 and top is
// min(200, 260, 150) = 150; right is max(400, 200, 560) = 560 and bottom is max(230, 290, 180) =
// 290. That gives 440 by 140. No single text supplies both left and top, so taking the corner of
// one box would fail.
TEST_F(ExerciseBaseTest, CustomTextsBecomeOnePictureAtTheirJointTopLeftCorner)
{
    writePicture(objectFolder(1) + QStringLiteral("display_BG.png"));
    auto *exercise = new DisplayExercise();
    exercise->setBackgroundExists(true);
    exercise->setBackgroundX(0);
    exercise->setBackgroundY(0);
    exercise->setBackgroundPercent(1);
    // The four numbers are x, y, width and height. They are set before the page is built, since
    // the joint picture is made on the way to presentation.
    Utilities::Tools::addCustomText(exercise->customTxts, QStringLiteral("one"), 300, 200, 100, 30);
    Utilities::Tools::addCustomText(exercise->customTxts, QStringLiteral("two"), 120, 260, 80, 30);
    Utilities::Tools::addCustomText(exercise->customTxts, QStringLiteral("three"), 500, 150, 60, 30);
    UnitTypes::UnitTypeBase *page = pageWith({exercise});
    ASSERT_TRUE(presented(exercise));

    ASSERT_NE(exercise->customTextImage, nullptr);
    EXPECT_EQ(exercise->customTextImage->x(), 120);
    EXPECT_EQ(exercise->customTextImage->y(), 150);
    EXPECT_EQ(exercise->customTextBitmapData.width(), 560 - 120);
    EXPECT_EQ(exercise->customTextBitmapData.height(), 290 - 150);
    EXPECT_EQ(exercise->childIndex(exercise->customTextImage), exercise->numChildren() - 1) << "above everything";
    page->unload();
    pumpEvents();
}

// Missing files must not block presentation: the exercise still reaches isPresented(), with null
// pointers in place of its pictures. Code that uses rubric() or backgroundImage() has to allow for
// null even when the matching exists flag is true.
TEST_F(ExerciseBaseTest, AMissingFolderOrPictureWritesALineAndThePageStillWorks)
{
    home().objNo = 9;  // nothing was written for it
    auto *exercise = new DisplayExercise();
    exercise->setRubrikExists(true);
    exercise->setBackgroundExists(true);
    UnitTypes::UnitTypeBase *page = pageWith({exercise});
    ASSERT_TRUE(presented(exercise)) << "the page is presented without its pictures";
    EXPECT_EQ(exercise->rubrik(), nullptr);
    EXPECT_EQ(exercise->backgroundImage(), nullptr);
    EXPECT_TRUE(consoleContains(QStringLiteral("texture not found : display_rubrik")));
    EXPECT_TRUE(consoleContains(QStringLiteral("texture not found : display_BG")));
    EXPECT_EQ(stateOf(bar().naviBar_showText), QStringLiteral("disabled"));

    // A QPointer turns null when its object is destroyed, so it can be asked after the unload,
    // when the raw pointer must not be used.
    const QPointer<ExerciseBase> guard(exercise);
    page->unload();
    pumpEvents();
    EXPECT_TRUE(guard.isNull()) << "and it can be left";
}

TEST_F(ExerciseBaseTest, AnUnloadDuringLoadingBuildsNothingAndASecondUnloadDoesNothing)
{
    writeRichFolder(1);
    writePicture(objectFolder(1) + QStringLiteral("display_BG.png"));
    auto *exercise = new DisplayExercise();
    exercise->setBackgroundExists(true);
    const QPointer<ExerciseBase> guard(exercise);
    UnitTypes::UnitTypeBase *page = pageWith({exercise});
    // No loop turn has run since the page was built, so loading is still pending here. The second
    // call follows before pumpEvents(), while the page object still exists.
    page->unload();
    page->unload();
    // Drops the raw pointer, as the exercise may be gone from here on; the guard takes its place.
    exercise = nullptr;
    EXPECT_EQ(consoleLines().count(ExerciseBase::UnloadLine), 1);
    // Let the queue's reports arrive, had they not been cancelled.
    advance(100);
    pumpEvents();
    EXPECT_TRUE(guard.isNull());
    // The rich folder would have produced this line had presentation gone ahead, so its absence
    // shows that the cancelled load built nothing.
    EXPECT_FALSE(consoleContains(QStringLiteral("Show Text Found.")));
    EXPECT_FALSE(consoleContains(QStringLiteral("unload error")));
}

TEST_F(ExerciseBaseTest, UnloadFreesWhatTheExerciseMadeAndPutsTheBarAway)
{
    writeRichFolder(1);
    // The list and the text are what make the constructor create a notification. It hangs on the
    // root overlay, not on the exercise, so it exists before there is any page.
    auto *exercise = new DisplayExercise(components::NotificationList{{QStringLiteral("audioPlayer")}},
                                         QStringLiteral("Listen."));
    ASSERT_NE(Main::onTopSprite->notification(), nullptr) << "made hidden by the constructor";
    const QPointer<components::Notification> notification = Main::onTopSprite->notification();
    EXPECT_FALSE(notification->isVisible());
    UnitTypes::UnitTypeBase *page = pageWith({exercise});
    ASSERT_TRUE(presented(exercise));
    EXPECT_TRUE(bar().audioPlayer()->visible());
    // The guards are taken while the objects live. After the unload there would be no pointer left
    // to start from.
    const QPointer<components::ShowText> panel = exercise->showText;
    const QPointer<ExerciseBase> guard(exercise);

    page->unload();
    pumpEvents();
    EXPECT_TRUE(consoleContains(QStringLiteral("Unloading exercises::DisplayExercise")));
    EXPECT_TRUE(consoleContains(ExerciseBase::UnloadLine));
    EXPECT_FALSE(bar().audioPlayer()->visible());
    // Hiding the player is not enough: the unload must also leave it stopped, so that no sound
    // runs on behind a hidden bar.
    EXPECT_EQ(bar().audioPlayer()->state(), QStringLiteral("isStopped"));
    EXPECT_TRUE(notification.isNull()) << "the root overlay frees the notification";
    EXPECT_TRUE(panel.isNull());
    EXPECT_TRUE(guard.isNull());
    EXPECT_FALSE(consoleContains(QStringLiteral("unload error")));
}

// With no arguments the root overlay stays without a notification. The name is the qualified class
// name, and the created line is built around it.
TEST_F(ExerciseBaseTest, NoNotificationListMakesNoNotification)
{
    auto *exercise = new VideoExercise();
    EXPECT_EQ(Main::onTopSprite->notification(), nullptr);
    EXPECT_EQ(exercise->name(), QStringLiteral("exercises::VideoExercise"));
    EXPECT_TRUE(consoleContains(QStringLiteral("############ exercises::VideoExercise, Created ############")));
    EXPECT_EQ(exercise->filesPrefix(), QStringLiteral("video_"));
    UnitTypes::UnitTypeBase *page = pageWith({exercise});
    ASSERT_TRUE(presented(exercise));
    page->unload();
    pumpEvents();
}

// The static function reads all five values in home(), so no exercise or page is needed. Its
// result has no trailing slash, unlike the fixture's helper of the same name, so a file name can't
// be appended directly.
TEST_F(ExerciseBaseTest, TheObjectFolderFollowsTheNavigationPosition)
{
    home().bookNo = 1;
    home().unitType = QStringLiteral("unit");
    home().unitNo = 3;
    home().partNo = 2;
    home().objNo = 1;
    EXPECT_EQ(ExerciseBase::objectFolder(), QStringLiteral("assets/books/book1/unit/3/part2/obj1"));
}

// Being offered an operation and having something to reveal are separate questions: offers() is
// true for the four answer operations while hasShowAll() and isCheckable() are false. The bar
// button follows the latter, as the end of the test shows.
TEST_F(ExerciseBaseTest, AnswerOperationsAreOfferedAndDoNothingOnTypesWithoutAnswers)
{
    auto *exercise = new DisplayExercise();
    using Operation = exercises::ExerciseOperations::Operation;
    for (Operation offered : {Operation::ShowAll, Operation::HideAll, Operation::CheckAll, Operation::UncheckAll})
        EXPECT_TRUE(exercise->offers(offered));
    for (Operation absent : {Operation::ResetAudioButtons, Operation::ChangePart, Operation::PresentPart})
        EXPECT_FALSE(exercise->offers(absent));
    EXPECT_FALSE(exercise->hasShowAll());
    EXPECT_FALSE(exercise->isCheckable());
    // Set to enabled first, so that the disabled state below must come from presenting the page.
    bar().naviBar_showAll->setState(QStringLiteral("enabled"));
    UnitTypes::UnitTypeBase *page = pageWith({exercise});
    ASSERT_TRUE(presented(exercise));
    EXPECT_EQ(stateOf(bar().naviBar_showAll), QStringLiteral("disabled")) << "nothing of the page can reveal";
    page->unload();
    pumpEvents();
}

} // namespace
