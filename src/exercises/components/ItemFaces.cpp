/*
 * Reads an item's index out of its name and shows its state by halting its clip on a frame.
 * `releasedButton` combines the two: a finished touch puts the button back on frame 0, logs it and
 * hands its index to the caller.
 */
#include "exercises/components/ItemFaces.h"

#include "platform/display/DisplayObject.h"
#include "platform/console/Console.h"
#include "platform/display/FrameClip.h"
#include "platform/display/TouchEvent.h"

namespace exercises::components {

int ItemFaces::indexOf(const platform::display::DisplayObject &object)
{
    // A missing or non-numeric third part also converts to 0, so "ab_button" and "ab_button_0"
    // give the same index.
    return object.name().split(QLatin1Char('_')).value(2).toInt();
}

void ItemFaces::showFace(platform::display::FrameClip *clip, int frame)
{
    if (clip) {
        clip->stop();
        clip->setCurrentFrame(frame);
    }
}

void ItemFaces::showFace(const QList<platform::display::FrameClip *> &clips, int frame)
{
    for (platform::display::FrameClip *clip : clips)
        showFace(clip, frame);
}

void ItemFaces::scaleBy(platform::display::DisplayObject &object, double factor)
{
    // The factor applies to the current size, so calls add up: a width of 100 scaled twice by 0.5
    // ends at 25.
    object.setWidth(object.width() * factor);
    object.setHeight(object.height() * factor);
}

std::optional<int> ItemFaces::releasedButton(platform::display::FrameClip *button, platform::display::Event &event,
                                             const QString &linePrefix)
{
    const auto *touch = dynamic_cast<platform::display::TouchEvent *>(&event);
    if (!touch || !touch->touch(button, platform::display::TouchPhase::Ended))
        return std::nullopt;
    showFace(button, 0);
    // The index counts from 0 but the line counts from 1: "ab_button_2" returns 2 and logs "Button
    // 3 pressed".
    const int index = indexOf(*button);
    platform::console::Console::line(linePrefix + QStringLiteral("Button ") + QString::number(index + 1) +
                                     QStringLiteral(" pressed"));
    return index;
}

} // namespace exercises::components
