/*
 * Starts the program's `Main` on the demo book and gives tests the means to walk through it by
 * taps. `SetUp` loads the parameters and puts `Main` on the stage; `reachBookMenu` then gets past
 * the intro. From there a test alternates a tap with `settleAt`, which polls `isReady` for the
 * expected level. The accessors start from the static `Main::homeContainer`, so the walk sees the
 * screens the program itself holds. Helpers that use `ASSERT_` return early only from themselves,
 * so callers need `ASSERT_NO_FATAL_FAILURE` to stop as well.
 */
#pragma once

#include "harness/AppTest.h"

#include "Application.h"
#include "Main.h"
#include "Utilities/AppParams.h"
#include "components/Notification.h"
#include "controls/OnTopSprite.h"
#include "components/videoPlayer/VideoPlayerSelector.h"
#include "controls/naviBar/NaviBarButton.h"
#include "iwb/controls/navibar/NaviBarMigration.h"
#include "platform/display/FrameClip.h"
#include "platform/runtime/FakeRuntime.h"
#include "platform/video/FakeVideoBackend.h"
#include "screens/BookContainer.h"
#include "screens/HomeContainer.h"
#include "screens/PartContainer.h"
#include "screens/SectionContainer.h"
#include "screens/UnitContainer.h"

#include <QDir>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

// The real program on the demo book, started offline with a short intro video and walked by taps
// on what it shows: the screen levels, their readiness and the navigation bar's buttons.
namespace book_walk {

// Counts the object itself and everything below it; only sprites have children to descend into. A
// sprite with two plain children gives 3. A null pointer gives 1.
inline int countObjects(const platform::display::DisplayObject *object)
{
    int count = 1;
    if (const auto *sprite = qobject_cast<const platform::display::Sprite *>(object))
        for (const platform::display::DisplayObject *child : sprite->children())
            count += countObjects(child);
    return count;
}

// Every shown object of that name under `object`.
inline void findNamed(platform::display::DisplayObject *object, const QString &name,
                      QList<platform::display::DisplayObject *> &found)
{
    // Appends the parent before its children and never clears `found`, so the caller passes an
    // empty list. The walk continues below an object that did not match or is hidden. `object`
    // must not be null.
    if (object->name() == name && object->isVisible())
        found.append(object);
    if (auto *sprite = qobject_cast<platform::display::Sprite *>(object))
        for (platform::display::DisplayObject *child : sprite->children())
            findNamed(child, name, found);
}

class BookWalk : public harness::AppTest
{
protected:
    static constexpr double IntroMs = 200;
    // Advanced after a level reports ready, before `settleAt` returns to the test.
    static constexpr double FadeTailMs = 400;

    void SetUp() override
    {
        AppTest::SetUp();
        components::videoPlayer::VideoPlayerSelector::setBackendFactory([] {
            auto backend = std::make_unique<platform::video::FakeVideoBackend>();
            backend->setSourceDurationMs(static_cast<qint64>(IntroMs));
            return backend;
        });
        runtime().setArguments({QStringLiteral("offline")});
        const QString folder = QStringLiteral(EBOOK_PROGRAM_DIR);
        runtime().setProgramFolder(folder);
        // `Main` is put on the stage without a `ProgramWindow` here, so the application directory
        // has to be set directly.
        Application::setApplicationDirectory(folder);
        bool loaded = false;
        Application::setParams(std::make_unique<Utilities::AppParams>(
            QDir(folder).filePath(QStringLiteral("params.xml")), [&] { loaded = true; }, false));
        // The callback writes to the local `loaded`, and `Main` may be created only after the
        // parameters have arrived.
        ASSERT_TRUE(waitUntil([&] { return loaded; }));
        stage().addChild(new Main());
        pumpEvents();
        advance(0);
    }

    // Past the intro video to the book menu, ready for taps.
    void reachBookMenu()
    {
        // Waits first for the video player to exist, so that the intro has begun; `settleAt` then
        // polls on through its 200 ms to the menu.
        ASSERT_TRUE(settle([] { return !Application::videoPlayer().isNull(); }));
        ASSERT_NO_FATAL_FAILURE(settleAt(2));
    }

    // Dereferences the pointer without a test, so it may be called only once `Main` has made its
    // home container.
    static screens::HomeContainer &home() { return *Main::homeContainer; }
    static iwb::controls::navibar::NaviBarMigration *bar() { return home().naviBar; }
    static screens::BookContainer *book() { return home().bookContainer; }
    // Each accessor yields null when the level above it is not open, so the readiness checks can
    // poll them at any moment of a screen change.
    static screens::SectionContainer *section() { return book() ? book()->sectionContainer.data() : nullptr; }
    static screens::UnitContainer *unitScreen() { return section() ? section()->unitContainer.data() : nullptr; }
    static screens::PartContainer *partScreen() { return unitScreen() ? unitScreen()->partContainer.data() : nullptr; }

    bool settle(const std::function<bool()> &ready)
    {
        return waitUntil([&] {
            advance(50);
            return ready();
        });
    }

    // Looks at the bar's direct children only and keeps their order, which is why `constFirst()`
    // elsewhere means the first button of that type. Without a bar the list is empty.
    static QList<controls::naviBar::NaviBarButton *> barButtons(const QString &type)
    {
        QList<controls::naviBar::NaviBarButton *> found;
        if (bar())
            for (platform::display::DisplayObject *child : bar()->children())
                if (auto *button = qobject_cast<controls::naviBar::NaviBarButton *>(child);
                    button && button->buttonType() == type)
                    found.append(button);
        return found;
    }

    static bool barIsLive()
    {
        // The first home button stands for the whole bar: taps count as accepted once it listens.
        const QList<controls::naviBar::NaviBarButton *> homeButtons = barButtons(QStringLiteral("home"));
        return !homeButtons.isEmpty() && homeButtons.constFirst()->isListening();
    }

    // The level of `state` has loaded, its buttons have come in and the bar takes taps again.
    virtual bool isReady(int state) const
    {
        // The null test has to come first because `home()` dereferences the pointer. Comparing the
        // state next keeps objects of another level from passing as ready.
        if (!Main::homeContainer || screens::number(home().state) != state)
            return false;
        // The numbers run from 2, the book menu, through section, unit and part to 6, an exercise.
        // State 2 asks only that the bar is built; the deeper ones need it to take taps. Any other
        // number is never ready, so waiting for it runs into the timeout, unless a subclass
        // overrides this.
        switch (state) {
        case 2:
            return book() && book()->isReady() && bar() && bar()->isBuilt();
        case 3:
            return section() && section()->isBuilt() && barIsLive();
        case 4:
            return unitScreen() && unitScreen()->isBuilt() && barIsLive();
        case 5:
            return partScreen() && partScreen()->partImage() && barIsLive();
        case 6:
            return partScreen() && partScreen()->exerciseContainer && barIsLive();
        default:
            return false;
        }
    }

    void settleAt(int state)
    {
        // The message is put together only on failure and ends with the last eight console lines.
        // With five lines the start index is -3, for which `mid` returns the whole list.
        ASSERT_TRUE(settle([this, state] { return isReady(state); }))
            << "state " << screens::number(home().state) << " (" << home().getScreenID(true).toStdString() << "), waiting for "
            << state << "; console:\n"
            << consoleLines().mid(consoleLines().size() - 8).join(QLatin1Char('\n')).toStdString();
        advance(FadeTailMs);
    }

    void tapNamed(const QString &name)
    {
        QList<platform::display::DisplayObject *> found;
        findNamed(Main::homeContainer, name, found);
        // Demands exactly one match, so a name shown twice fails here and the tap does not go to
        // an arbitrary one of them.
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        const QPointF centre = found.constFirst()->bounds(nullptr).center();
        tap(centre.x(), centre.y());
    }

    // A tap on the picture of the bar's (first) button of that type, where the bar shows it.
    void tapBar(const QString &type)
    {
        const QList<controls::naviBar::NaviBarButton *> buttons = barButtons(type);
        ASSERT_FALSE(buttons.isEmpty()) << type.toStdString();
        // A button can be in the bar while its picture is hidden; a tap there would reach whatever
        // else lies at that place.
        ASSERT_TRUE(buttons.constFirst()->pictureVisible()) << type.toStdString();
        const QPointF centre = buttons.constFirst()->button()->bounds(nullptr).center();
        tap(centre.x(), centre.y());
    }

    void tapBack() { tapBar(QStringLiteral("back")); }

    // A page's notification lies over everything until it has faded, and it starts only once its
    // pictures have loaded, which takes longer on a slow machine: waits until none lies over `point`.
    bool waitForNotificationToLeave(const QPointF &point)
    {
        // The hit is usually a part nested inside the notification, so the search climbs through
        // the parents. Hitting nothing ends the loop at once.
        const auto notificationOver = [this, point] {
            for (const platform::display::DisplayObject *hit = stage().hitTest(point); hit; hit = hit->parentObject())
                if (hit->name() == QStringLiteral("components.Notification"))
                    return true;
            return false;
        };
        // A `QPointer` turns null if the notification is destroyed during the wait, and the first
        // wait accepts that as finished.
        const QPointer<components::Notification> notification =
            Main::onTopSprite ? Main::onTopSprite->notification() : nullptr;
        // Two waits are needed: before the notification is built nothing may lie over the point
        // yet, and the second check alone would pass too early. Each has its own bound of 30000,
        // and a timeout in either gives false.
        const bool shown = waitUntil(
            [&] {
                advance(50);
                return !notification || notification->isBuilt();
            },
            30000);
        return shown && waitUntil(
                            [&] {
                                advance(100);
                                return !notificationOver();
                            },
                            30000);
    }
};

} // namespace book_walk
