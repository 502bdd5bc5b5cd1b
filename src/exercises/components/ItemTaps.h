#pragma once

#include <QObject>

#include <functional>

namespace platform::display {
class DisplayObject;
class Event;
}

namespace exercises::components {

// Taps on the items of the picture and choice exercises. An item listens only while the child may
// change it and shows the hand cursor exactly while it listens; listening twice is listening once.
// The handler runs when a touch ends on the item, never after its owner is gone.
class ItemTaps
{
public:
    ItemTaps() = delete;

    using Handler = std::function<void()>;

    // `owner` keys the listener (one per item and owner) and guards it.
    static void listen(platform::display::DisplayObject &item, QObject *owner, Handler onTap);
    static void stopListening(platform::display::DisplayObject &item, const QObject *owner);
    static bool isListening(const platform::display::DisplayObject &item);
    // `listen` with true, `stopListening` with false.
    static void setListening(platform::display::DisplayObject &item, QObject *owner, bool listening, Handler onTap);

    // True when the event is a touch that ended on `item` or inside it.
    static bool endedOn(platform::display::Event &event, const platform::display::DisplayObject &item);

    // The feedback glows of the exercises: one colour at full strength, blurred 15 points.
    static void glow(platform::display::DisplayObject &item, quint32 color);
    static void removeGlow(platform::display::DisplayObject &item);
    static bool hasGlow(const platform::display::DisplayObject &item);

    // Brings the navigation bar's check button up to date from the page's checkable exercises,
    // with the bar's defaults (the reward plays when every item of the page is right).
    static void refreshNaviBarCheck();
};

} // namespace exercises::components
