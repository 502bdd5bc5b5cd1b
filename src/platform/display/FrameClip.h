#pragma once

#include "platform/anim/FrameClock.h"
#include "platform/display/Image.h"

#include <QList>

namespace platform::display {

// A picture that steps through a list of textures at a fixed rate. It is stopped when made and
// moves only while playing, driven by the frame clock. Its size is that of the first frame; later
// frames are drawn into it (trimmed frames keep their margins). To go to a frame and stay there,
// stop() and then setCurrentFrame().
class FrameClip : public Image
{
    Q_OBJECT
public:
    explicit FrameClip(QList<Texture> frames, double fps = 12, DisplayObject *parent = nullptr);

    const QList<Texture> &frames() const { return _frames; }
    // Puts other pictures of the same frames in place; the clip stays on its frame, playing or
    // not. A list of another length is refused.
    bool replaceFrames(QList<Texture> frames);
    int numFrames() const { return static_cast<int>(_frames.size()); }
    double fps() const { return _fps; }
    void setFps(double fps);
    double totalTimeMs() const;

    // Plays on from the current frame; a non-looping clip that already completed starts over.
    void play();
    void pause();
    // Pauses and goes back to the first frame.
    void stop();
    bool isPlaying() const { return _playing; }

    int currentFrame() const { return _currentFrame; }
    // Shows the frame (clamped to the list) from its start; playing or not stays as it was.
    void setCurrentFrame(int frame);

    // A looping clip wraps to the first frame forever; otherwise it stops on the last frame once
    // that frame has had its time, and sends EventType::Complete once.
    bool loop() const { return _loop; }
    void setLoop(bool value) { _loop = value; }

    void dispose() override;

private:
    void advance(double elapsedMs);
    void showFrame(int frame);
    double frameDurationMs() const { return 1000.0 / _fps; }

    QList<Texture> _frames;
    double _fps;
    bool _loop = true;
    bool _playing = false;
    bool _completed = false;
    int _currentFrame = 0;
    double _timeInFrameMs = 0;
    anim::WorkId _frameWork = 0;
};

} // namespace platform::display
