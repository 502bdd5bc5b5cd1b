/*
 * Supplies the stage setting for the navigation bar tests: a real bar and home container, with
 * fakes for the screen levels and for the exercises on a page. SetUp writes the pictures, creates
 * the home container, hands the fake tree to the bar and waits until the bar is built. Taps then
 * go through the stage to the real buttons, and whatever the bar asks of the fakes lands in one
 * shared `calls` list, in order. Tests steer the outcome through the fakes' public fields and the
 * home container's position.
 */
#pragma once

#include "Main.h"
#include "UnitTypes/UnitTypeBase.h"
#include "components/GrammarReference.h"
#include "components/ShowText.h"
#include "controls/OnTopSprite.h"
#include "controls/naviBar/NaviBar.h"
#include "controls/naviBar/ScreenTree.h"
#include "demo-book/DemoBookWriter.h"
#include "exercises/ExerciseOperations.h"
#include "iwb/controls/navibar/NaviBarMigration.h"
#include "iwb/media/audioPlayer/IAudioPlayer.h"
#include "screens/HomeContainer.h"
#include "system/Application/ApplicationFixture.h"

#include "platform/display/FrameClip.h"
#include "platform/display/Texture.h"
#include "platform/runtime/FakeRuntime.h"

#include <QImage>
#include <QSet>
#include <QStringList>

#include <cstring>
#include <functional>

namespace demobook {
// Both must have written their pictures before the bar is created, as SetUp does.
void naviBarAssets(DemoBookWriter &writer);
void audioPlayerAssets(DemoBookWriter &writer);
}

// Screen levels that only record what the bar asks of them; a level can be made missing.
class FakeScreenTree : public controls::naviBar::ScreenTree
{
public:
    // Keeps a reference to the fixture's list, not a copy, so a test can read and clear the
    // entries while the bar owns this object.
    explicit FakeScreenTree(QStringList &calls) : _calls(calls) {}

    // Null until a test calls makePage, and null again once the page is deleted, because QPointer
    // follows the object.
    UnitTypes::UnitTypeBase *pageObject() const override { return page.data(); }
    bool unloadSection() override { return step(QStringLiteral("unloadSection"), hasSection); }
    bool unloadUnit() override { return step(QStringLiteral("unloadUnit"), hasUnit); }
    bool unloadPart() override { return step(QStringLiteral("unloadPart"), hasPart); }
    bool showBookCover() override { return step(QStringLiteral("showBookCover"), true); }
    bool showUnitCover() override { return step(QStringLiteral("showUnitCover"), hasUnit); }
    bool hideSectionCover() override { return step(QStringLiteral("hideSectionCover"), hasSection); }
    bool loadSection(int number, bool cover) override
    {
        return step(QStringLiteral("loadSection %1 %2").arg(number).arg(cover), true);
    }
    bool loadUnit(const QString &type, int number) override
    {
        // Loading depends on the parent level: a unit needs its section, a part its unit and an
        // exercise its part. A section has no such condition.
        return step(QStringLiteral("loadUnit %1 %2").arg(type).arg(number), hasSection);
    }
    bool loadPart(int number) override
    {
        const bool done = step(QStringLiteral("loadPart %1").arg(number), hasUnit);
        // The hook runs after the call is recorded and also when the unit is missing. Tests use it
        // for what the real screen would do on loading, such as updating the bar.
        if (onLoadPart)
            onLoadPart();
        return done;
    }
    bool loadExercise() override
    {
        const bool done = step(QStringLiteral("loadExercise"), hasPart);
        // Same order as for a part: record first, then the hook, which may replace `page` and
        // update the bar before the caller gets the result.
        if (onLoadExercise)
            onLoadExercise();
        return done;
    }

    // Set one to false to make that level missing: requests that need it then return false and
    // leave no entry.
    bool hasSection = true;
    bool hasUnit = true;
    bool hasPart = true;
    QPointer<UnitTypes::UnitTypeBase> page;
    std::function<void()> onLoadPart;
    std::function<void()> onLoadExercise;

private:
    // Every level request ends here. A request to a missing level is not recorded, so `calls`
    // lists what succeeded and not what was tried: with hasSection false, unloadSection() returns
    // false and the list stays as it was.
    bool step(const QString &call, bool present)
    {
        if (present)
            _calls.append(call);
        return present;
    }
    QStringList &_calls;
};

// An exercise of a page whose counters and operations a test chooses; it records each call.
class FakeExercise : public platform::display::Sprite, public exercises::ExerciseOperations
{
public:
    using Operation = exercises::ExerciseOperations::Operation;

    // The label becomes the object's name and the prefix of its entries, as in
    // "audio.resetAudioButtons", which tells several exercises in one list apart.
    FakeExercise(QString label, QStringList &calls) : _calls(calls) { setName(std::move(label)); }

    // The page lists as exercises only what claims the exercise base's class.
    void *qt_metacast(const char *className) override
    {
        // The class has no Q_OBJECT of its own, so its meta-object is that of Sprite; this
        // comparison is what makes the claim. Other names go on to Sprite.
        if (className && std::strcmp(className, "exercises::ExerciseBase") == 0)
            return this;
        return Sprite::qt_metacast(className);
    }

    bool offers(Operation operation) const override { return offered.contains(operation); }
    void showAll() override { record("showAll"); }
    void hideAll() override { record("hideAll"); }
    void checkAll() override
    {
        record("checkAll");
        // Checking marks all active items at once: with active = 3, checkedNum() gives 3
        // afterwards, and uncheckAll brings it back to 0.
        checked = active;
    }
    void uncheckAll() override
    {
        record("uncheckAll");
        checked = 0;
    }
    void resetAudioButtons() override { record("resetAudioButtons"); }
    int changePart(int step) override
    {
        record("changePart");
        // Returns the target without storing it. From part 1 a step of 1 gives 2, but currentPart
        // stays 1 until presentPart(2) is called, so a caller that drops the result is noticed. No
        // range is applied.
        return currentPart + step;
    }
    void presentPart(int part) override
    {
        record("presentPart");
        currentPart = part;
    }
    int activeNum() const override { return active; }
    int checkedNum() const override { return checked; }
    int correctNum() const override { return correct; }
    int totalNum() const override { return total; }
    bool isCheckable() const override { return checkable; }
    bool hasShowAll() const override { return showsAll; }
    bool isFree() const override { return free; }

    // The part and audio operations are left out of the default, so a test must add them before
    // the bar may use them.
    QSet<Operation> offered = {Operation::ShowAll, Operation::HideAll, Operation::CheckAll, Operation::UncheckAll};
    // The counters are plain values set by the test. Nothing here keeps them consistent with one
    // another, apart from checkAll and uncheckAll writing `checked`.
    int active = 0;
    int checked = 0;
    int correct = 0;
    int total = 0;
    int currentPart = 1;
    bool checkable = false;
    bool showsAll = false;
    bool free = false;

private:
    void record(const char *operation) { _calls.append(name() + QLatin1Char('.') + QLatin1String(operation)); }
    QStringList &_calls;
};

// A doubled navigation bar on the stage, built from the demo book's navigation-bar and audio-bar pictures,
// over fake screen levels, with the home container in place.
class NaviBarFixture : public ApplicationFixture
{
protected:
    using Bar = iwb::controls::navibar::NaviBarMigration;
    using Button = controls::naviBar::NaviBarButton;

    void SetUp() override
    {
        // The base comes first, because the program folder and the stage used below belong to the
        // running application.
        ApplicationFixture::SetUp();
        demobook::DemoBookWriter writer(runtime().programFolder());
        demobook::naviBarAssets(writer);
        demobook::audioPlayerAssets(writer);
        _home = new screens::HomeContainer();
        stage().addChild(_home);
        // A static member, so every test has to point it to its own container. This is done before
        // the bar is created.
        Main::homeContainer = _home;
        auto screens = std::make_unique<FakeScreenTree>(calls);
        // The plain pointer must be taken before the move, which leaves the unique_ptr empty. The
        // bar owns the tree from then on.
        _screens = screens.get();
        _bar = new Bar(_home, std::move(screens));
        stage().addChild(_bar);
        // The bar is not complete when its constructor returns. If it is never built, this fatal
        // failure in SetUp keeps GoogleTest from running the test body.
        ASSERT_TRUE(waitUntil([this] { return _bar->isBuilt(); }));
    }

    Bar &bar() { return *_bar; }
    FakeScreenTree &screens() { return *_screens; }
    screens::HomeContainer &home() { return *_home; }

    // The button of a type; `group` 2 is the doubled group at the right end.
    Button *button(const QString &type, int group = 1) const
    {
        // Looks at the bar's direct children and keeps the one furthest to the left, or to the
        // right for group 2: for "next" that is x 156 or 946. A type that occurs once is returned
        // for either group, and an absent type gives null.
        Button *found = nullptr;
        for (platform::display::DisplayObject *child : _bar->children()) {
            auto *candidate = qobject_cast<Button *>(child);
            if (!candidate || candidate->buttonType() != type)
                continue;
            if (!found || (group == 2 ? candidate->x() > found->x() : candidate->x() < found->x()))
                found = candidate;
        }
        return found;
    }

    void tapButton(const Button *target)
    {
        // A fatal assertion leaves only this helper; the calling test goes on and fails at its own
        // checks.
        ASSERT_NE(target, nullptr);
        // Taps the centre of the picture on the stage and does not call the handler, so a dead
        // button or a hidden picture takes no tap, as for a user.
        const QPointF centre = target->button()->bounds(nullptr).center();
        tap(centre.x(), centre.y());
    }

    void goTo(int state, const QString &unitType = QStringLiteral("unit"), int sectionNo = 4)
    {
        // Writes the position and nothing else. The bar keeps its old look until handleNaviBar
        // runs, and the part and object numbers keep their values, so tests that depend on them
        // set them separately.
        _home->bookNo = 1;
        _home->state = static_cast<screens::ScreenState>(state);
        _home->unitType = unitType;
        _home->sectionNo = sectionNo;
        _home->unitNo = 3;
    }

    // A page object holding the exercises (added in order), with a text and a grammar panel.
    UnitTypes::UnitTypeBase *makePage(const QList<FakeExercise *> &exercises)
    {
        auto *page = new UnitTypes::UnitTypeBase();
        for (FakeExercise *exercise : exercises)
            page->addChild(exercise);
        // The exercises are children before this call, and the panels are added after it. No word
        // list panel is added, which the test for a tool without its panel relies on.
        page->initUnitTypeBase(false, false);
        QImage picture(20, 20, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        const auto texture = platform::display::Texture::fromImage(picture);
        page->onTopSprite()->addShowText(new components::ShowText(texture));
        page->onTopSprite()->addGrammarRef(new components::GrammarReference(texture));
        stage().addChild(page);
        // The screen tree knows one page at a time; making another replaces this entry but does
        // not unload the earlier page.
        screens().page = page;
        return page;
    }

    // The new exercise has no parent yet; makePage puts it on a page.
    FakeExercise *exercise(const QString &label) { return new FakeExercise(label, calls); }

    // One list for the screen levels and the exercises, so the order between the two kinds of call
    // can be checked as well.
    QStringList calls;

private:
    screens::HomeContainer *_home = nullptr;
    // Owned by the bar; this pointer only gives tests access to the fake's fields.
    FakeScreenTree *_screens = nullptr;
    Bar *_bar = nullptr;
};
