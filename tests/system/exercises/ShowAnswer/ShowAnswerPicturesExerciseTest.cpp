/*
 * Exercises the show-answer pictures, where each button reveals or hides one item made of a
 * picture, a text and the button's own look. SetUp writes the button atlas and three pictures,
 * configured() sets up an exercise, and presentedAlone() puts it on a page. The helper shows()
 * then requires all three signs of an item to agree. What the pupil revealed is kept apart from
 * showAll(), so hideAll() returns to those reveals and not to an empty page. Nothing is graded
 * here: solved only means that no item is left hidden, apart from the untouched start.
 */
#include "system/exercises/PictureExerciseFixture.h"

#include "exercises/ShowAnswer/ShowAnswerPicturesExercise.h"

#include "platform/display/FrameClip.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace {

using exercises::ShowAnswer::ShowAnswerPicturesExercise;

class ShowAnswerPicturesExerciseTest : public PictureExerciseFixture
{
protected:
    void SetUp() override
    {
        PictureExerciseFixture::SetUp();
        // Two frames are enough, hidden and revealed, in the default 20 by 20 size.
        writeAtlas(QStringLiteral("assets/exercises/ShowAnswer/"), QStringLiteral("ShowAnswer"),
                   {{QStringLiteral("sa_CheckButton_0")}, {QStringLiteral("sa_CheckButton_1")}});
        for (int item = 1; item <= 3; ++item)
            writePicture(objectFolder(1) + QStringLiteral("sap_picture_%1.png").arg(item));
    }

    // Three items, or more answers than buttons and pictures when `answers` says so.
    static ShowAnswerPicturesExercise *configured(int answers = 3, int buttons = 3)
    {
        auto *exercise = new ShowAnswerPicturesExercise();
        QList<QPointF> fields, buttonsXY, pictures;
        QStringList texts;
        for (int item = 0; item < answers; ++item) {
            fields << QPointF(1100, 100 + 50 * item);
            texts << QStringLiteral("answer %1").arg(item + 1);
        }
        for (int item = 0; item < buttons; ++item) {
            buttonsXY << QPointF(100 + 200 * item, 400);
            pictures << QPointF(100 + 200 * item, 100);
        }
        exercise->setAnswerMCsXY(fields);
        exercise->setAnswerMCsDimensions(QList<QSizeF>(answers, QSizeF(200, 40)));
        exercise->setAnswers(texts);
        exercise->setSolutionButtonMCsXY(buttonsXY);
        exercise->setSolutionButtonMCsPercent(QList<double>(buttons, 2));
        exercise->setPicturesXY(pictures);
        exercise->setPicturesPercent(QList<double>(buttons, 1.5));
        exercise->setTextsFormat(QStringLiteral("VAGRoundedStd"), 20);
        return exercise;
    }

    // `item` counts from 1 while button(), picture() and field() count from 0. The tap lands on an
    // opaque spot beside the hole.
    void tapButton(ShowAnswerPicturesExercise *exercise, int item) { tapOn(exercise->button(item - 1)); }

    // Whether item n shows: its picture, its text and its button's revealed look, all three.
    static bool shows(ShowAnswerPicturesExercise *exercise, int item)
    {
        const int index = item - 1;
        const bool picture = exercise->picture(index) && exercise->picture(index)->isVisible();
        const bool text = exercise->field(index)->text() == QStringLiteral("answer %1").arg(item);
        const bool look = !exercise->button(index) ||
                          exercise->button(index)->currentFrame() == ShowAnswerPicturesExercise::RevealedFrame;
        // The comparisons report an item that is only half shown, which the returned value alone
        // would pass off as hidden.
        EXPECT_EQ(picture, text) << "item " << item;
        EXPECT_EQ(text, look) << "item " << item;
        return picture && text && look;
    }
};

TEST_F(ShowAnswerPicturesExerciseTest, BuildsHiddenItemsThatTheNavigationBarDoesNotCheck)
{
    ShowAnswerPicturesExercise *exercise = presentedAlone(configured());
    EXPECT_FALSE(exercise->isCheckable());
    EXPECT_TRUE(exercise->hasShowAll());
    EXPECT_EQ(exercise->totalNum(), 3);
    // An untouched exercise counts as solved; the first reveal makes it unsolved until the others
    // follow.
    EXPECT_TRUE(exercise->isSolved) << "true before any tap";
    for (int item = 1; item <= 3; ++item)
        EXPECT_FALSE(shows(exercise, item));
    // The picture has a scale of 1.5, so 60 by 45 comes from a 40 by 30 file; the button doubles
    // its 20 by 20 frame.
    EXPECT_EQ(exercise->picture(0)->bounds(exercise).size(), QSizeF(60, 45));
    EXPECT_EQ(exercise->button(0)->bounds(exercise).size(), QSizeF(40, 40));
    EXPECT_TRUE(exercise->field(0)->autoScale());
    EXPECT_EQ(exercise->field(0)->format().color, QColor(0x0000FF));
}

TEST_F(ShowAnswerPicturesExerciseTest, AButtonRevealsItsItemAndASecondTapHidesIt)
{
    ShowAnswerPicturesExercise *exercise = presentedAlone(configured());
    tapButton(exercise, 2);
    EXPECT_TRUE(consoleContains(QStringLiteral("Show Answer Pictures Exercise, Hit Button 2 Clicked")));
    EXPECT_TRUE(shows(exercise, 2));
    EXPECT_FALSE(shows(exercise, 1));
    EXPECT_FALSE(exercise->isSolved);
    tapButton(exercise, 2);
    EXPECT_FALSE(shows(exercise, 2));
    // Hiding empties the field's text and does not just make the field invisible.
    EXPECT_TRUE(exercise->field(1)->text().isEmpty());
}

TEST_F(ShowAnswerPicturesExerciseTest, ButtonsTakeTapsOnTheirTransparentPixelsToo)
{
    ShowAnswerPicturesExercise *exercise = presentedAlone(configured());
    // Button 1 is hit in its middle hole and button 3 in its clear corner, the two places where an
    // opacity test would let the tap through.
    tapAt(centreOf(exercise->button(0)));
    tapAt(cornerOf(exercise->button(2)));
    EXPECT_TRUE(shows(exercise, 1));
    EXPECT_TRUE(shows(exercise, 3));
}

TEST_F(ShowAnswerPicturesExerciseTest, IsSolvedOnceTheLastHiddenItemIsRevealed)
{
    ShowAnswerPicturesExercise *exercise = presentedAlone(configured());
    tapButton(exercise, 1);
    tapButton(exercise, 2);
    // Two of three are shown, so one hidden item is enough to keep it unsolved.
    EXPECT_FALSE(exercise->isSolved);
    tapButton(exercise, 3);
    EXPECT_TRUE(exercise->isSolved);
}

TEST_F(ShowAnswerPicturesExerciseTest, ShowAllAndHideAllLeaveTheChildsRevealsAsTheyWere)
{
    ShowAnswerPicturesExercise *exercise = presentedAlone(configured());
    tapButton(exercise, 1);
    tapButton(exercise, 3);
    exercise->showAll();
    for (int item = 1; item <= 3; ++item)
        EXPECT_TRUE(shows(exercise, item));
    // Item 1 was already revealed by the pupil. Were this tap to count, it would hide the item and
    // hideAll() would bring back the wrong state.
    tapButton(exercise, 1);
    EXPECT_TRUE(shows(exercise, 1)) << "the buttons do not react";
    exercise->hideAll();
    EXPECT_TRUE(shows(exercise, 1));
    EXPECT_FALSE(shows(exercise, 2));
    EXPECT_TRUE(shows(exercise, 3));
    // The stored reveals count from 0, so these are items 1 and 2, unchanged by showAll() and
    // hideAll().
    EXPECT_TRUE(exercise->revealed(0));
    EXPECT_FALSE(exercise->revealed(1));
    tapButton(exercise, 2);
    EXPECT_TRUE(shows(exercise, 2)) << "the buttons listen again";
}

TEST_F(ShowAnswerPicturesExerciseTest, WithHelpOnEverythingShowsAtOnceAndButtonsWaitForHideAll)
{
    auto *exercise = configured();
    // Has to be set before the exercise is presented, as the items are expected to be open from
    // the start.
    exercise->helpOn = true;
    presentedAlone(exercise);
    for (int item = 1; item <= 3; ++item)
        EXPECT_TRUE(shows(exercise, item));
    tapButton(exercise, 2);
    EXPECT_TRUE(shows(exercise, 2));
    // No item was revealed by a tap, the one during help included, so leaving the help view hides
    // item 2.
    exercise->hideAll();
    EXPECT_FALSE(shows(exercise, 2));
}

TEST_F(ShowAnswerPicturesExerciseTest, CheckAndUncheckChangeNothing)
{
    ShowAnswerPicturesExercise *exercise = presentedAlone(configured());
    tapButton(exercise, 1);
    exercise->checkAll();
    exercise->uncheckAll();
    EXPECT_TRUE(shows(exercise, 1));
    EXPECT_FALSE(shows(exercise, 2));
    // A revealed item is not an answer, so it does not count as active.
    EXPECT_EQ(exercise->activeNum(), 0);
}

TEST_F(ShowAnswerPicturesExerciseTest, AnswersBeyondTheButtonsShowOnlyWithShowAllAndNeverSolveIt)
{
    ShowAnswerPicturesExercise *exercise = presentedAlone(configured(4, 2));
    EXPECT_EQ(exercise->button(2), nullptr);
    tapButton(exercise, 1);
    tapButton(exercise, 2);
    // Both buttons are used, yet the two texts without a button are still hidden and keep the
    // exercise unsolved.
    EXPECT_FALSE(exercise->isSolved);
    exercise->showAll();
    EXPECT_EQ(exercise->field(3)->text(), QStringLiteral("answer 4"));
    exercise->hideAll();
    // Without a button there is no reveal to keep, so hideAll() empties this text again.
    EXPECT_TRUE(exercise->field(3)->text().isEmpty());
}

TEST_F(ShowAnswerPicturesExerciseTest, UnloadedWhileLoadingItBuildsNothingAndASecondUnloadIsHarmless)
{
    auto *exercise = configured();
    QPointer<ShowAnswerPicturesExercise> guard(exercise);
    // The page is made without waiting for the exercise, so both unloads come before it is
    // presented.
    page = pageWith({exercise});
    exercise->unload();
    exercise->unload();
    pumpEvents();
    // The events and the extra time give a late load its chance to build something.
    advance(100);
    EXPECT_TRUE(guard.isNull() || !guard->isPresented());
}

TEST_F(ShowAnswerPicturesExerciseTest, MissingPicturesAndSharedFolderAreSaidAndItCanBeLeft)
{
    QDir(programPath(QStringLiteral("assets/exercises/ShowAnswer"))).removeRecursively();
    // Only picture 2 is removed, which shows that one missing file is named by itself and does not
    // stop its item's text.
    QFile::remove(programPath(objectFolder(1) + QStringLiteral("sap_picture_2.png")));
    ShowAnswerPicturesExercise *exercise = presentedAlone(configured());
    EXPECT_TRUE(consoleContains(QStringLiteral("atlas not found : ShowAnswer")));
    EXPECT_TRUE(consoleContains(QStringLiteral("texture not found : sap_picture_2")));
    exercise->showAll();
    // shows() would not do here: it demands a visible picture together with the text.
    EXPECT_EQ(exercise->field(1)->text(), QStringLiteral("answer 2")) << "the text still shows";
    exercise->hideAll();
    page->unload();
    pumpEvents();
    EXPECT_TRUE(page.isNull());
}

} // namespace
