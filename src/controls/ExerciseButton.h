#pragma once

#include "Utilities/Unloadable.h"
#include "platform/anim/FrameClock.h"
#include "platform/display/Image.h"

#include <QString>

namespace controls {

// The object button of the part screen: a picture that pulses by itself until it is unloaded -
// it grows from startScale to endScale, shrinks back and rests - and, for the kind "rotate",
// makes one full clockwise turn per cycle. The first cycle starts on the first frame on which the
// button is on the stage.
class ExerciseButton : public platform::display::Image, public Utilities::Unloadable
{
    Q_OBJECT
public:
    static inline const QString RotatingKind = QStringLiteral("rotate");

    // The durations are whole milliseconds.
    ExerciseButton(const platform::display::Texture &texture, const QString &type, double startScale,
                   double endScale, int zoomInDurationMs, int zoomOutDurationMs, int pauseDurationMs);

    // Starts one cycle: grow (and turn half way), shrink (and turn upright), rest, again.
    void startAnimation();
    // Ends the pulse in whatever phase it is and frees the picture. Safe to call twice.
    void unload() override;

    double startScale() const { return _startScale; }
    double endScale() const { return _endScale; }
    double zoomInDuration() const { return _zoomInDuration; }    // seconds
    double zoomOutDuration() const { return _zoomOutDuration; }  // seconds
    int pauseDuration() const { return _pauseDuration; }         // milliseconds
    // The kind ("type" in the page tables): "rotate" turns; QGraphicsItem already has type().
    const QString &kind() const { return _type; }
    bool isResting() const { return _timer != 0; }

private:
    bool rotates() const { return _type == RotatingKind; }
    void waitForFirstFrameOnStage();
    void zoomOut();
    void rest();

    double _startScale;
    double _endScale;
    double _zoomInDuration;
    double _zoomOutDuration;
    int _pauseDuration;
    QString _type;
    platform::anim::WorkId _timer = 0;
    platform::anim::WorkId _frameWait = 0;
    bool _unloaded = false;
};

} // namespace controls
