/*
 * Opens video pages through ExerciseLoader and counts how often the player starts, by the console
 * line that each start writes. The description in bar().videoXML is shared by successive pages, so
 * a page has to drop an old one and wait until its own exercise has read the new one. The tests
 * look at the moments around that wait: before loading, after the start, after an early unload,
 * and on a page with no exercise at all.
 */
#include "system/exercises/ExerciseFixture.h"

#include "Application.h"
#include "components/videoPlayer/VideoPlayerSelector.h"
#include "exercises/VideoExercise.h"
#include "screens/ExerciseLoader.h"

#include "platform/video/FakeVideoBackend.h"

#include <QPointer>

// The grammar-video and song pages on the demo book's folders: the player starts once, from the
// description of the page's own exercise, and never after the page is gone.
namespace {

using components::videoPlayer::VideoPlayerSelector;

class VideoPagesTest : public ExerciseFixture
{
protected:
    void SetUp() override
    {
        ExerciseFixture::SetUp();
        // The factory is set before a page opens, so that a player made later plays through the
        // fake backend.
        VideoPlayerSelector::setBackendFactory([] { return std::make_unique<platform::video::FakeVideoBackend>(); });
        const QString folder = QStringLiteral(EBOOK_PROGRAM_DIR);
        runtime().setProgramFolder(folder);
        Application::setApplicationDirectory(folder);
    }

    void TearDown() override
    {
        // The player is held by Application and not by the page, so it is unloaded here; the
        // pointer is null when no video has started.
        if (auto *player = Application::videoPlayer().data())
            player->unload();
        pumpEvents();
        ExerciseFixture::TearDown();
    }

    // The loader picks the class from the fields of home, so these are filled in before getClass.
    // The result is null if no page was created.
    QPointer<UnitTypes::UnitTypeBase> open(const QString &unitType, int objNo, int objsNo)
    {
        home().unitType = unitType;
        home().unitNo = 1;
        home().partNo = 1;
        home().objNo = objNo;
        home().objsNo = objsNo;
        QPointer<UnitTypes::UnitTypeBase> page = screens::ExerciseLoader::getClass(&home()).create();
        if (page) {
            stage().addChild(page);
            screens().page = page;
        }
        return page;
    }

    // Counts whole lines equal to this text since the last clearConsole, so a test clears the
    // console before it opens its page.
    static int starts() { return static_cast<int>(consoleLines().count(QStringLiteral("VideoXML Loaded"))); }

    // A description left by an earlier page.
    void leaveStaleDescription()
    {
        // A parsed document is not null, so isNull() later tells whether a page has cleared it.
        QDomDocument stale;
        stale.setContent(QStringLiteral("<videos><video>../assets/stale.mp4</video></videos>"));
        bar().videoXML = stale;
    }
};

TEST_F(VideoPagesTest, AGrammarVideoStartsItsPlayerOnceItsOwnExerciseHasReadTheDescription)
{
    leaveStaleDescription();
    clearConsole();
    QPointer<UnitTypes::UnitTypeBase> page = open(QStringLiteral("grammarVideo"), 5, 10);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->name(), QStringLiteral("UnitTypes.GrammarVideo::GrammarVideo1"));
    EXPECT_TRUE(bar().videoXML.isNull()) << "the stale description is gone before the exercise loads";
    EXPECT_TRUE(consoleContains(QStringLiteral("GrammarVideo 1, loading exercise : 5/10")));
    EXPECT_EQ(starts(), 0) << "nothing starts before the exercise has loaded its folder";
    auto *video = qobject_cast<exercises::VideoExercise *>(page->exercise());
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(presented(video));
    // Being presented is not yet the start: the clock has to move on for the waiting page to find
    // the description.
    advance(100);
    EXPECT_EQ(starts(), 1);
    // This path comes from the page's own folder; the stale description named another file.
    EXPECT_TRUE(bar().videoXML.toString().contains(QStringLiteral("unit/4/part1/obj1.flv")));
    advance(1000);
    EXPECT_EQ(starts(), 1) << "the wait ends with its one start";
    page->unload();
}

TEST_F(VideoPagesTest, APageLeftBeforeItsFolderLoadedStartsNoVideo)
{
    clearConsole();
    QPointer<UnitTypes::UnitTypeBase> page = open(QStringLiteral("song"), 3, 1);
    ASSERT_NE(page, nullptr);
    page->unload();
    // Twenty rounds of 50 make 1000 on the clock, with events run in each, so that loading begun
    // before the unload can end and a wait left behind would show up as a start.
    for (int step = 0; step < 20; ++step) {
        pumpEvents();
        advance(50);
    }
    EXPECT_EQ(starts(), 0);
    EXPECT_TRUE(Application::videoPlayer().isNull());
    EXPECT_EQ(home().objOverride, 0);
}

TEST_F(VideoPagesTest, ASongOutsideTheBookBuildsNothingAndLeavesTheDescriptionAlone)
{
    leaveStaleDescription();
    clearConsole();
    // Object 9 has no song here: the loader still creates a page, but it holds no exercise.
    // Clearing the description belongs to the wait for an exercise, so the stale one stays.
    QPointer<UnitTypes::UnitTypeBase> page = open(QStringLiteral("song"), 9, 1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->childrenEx(), 0);
    EXPECT_TRUE(consoleContains(QStringLiteral("Unit 1 Exercise Load Error !!!")));
    EXPECT_FALSE(bar().videoXML.isNull()) << "no wait, nothing cleared";
    advance(500);
    EXPECT_EQ(starts(), 0);
    page->unload();
}

} // namespace
