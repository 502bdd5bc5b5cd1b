#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace platform::display {
class DisplayObject;
class Event;
class FrameClip;
}

namespace exercises::components {

// The small steps the audio exercises share on their tappable items, which carry their index in
// their names and show their state as a frame of a clip.
class ItemFaces
{
public:
    ItemFaces() = delete;

    // The index as the third part of the name ("ab_button_2" is 2); 0 when there is none.
    static int indexOf(const platform::display::DisplayObject &object);
    // Stops the clip on `frame`; no clip, nothing to show.
    static void showFace(platform::display::FrameClip *clip, int frame);
    static void showFace(const QList<platform::display::FrameClip *> &clips, int frame);
    static void scaleBy(platform::display::DisplayObject &object, double factor);
    // For a touch that ends on the audio button: its idle face shown, the line
    // "<linePrefix>Button N pressed" written, and its index. Nothing for any other touch.
    static std::optional<int> releasedButton(platform::display::FrameClip *button, platform::display::Event &event,
                                             const QString &linePrefix);
};

} // namespace exercises::components
