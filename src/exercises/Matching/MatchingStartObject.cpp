/*
 * Keeps a marker's selected flag and its displayed frame in step, and lets the unloading run once
 * however often it is called.
 */
#include "exercises/Matching/MatchingStartObject.h"

#include "Utilities/Dispose.h"

namespace exercises::Matching {

MatchingStartObject::MatchingStartObject(const QList<platform::display::Texture> &frames, int index, double x,
                                         double y, double scale)
    : FrameClip(frames), _index(index)
{
    setName(QStringLiteral("exercises.Matching::MatchingStartObject_") + QString::number(index));
    stop();
    alignPivotToCenter();
    setXY(x, y);
    setScale(scale);
}

void MatchingStartObject::setClicked(bool value)
{
    _clicked = value;
    setCurrentFrame(value ? 1 : 0);
}

void MatchingStartObject::unload()
{
    // The flag is set before disposal, so a repeated or nested call returns at once.
    if (_unloaded)
        return;
    _unloaded = true;
    Utilities::Dispose::frameAnimation(this);
}

} // namespace exercises::Matching
