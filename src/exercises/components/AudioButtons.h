#pragma once

#include "exercises/components/PlacedItems.h"

#include <QString>

#include <functional>

class QObject;

namespace platform::display {
class Event;
class FrameClip;
class Sprite;
class TextureAtlas;
} // namespace platform::display

namespace exercises::components {

// The audio buttons an audio exercise places: each a clip of the atlas's button frames at its
// point, scaled by its factor, named by its index, showing its idle face and answering taps.
class AudioButtons
{
public:
    using TouchHandler = std::function<void(platform::display::FrameClip *, platform::display::Event &)>;

    // One button per point, each at its full size until `setPercent` says otherwise.
    void setXY(const QList<QPointF> &points);
    void setPercent(const QList<double> &factors);
    bool isEmpty() const { return _records.isEmpty(); }

    // The clips ("<prefix><index>") added to `parent`, their taps going to `onTouch` while `owner`
    // lives; without frames in the atlas there is none, and the line
    // "<exerciseName>, button frames not found : <prefix>".
    void build(platform::display::Sprite &parent, const platform::display::TextureAtlas &atlas, const QString &prefix,
               const QString &exerciseName, QObject *owner, const TouchHandler &onTouch);

    QList<platform::display::FrameClip *> clips() const;
    // The clip of a button; none for an index out of range or a freed clip.
    platform::display::FrameClip *clip(qsizetype index) const;
    void showIdleFaces() const;
    // Frees every clip.
    void dispose();

private:
    QList<PlacedItem<platform::display::FrameClip>> _records;
};

} // namespace exercises::components
