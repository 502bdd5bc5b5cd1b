/*
 * Gives the bar a second set of home, back, previous and next buttons and keeps it in line with
 * the first. The twins are made once the base class has its textures, and their taps run the same
 * handlers as the first group. Each override lets the base class act first and then extends the
 * result to the twins. States reach them in two ways: `mirrorSecondGroup` copies the first group
 * wholesale, while the previous and next handlers set their own twin directly after a tap.
 */
#include "iwb/controls/navibar/NaviBarMigrationBase.h"

#include "controls/naviBar/NaviBarButton.h"
#include "screens/HomeContainer.h"

#include "platform/console/Console.h"
#include "platform/display/TouchEvent.h"

namespace iwb::controls::navibar {

using ::controls::naviBar::NaviBarButton;
using platform::display::TouchEvent;

NaviBarMigrationBase::NaviBarMigrationBase(screens::HomeContainer *home,
                                           std::unique_ptr<::controls::naviBar::ScreenTree> screens)
    : NaviBar(home, std::move(screens))
{
}

void NaviBarMigrationBase::onTexturesLoaded()
{
    // The base call comes first because the twins are placed relative to `naviBar_video` and drawn
    // from `naviBar_atlas`.
    NaviBar::onTexturesLoaded();
    addDoubleButtons(childIndex(naviBar_video));
}

void NaviBarMigrationBase::addDoubleButtons(int addIndex)
{
    struct Twin
    {
        // Points at the member that will hold the button, so one loop can fill four different
        // fields.
        QPointer<NaviBarButton> *field;
        const char *type;
        const char *toolTip;
        double toolTipScaleX;
        double x;
        void (NaviBarMigrationBase::*action)(TouchEvent &);
    };
    const Twin twins[] = {
        {&naviBar_home2, "home", "Home", 1, 805, &NaviBarMigrationBase::homeTouched},
        {&naviBar_back2, "back", "Back", 1, 852, &NaviBarMigrationBase::backTouched},
        {&naviBar_prev2, "prev", "Previous", 1.2, 899, &NaviBarMigrationBase::prevTouched},
        {&naviBar_next2, "next", "Next", 1, 946, &NaviBarMigrationBase::nextTouched},
    };
    // Raised before each insertion, so the twins follow the given child in table order: an index
    // of 4 puts them at 5, 6, 7 and 8.
    int index = addIndex;
    for (const Twin &twin : twins) {
        // Copied out of the row because the table is local and gone by the time a tap calls the
        // closure.
        const auto action = twin.action;
        auto *button = new NaviBarButton(
            naviBar_atlas, QString::fromLatin1(twin.type), NaviBarButton::Disabled, true,
            [this, action](TouchEvent &event) { (this->*action)(event); }, QString::fromLatin1(twin.toolTip),
            twin.toolTipScaleX, 1);
        button->setXY(twin.x, 7);
        addChildAt(button, ++index);
        *twin.field = button;
    }
}

void NaviBarMigrationBase::disableNaviBar()
{
    NaviBar::disableNaviBar();
    for (NaviBarButton *button : {naviBar_home2.data(), naviBar_back2.data(), naviBar_prev2.data(), naviBar_next2.data()})
        setState(button, NaviBarButton::Disabled);
}

void NaviBarMigrationBase::listenersActive(bool active, bool navigation, bool exerciseBtns, bool rest)
{
    NaviBar::listenersActive(active, navigation, exerciseBtns, rest);
    // `active` says whether to attach or detach, and the flags below say which buttons it
    // concerns. `exerciseBtns` touches no twin, and a group whose flag is false keeps its
    // listeners as they are.
    const auto apply = [active](NaviBarButton *button) { setListening(button, active); };
    if (rest) {
        apply(naviBar_home2);
        apply(naviBar_back2);
    }
    if (navigation) {
        apply(naviBar_prev2);
        apply(naviBar_next2);
    }
}

void NaviBarMigrationBase::mirrorSecondGroup()
{
    const std::pair<NaviBarButton *, NaviBarButton *> pairs[] = {
        {naviBar_home, naviBar_home2},
        {naviBar_back, naviBar_back2},
        {naviBar_prev, naviBar_prev2},
        {naviBar_next, naviBar_next2},
    };
    for (const auto &[first, second] : pairs) {
        // Either button may be absent, for example before the textures have loaded; such a pair is
        // skipped and the others are still copied.
        if (!first || !second)
            continue;
        second->setState(first->state());
        second->setVisible(first->pictureVisible());
    }
}

void NaviBarMigrationBase::prevTouched(TouchEvent &event)
{
    NaviBar::prevTouched(event);
    // The base handler sees every touch event, but the twin changes only when the touch ended on
    // the button.
    if (!endedOnButton(event))
        return;
    // Read after the base handler has run, so any move it has made is already counted. Part 1 has
    // nothing before it and disables the twin.
    const screens::HomeContainer *home = homeScreen();
    if (home && home->state == screens::ScreenState::Part)
        setState(naviBar_prev2, home->partNo == 1 ? NaviBarButton::Disabled : NaviBarButton::Enabled);
    else
        platform::console::Console::line(QStringLiteral("Error"));
}

void NaviBarMigrationBase::nextTouched(TouchEvent &event)
{
    NaviBar::nextTouched(event);
    if (!endedOnButton(event))
        return;
    const screens::HomeContainer *home = homeScreen();
    // The last part or object disables the twin: part 5 of 5 is disabled, part 4 of 5 enabled.
    // Parts are compared on a part screen, objects on a page.
    if (home && home->state == screens::ScreenState::Part)
        setState(naviBar_next2, home->partNo == home->partsNo ? NaviBarButton::Disabled : NaviBarButton::Enabled);
    else if (home && home->state == screens::ScreenState::Page)
        setState(naviBar_next2, home->objNo == home->objsNo ? NaviBarButton::Disabled : NaviBarButton::Enabled);
    else
        platform::console::Console::line(QStringLiteral("Error"));
}

} // namespace iwb::controls::navibar
