#include "system/UnitTypes/BookWalk.h"

#include "UnitTypes/UnitTypeBase.h"
#include "system/screens/BookOneSections.h"

#include "screens/Parameters/BookContainerParams.h"
#include "screens/PartContainer.h"
#include "screens/UnitContainer.h"

#include "controls/ExitScreen.h"
#include "controls/OnTopSprite.h"
#include "toolbar/core/ToolbarMain.h"

#include "platform/print/PrintJob.h"
#include "platform/print/PrinterJob.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <chrono>
#include <iostream>
#include <random>

// Random taps, double taps and drags over the real program on the demo book, one run for each
// section of the book, so that every page family takes its share: nothing may crash or trip the
// sanitizers, and afterwards the program still answers the navigation bar. The seed is printed;
// EBOOK_MONKEY_SEED repeats a run and EBOOK_MONKEY_EVENTS sets how many events all the sections
// share (bench/monkey.sh runs 10,000 on the sanitizer build).
namespace {

using platform::display::DisplayObject;

constexpr int kDefaultEvents = 1200;

quint32 seedOfRun()
{
    static const quint32 seed = [] {
        bool given = false;
        const quint32 fromEnvironment = qEnvironmentVariable("EBOOK_MONKEY_SEED").toUInt(&given);
        return given ? fromEnvironment
                     : static_cast<quint32>(std::chrono::steady_clock::now().time_since_epoch().count());
    }();
    return seed;
}

int eventsPerSection()
{
    bool given = false;
    const int total = qEnvironmentVariable("EBOOK_MONKEY_EVENTS").toInt(&given);
    const int events = given && total > 0 ? total : kDefaultEvents;
    const int sections = static_cast<int>(book_one::sections().size());
    return (events + sections - 1) / sections;
}

class MonkeyTest : public book_walk::BookWalk, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        BookWalk::SetUp();
        // The print tool's system dialog would wait for a person: pages print to a file instead.
        platform::print::PrintJob::setFactory(
            [this] { return platform::print::PrinterJob::toPdf(_printed.filePath(QStringLiteral("page.pdf"))); });
    }

    void TearDown() override
    {
        platform::print::PrintJob::setFactory({});
        BookWalk::TearDown();
    }

    // The chain of names under a point, from the topmost object up.
    QString namesAt(const QPointF &point)
    {
        QStringList names;
        for (const DisplayObject *hit = stage().hitTest(point); hit; hit = hit->parentObject())
            names.append(hit->name().isEmpty() ? QString::fromLatin1(hit->metaObject()->className()) : hit->name());
        return names.join(QStringLiteral(" < "));
    }

    QTemporaryDir _printed;

    bool shows(const QString &name) const
    {
        QList<DisplayObject *> found;
        book_walk::findNamed(Main::homeContainer, name, found);
        return !found.isEmpty();
    }

    void tapFirstNamed(const QString &name)
    {
        QList<DisplayObject *> found;
        book_walk::findNamed(Main::homeContainer, name, found);
        if (found.isEmpty())
            return;
        const QPointF centre = found.constFirst()->bounds(nullptr).center();
        tap(centre.x(), centre.y());
    }

    // Opens the section and goes down its first unit to a page, where the section has one: taps
    // whichever of the way down shows first, until a page is open or nothing more comes.
    void openFirstPage(const book_one::Section &row)
    {
        const QString button = screens::Parameters::BookContainerParams::ButtonTexturePrefix
                               + QStringLiteral("section_") + QString::number(row.number);
        if (shows(button)) {
            ASSERT_NO_FATAL_FAILURE(tapNamed(button));
        } else {
            book()->loadSection(row.number);
        }
        const QStringList wayDown = {QStringLiteral("section_") + QString::fromLatin1(row.buttons.constFirst().link),
                                     screens::UnitContainer::partPicture(1),
                                     screens::PartContainer::ButtonPrefix + QStringLiteral("1")};
        // The deepest step that shows is tapped, again until the screen under it comes: a tap
        // during a screen's fade is not taken.
        waitUntil(
            [&] {
                advance(250);
                if (home().state == screens::ScreenState::Page && isReady(6))
                    return true;
                for (qsizetype step = wayDown.size() - 1; step >= 0; --step) {
                    if (shows(wayDown.at(step))) {
                        tapFirstNamed(wayDown.at(step));
                        break;
                    }
                }
                return false;
            },
            10000);
        advance(FadeTailMs);
    }

    // One random event somewhere on the stage, then a random pause.
    void randomEvent(std::mt19937 &random)
    {
        std::uniform_real_distribution<double> x(0, Application::WIDTH);
        std::uniform_real_distribution<double> y(0, Application::HEIGHT);
        std::uniform_int_distribution<int> kind(0, 99);
        std::uniform_int_distribution<int> pause(16, 400);
        const int chosen = kind(random);
        if (chosen < 60) {
            tap(x(random), y(random));
        } else if (chosen < 65) {
            tap(x(random), y(random), 2);
        } else if (chosen < 95) {
            double fromX = x(random);
            double fromY = y(random);
            touchBegin(fromX, fromY);
            std::uniform_int_distribution<int> steps(1, 5);
            std::normal_distribution<double> step(0, 60);
            for (int move = steps(random); move > 0; --move) {
                fromX += step(random);
                fromY += step(random);
                advance(16);
                touchMove(fromX, fromY);
            }
            touchEnd(fromX, fromY);
        } else {
            hover(x(random), y(random));
        }
        advance(pause(random));
    }

    // Whatever the events left open, the bar's home button brings the book menu back.
    bool answers()
    {
        // As a person would: close the toolbar's windows and the video the events left open.
        auto &toolbar = toolbar::core::ToolbarMain::instance();
        toolbar.hideConfirmWindow();
        toolbar.hideSaveLoadWindow(true);
        toolbar.hideSaveLoadWindow(false);
        toolbar.hideAnnotationWindow();
        toolbar.showKeyboard(false);
        // The tool bar may have been dragged over the navigation bar: it slides out of the way.
        toolbar.lowerToolbar(true);
        if (auto *player = Application::videoPlayer().data())
            player->unload();
        // An exit screen the events called up is answered "no", as a person would: its centre
        // first, then, should that miss the button, its own way out.
        const auto exitScreen = [this] {
            QList<DisplayObject *> found;
            book_walk::findNamed(&stage(), controls::ExitScreen::DisplayName, found);
            for (DisplayObject *each : found)
                if (auto *screen = qobject_cast<controls::ExitScreen *>(each))
                    return screen;
            return static_cast<controls::ExitScreen *>(nullptr);
        };
        // Each tap on the top bar's exit button opens one more, so there may be several. Each is
        // answered once it shows, as a person would wait for the question to come up.
        for (int opened = 0; opened < 50 && exitScreen(); ++opened) {
            waitUntil([&exitScreen] {
                const controls::ExitScreen *screen = exitScreen();
                return !screen || screen->isBuilt();
            });
            tap(controls::ExitScreen::NoCentre.x(), controls::ExitScreen::NoCentre.y());
            advance(500);
        }
        advance(100);
        if (home().state == screens::ScreenState::BookMenu)
            return true;
        if (!settle([] { return barIsLive(); })) {
            const QList<controls::naviBar::NaviBarButton *> buttons = barButtons(QStringLiteral("home"));
            _why = buttons.isEmpty() ? QStringLiteral("no home button")
                                     : QStringLiteral("the home button does not listen; over it: ")
                                           + namesAt(buttons.constFirst()->bounds(nullptr).center());
            return false;
        }
        const QList<controls::naviBar::NaviBarButton *> buttons = barButtons(QStringLiteral("home"));
        if (buttons.isEmpty() || !buttons.constFirst()->pictureVisible())
            return home().state >= screens::ScreenState::BookMenu;
        const QPointF centre = buttons.constFirst()->button()->bounds(nullptr).center();
        tap(centre.x(), centre.y());
        if (settle([this] { return isReady(2); }))
            return true;
        _why = QStringLiteral("a tap on home leaves the program at ") + home().getScreenID(true)
               + QStringLiteral("; over the button: ") + namesAt(centre)
               + QStringLiteral("; over the exit screen's \"no\": ") + namesAt(controls::ExitScreen::NoCentre);
        return false;
    }

    QString _why;
};

TEST_P(MonkeyTest, RandomUseOfEachSectionLeavesTheProgramAnswering)
{
    const book_one::Section &row = book_one::section(GetParam());
    const quint32 seed = seedOfRun() + static_cast<quint32>(row.number);
    std::cout << "monkey: section " << row.number << ", seed " << seedOfRun() << " (+" << row.number << "), "
              << eventsPerSection() << " events" << std::endl;
    RecordProperty("seed", std::to_string(seedOfRun()));
    ASSERT_NO_FATAL_FAILURE(reachBookMenu());
    ASSERT_NO_FATAL_FAILURE(openFirstPage(row));
    std::cout << "monkey: starts at " << home().getScreenID(true).toStdString() << std::endl;

    std::mt19937 random(seed);
    for (int event = 0; event < eventsPerSection(); ++event) {
        randomEvent(random);
        ASSERT_TRUE(Main::homeContainer) << "after event " << event;
    }
    EXPECT_TRUE(answers()) << _why.toStdString() << "; state " << screens::number(home().state) << " (" << home().getScreenID(true).toStdString()
                           << "), seed " << seedOfRun() << "; console:\n"
                           << consoleLines().mid(consoleLines().size() - 12).join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(BookOne, MonkeyTest, ::testing::ValuesIn(book_one::sectionNumbers()),
                         [](const auto &info) { return "section" + std::to_string(info.param); });

} // namespace
