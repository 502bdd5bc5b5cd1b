/*
 * Checks the test harness itself: that one global reset brings the program's statics back to their
 * start, and that taps and time reach the program only as a test sends them. The first test is a
 * table in which each row can change a static and tell whether it is at its start. It changes them
 * all, proves that each check notices, resets once and asks again, so a new static needs just a
 * new row.
 */
#include "harness/AppTest.h"

#include "Application.h"
#include "Fonts.h"
#include "Main.h"
#include "Utilities/Tools.h"
#include "components/WordSearch/WordSearchData.h"
#include "controls/ExitScreen.h"
#include "controls/TopBar.h"
#include "iwb/updater/UpdateChecker.h"
#include "net/InternetAccess.h"
#include "screens/BookContainer.h"
#include "screens/ExerciseLoader.h"
#include "screens/HomeContainer.h"
#include "toolbar/core/ToolbarMain.h"
#include "toolbar/savesystem/core/SaveSystem.h"

#include "platform/anim/FrameClock.h"
#include "platform/audio/Audio.h"
#include "platform/audio/FakeAudioBackend.h"
#include "platform/console/ClassRegistry.h"
#include "platform/console/Console.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/FakeRuntime.h"
#include "platform/runtime/StaticResets.h"

#include <QUrl>

#include <functional>
#include <vector>

namespace {

using platform::anim::FrameClock;

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class AppTestReset : public harness::AppTest
{
};

// One static of the program: how a test leaves it changed, and whether it is back at its start.
struct Static
{
    // Printed with a failure, so that it tells which row went wrong.
    const char *name;
    std::function<void()> dirty;
    // Must answer false after dirty has run and true after the reset. It is called both times, so
    // it may not depend on what an earlier call left behind.
    std::function<bool()> atStart;
};

// A type used only here, which gives the test its own instance of the registry template, apart
// from those of the program's types.
struct Marker
{
    virtual ~Marker() = default;
};

// A text that differs from the start value of each static it is written to, so one constant serves
// many rows.
const QString kDirty = QStringLiteral("left behind");

// The book-menu unit numbers and names of book 1, which the top bar holds until a book menu sets its own.
const QStringList kBookOneTitles{"1", "2", "3", "4", "5", "6", "7", "8"};
const QStringList kBookOneDetails{"GOOD MORNING", "MY CLASSROOM", "COLOURS", "HAPPY BIRTHDAY",
                                  "MY BODY",      "MY PETS",      "FRUIT",   "ANIMALS"};

TEST_F(AppTestReset, TheResetReturnsWorkOnTheClockAndEveryStaticToItsStart)
{
    // Stands in wherever a row needs some sprite, and is on the stage before the rows run.
    auto *sprite = new platform::display::Sprite();
    stage().addChild(sprite);
    bool bravoHookRan = false;

    const std::vector<Static> statics{
        {"frame clock",
         [] {
             // Moves the time to 500 and then leaves a call waiting, so both the clock's time and
             // its list of calls have something to be reset.
             FrameClock::instance().advance(500);
             FrameClock::instance().delayedCall(nullptr, 1000, [] {});
         },
         [] { return FrameClock::instance().now() == 0 && FrameClock::instance().scheduledCount() == 0; }},
        {"console", [] { platform::console::Console::line(kDirty); },
         [] { return platform::console::Console::captured().isEmpty(); }},
        {"audio", [] { platform::audio::Audio::stopAll(); },
         [] { return platform::audio::Audio::fakeBackend()->stopAllCount() == 0; }},
        {"runtime", [this] { runtime().setPlatformCode(QStringLiteral("AND")); },
         [this] { return runtime().platformCode() == QStringLiteral("LNX"); }},
        {"font registry",
         [] { platform::display::FontRegistry::setAlias(QStringLiteral("Dirty Font"), QStringLiteral("Sans")); },
         [] { return !platform::display::FontRegistry::hasAlias(QStringLiteral("Dirty Font")); }},
        {"current stage (the fixture's)", [] {}, [] { return platform::display::Stage::current() == nullptr; }},
        {"class registry",
         [] { platform::console::ClassRegistry<Marker>::instance().add(kDirty, [] { return new Marker; }); },
         [] { return !platform::console::ClassRegistry<Marker>::instance().contains(kDirty); }},
        {"Main",
         [sprite] {
             // One sprite will do for all three pointers, since the check asks only whether they
             // are null.
             Main::mainContainer = sprite;
             Main::naviBarSprite = sprite;
             Main::videoSprite = sprite;
         },
         [] { return !Main::mainContainer && !Main::naviBarSprite && !Main::videoSprite && !Main::homeContainer; }},
        {"Application",
         [] {
             // The check reads the width back, and any width other than 0 shows the change.
             Application::setScreenSize(3840, 2160);
             Application::setBookName(kDirty);
             Application::setDebuggerActive(true);
         },
         [] {
             return Application::screenWidth() == 0 && Application::bookName().isEmpty()
                    && !Application::debuggerActive();
         }},
        {"Fonts", [] { Fonts::registerFonts(); }, [] { return Fonts::embeddedFamilies().isEmpty(); }},
        {"Tools", [&bravoHookRan] { Utilities::Tools::setPlayBravoHook([&bravoHookRan] { bravoHookRan = true; }); },
         [&bravoHookRan] {
             // The check sees the hook by its effect: it plays the bravo and looks whether the
             // flag was set. The flag is cleared first because the call made before the reset sets
             // it, which would otherwise make the second check fail.
             bravoHookRan = false;
             Utilities::Tools::playBravo();
             return !bravoHookRan;
         }},
        {"WordSearchData", [] { components::WordSearch::WordSearchData::initData(); },
         [] { return components::WordSearch::WordSearchData::arrayLength() == 0; }},
        {"ToolbarMain", [] { toolbar::core::ToolbarMain::setFontName(kDirty); },
         [] { return toolbar::core::ToolbarMain::fontName() != kDirty; }},
        {"SaveSystem",
         [sprite] { toolbar::savesystem::core::SaveSystem::instance().init(kDirty, kDirty, sprite); },
         [] { return !toolbar::savesystem::core::SaveSystem::isRunning(); }},
        {"UpdateChecker",
         [] {
             // Swaps the address prefix for the other constant, while the start value is the https
             // one.
             iwb::updater::UpdateChecker::HTTP_TYPE_ACTIVE = iwb::updater::UpdateChecker::HTTP_NORMAL;
             iwb::updater::UpdateChecker::DEFAULT_URL = kDirty;
         },
         [] {
             // The start values are written out here, so a change of the defaults in the program
             // has to be repeated in this row.
             return iwb::updater::UpdateChecker::HTTP_TYPE_ACTIVE == QStringLiteral("https://")
                    && iwb::updater::UpdateChecker::DEFAULT_URL
                           == QStringLiteral("ebook-server.example/iwb/updates/updates.xml");
         }},
        {"TopBar",
         [] {
             controls::TopBar::bookUnitTitles = QStringList{kDirty};
             controls::TopBar::bookUnitDetails = QStringList{kDirty};
             // An empty function is enough: the check tests only whether a hook is set, and does
             // not call it.
             controls::TopBar::exitHooks.unloadPageObject = [] {};
         },
         [] {
             return controls::TopBar::bookUnitTitles == kBookOneTitles
                    && controls::TopBar::bookUnitDetails == kBookOneDetails
                    && !controls::TopBar::exitHooks.unloadPageObject;
         }},
        {"ExitScreen", [] { controls::ExitScreen::stopAudioBar = [] {}; },
         [] { return !controls::ExitScreen::stopAudioBar; }},
        {"InternetAccess",
         [] { net::InternetAccess::setProbeAddress(QStringLiteral("127.0.0.1:8080/"), QStringLiteral("ping.txt")); },
         [] {
             // The probe address is set in two parts but read back as one URL, compared here as a
             // whole.
             return net::InternetAccess::probeUrl() == QUrl(QStringLiteral("https://ebook-server.example/online.txt"));
         }},
        {"BookContainer", [] { screens::BookContainer::wordGamePrograms.clear(); },
         [] {
             // A key that is not in the map gives an empty string, so the cleared map fails this
             // comparison until the reset fills it again.
             return screens::BookContainer::wordGamePrograms.value(QStringLiteral("WIN"))
                        == QStringLiteral("Quibbletree.app/Contents/Resources/Quibbletree.exe")
                    && screens::BookContainer::wordGamePrograms.value(QStringLiteral("MAC"))
                           == QStringLiteral("Quibbletree.app/Contents/MacOS/Quibbletree");
         }},
        {"ExerciseLoader", [] { screens::ExerciseLoader::ClassReference.qualifiedName = kDirty; },
         [] { return screens::ExerciseLoader::ClassReference.qualifiedName.isEmpty(); }},
    };

    // All rows are changed before the single reset, so it has to undo them together.
    for (const Static &entry : statics)
        entry.dirty();
    // Stops the test before the reset if a row is still at its start. Where a check joins several
    // values, one changed value is enough to pass this step.
    for (const Static &entry : statics)
        ASSERT_FALSE(entry.atStart()) << entry.name << " was not changed, so its reset would prove nothing";

    // From here on there is no current stage, so the checks that follow read only statics.
    harness::resetGlobalState();

    // EXPECT goes on after a failure, so a single run names each static that was not brought back.
    for (const Static &entry : statics)
        EXPECT_TRUE(entry.atStart()) << entry.name;
    // The video player's backend factory has no reader outside the player: its reset is at least there.
    EXPECT_TRUE(platform::runtime::StaticResets::owners().contains(QStringLiteral("VideoPlayerSelector")));
}

TEST_F(AppTestReset, InjectedTapsReachTheStageAndTimeMovesOnlyWhenAdvanced)
{
    auto *quad = new platform::display::Quad(100, 100, Qt::red);
    stage().addChild(quad);
    int taps = 0;
    // The listener holds references to locals of this test, so the taps must be sent before the
    // test returns.
    quad->addEventListener(platform::display::EventType::Touch, this, [&](platform::display::Event &event) {
        auto &touch = static_cast<platform::display::TouchEvent &>(event);
        // Counts the release alone, so a press and its release make one tap.
        if (touch.touch(quad, platform::display::TouchPhase::Ended))
            ++taps;
    });
    tap(50, 50);
    // Lies outside the 100 by 100 quad, so the count must stay at 1.
    tap(150, 150);
    EXPECT_EQ(taps, 1);

    bool fired = false;
    platform::anim::FrameClock::instance().delayedCall(nullptr, 300, [&] { fired = true; });
    // Lets waiting events run without moving the frame clock, so the delayed call may not fire
    // yet.
    pumpEvents();
    EXPECT_FALSE(fired);
    // Exactly the delay is enough: a call set for 300 ms fires when the clock reaches 300.
    advance(300);
    EXPECT_TRUE(fired);
}

} // namespace
