/*
 * Turns raw touch events into plain tap callbacks and keeps the hand cursor in step with the
 * listener. `listen` wraps the callback in a filter built on `endedOn`, so touches in other phases
 * or elsewhere are dropped before it runs. The glow helpers use the item's single filter slot, and
 * no state is kept here: whether an item listens or glows is asked of the item itself.
 */
#include "exercises/components/ItemTaps.h"

#include "exercises/PageNavigation.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/TouchEvent.h"

#include <variant>

namespace exercises::components {

using platform::display::DisplayObject;
using platform::display::Event;
using platform::display::EventType::Touch;

void ItemTaps::listen(DisplayObject &item, QObject *owner, Handler onTap)
{
    // The closure holds the item weakly, so it neither keeps it alive nor touches it once it is
    // gone.
    QPointer<DisplayObject> target(&item);
    item.addEventListener(
        Touch, owner,
        [target, onTap = std::move(onTap)](Event &event) {
            if (target && onTap && endedOn(event, *target))
                onTap();
        },
        owner);
    item.setUseHandCursor(true);
}

void ItemTaps::stopListening(DisplayObject &item, const QObject *owner)
{
    item.removeEventListener(Touch, owner);
    item.setUseHandCursor(false);
}

void ItemTaps::setListening(DisplayObject &item, QObject *owner, bool listening, Handler onTap)
{
    if (listening)
        listen(item, owner, std::move(onTap));
    else
        stopListening(item, owner);
}

bool ItemTaps::isListening(const DisplayObject &item)
{
    return item.hasEventListener(Touch);
}

bool ItemTaps::endedOn(Event &event, const DisplayObject &item)
{
    const auto *touch = dynamic_cast<platform::display::TouchEvent *>(&event);
    return touch && touch->touch(&item, platform::display::TouchPhase::Ended) != nullptr;
}

void ItemTaps::glow(DisplayObject &item, quint32 color)
{
    platform::display::GlowFilter filter;
    filter.color = QColor::fromRgb(color);
    filter.blur = 15;
    filter.strength = 1;
    item.setFilter(filter);
}

void ItemTaps::removeGlow(DisplayObject &item)
{
    // The empty alternative replaces whatever filter the item has, not just a glow.
    item.setFilter(std::monostate{});
}

bool ItemTaps::hasGlow(const DisplayObject &item)
{
    return std::holds_alternative<platform::display::GlowFilter>(item.filter());
}

void ItemTaps::refreshNaviBarCheck()
{
    PageNavigation::current().refreshCheck();
}

} // namespace exercises::components
