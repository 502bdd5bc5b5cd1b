/*
 * Checks that a page hidden by PageReveal::hideUntilReady comes into view at the right moment:
 * when its last exercise has presented itself or ended its build, or at the latest when BoundMs
 * has passed. Small exercise classes stand for the ways a load can go, and the tests decide when
 * each one finishes. Exercises are added to the page before hideUntilReady is called. The time
 * bound runs on the fixture's clock, so it passes only through advance.
 */
#include "screens/PageReveal.h"

#include "UnitTypes/UnitTypeBase.h"
#include "exercises/ExerciseBase.h"
#include "harness/AppTest.h"

#include "platform/display/StageView.h"

#include <QEvent>
#include <QPointer>

using screens::PageReveal;

namespace {

// An exercise that presents itself when the test says its folder has loaded.
class HeldExercise : public exercises::ExerciseBase
{
public:
    // The class has no Q_OBJECT, so staticMetaObject is the one inherited from its base. Being
    // static, it can be used before the base is constructed. No load starts here; the test calls
    // folderLoaded instead.
    HeldExercise() : ExerciseBase(staticMetaObject) {}
    void folderLoaded() { presentExercise(); }
};

// An exercise whose folder holds nothing it can build from: its build step ends without presenting.
class EmptyFolderExercise : public exercises::ExerciseBase
{
public:
    EmptyFolderExercise() : ExerciseBase(staticMetaObject) { loadAssets(); }
};

// An exercise that builds after its build step, once the test says its background load has ended.
class LateExercise : public exercises::ExerciseBase
{
public:
    LateExercise() : ExerciseBase(staticMetaObject) { loadAssets(); }
    void backgroundLoadEnded() { markBuilt(); }

protected:
    // Tells the base that building goes on after this step returns, so the end of the step does
    // not count as ready. backgroundLoadEnded reports the real end through markBuilt.
    void addToStage() override { buildLater(); }
};

// Counts the paints a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false passes the event on, so the watched widget still paints as usual.
        return false;
    }
};

class PageRevealTest : public harness::AppTest
{
protected:
    UnitTypes::UnitTypeBase *pageWith(int exercises)
    {
        auto *page = new UnitTypes::UnitTypeBase();
        for (int count = 0; count < exercises; ++count) {
            auto *exercise = new HeldExercise();
            page->addChild(exercise);
            // Held as QPointers because the exercises belong to the page's tree and go with it.
            // The list grows over calls, so an index counts from the first page made in the test.
            _exercises.append(exercise);
        }
        stage().addChild(page);
        return page;
    }
    // A page of the one exercise, hidden until it is ready.
    UnitTypes::UnitTypeBase *hiddenPageOf(exercises::ExerciseBase *exercise)
    {
        auto *page = new UnitTypes::UnitTypeBase();
        page->addChild(exercise);
        stage().addChild(page);
        PageReveal::hideUntilReady(page);
        return page;
    }
    QList<QPointer<HeldExercise>> _exercises;
};

TEST_F(PageRevealTest, ThePageShowsOnceEveryExerciseHasPresented)
{
    UnitTypes::UnitTypeBase *page = pageWith(2);
    PageReveal::hideUntilReady(page);
    EXPECT_FALSE(page->isVisible());
    // The second exercise presents first, which shows that the order does not matter, just that
    // none is left.
    _exercises.at(1)->folderLoaded();
    EXPECT_FALSE(page->isVisible()) << "one exercise is still loading";
    _exercises.at(0)->folderLoaded();
    EXPECT_TRUE(page->isVisible());

    // Shown once: the page's own later hiding stays.
    page->setVisible(false);
    // Runs past the moment when the time bound would have ended, to show that no leftover timer
    // brings the page back.
    advance(PageReveal::BoundMs);
    EXPECT_FALSE(page->isVisible());
    page->unload();
}

TEST_F(PageRevealTest, TheShownPageIsDrawnWithoutWaitingForTheEventLoop)
{
    platform::display::StageView view(stage());
    view.resize(1024, 768);
    view.show();
    // Lets the view's first paints happen before the counter is installed.
    pumpEvents();
    PaintCounter counter;
    view.viewport()->installEventFilter(&counter);
    UnitTypes::UnitTypeBase *page = pageWith(1);
    PageReveal::hideUntilReady(page);
    pumpEvents();
    const int paintsWhileHidden = counter.paints;
    _exercises.at(0)->folderLoaded();
    // No pumpEvents stands between folderLoaded and this check, so the extra paint must have
    // happened inside that call.
    EXPECT_GT(counter.paints, paintsWhileHidden);
    view.viewport()->removeEventFilter(&counter);
    page->unload();
}

TEST_F(PageRevealTest, AnExerciseThatNeverPresentsKeepsItsPageAwayNoLongerThanTheBound)
{
    UnitTypes::UnitTypeBase *page = pageWith(1);
    PageReveal::hideUntilReady(page);
    // One millisecond before the bound the page is still hidden, and the next millisecond shows
    // it, which pins the limit exactly.
    advance(PageReveal::BoundMs - 1);
    EXPECT_FALSE(page->isVisible());
    advance(1);
    EXPECT_TRUE(page->isVisible());
    page->unload();
}

TEST_F(PageRevealTest, AnExerciseWhoseFolderFailsShowsItsPageOnceItsBuildStepEnds)
{
    auto *exercise = new EmptyFolderExercise();
    UnitTypes::UnitTypeBase *page = hiddenPageOf(exercise);
    ASSERT_FALSE(page->isVisible()) << "the folder is still loading";
    // isBuilt turns true when the build step ends, although this exercise presented nothing.
    ASSERT_TRUE(waitUntil([exercise] { return exercise->isBuilt(); }));
    // No frame-clock time passes: the page shows without waiting out the bound.
    EXPECT_TRUE(page->isVisible());
    page->unload();
}

TEST_F(PageRevealTest, AnExerciseThatBuildsLaterKeepsItsPageHiddenUntilItHasBuilt)
{
    auto *exercise = new LateExercise();
    UnitTypes::UnitTypeBase *page = hiddenPageOf(exercise);
    // isBuilt is already true here because the build step has returned. It is therefore not a sign
    // that an exercise using buildLater is ready.
    ASSERT_TRUE(waitUntil([exercise] { return exercise->isBuilt(); }));
    pumpEvents();
    EXPECT_FALSE(page->isVisible()) << "its build step has returned, but it has not built yet";
    exercise->backgroundLoadEnded();
    EXPECT_TRUE(page->isVisible());
    page->unload();
}

TEST_F(PageRevealTest, APageWithNothingToLoadOrFreedWhileHiddenIsLeftAlone)
{
    UnitTypes::UnitTypeBase *empty = pageWith(0);
    PageReveal::hideUntilReady(empty);
    // With no exercise to wait for, the page is visible straight after the call, without waiting
    // for the bound.
    EXPECT_TRUE(empty->isVisible());
    empty->unload();

    const QPointer<UnitTypes::UnitTypeBase> freed = pageWith(1);
    PageReveal::hideUntilReady(freed);
    freed->unload();
    // The deletion is carried out here, before the clock reaches the bound, so the pending reveal
    // meets a page that no longer exists.
    pumpEvents();
    advance(PageReveal::BoundMs);
    EXPECT_TRUE(freed.isNull());
}

} // namespace
