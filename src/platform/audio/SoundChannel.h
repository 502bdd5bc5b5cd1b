#pragma once

#include "platform/audio/Sound.h"

#include <QObject>

namespace platform::audio {

// One playing of a sound. The audio backend owns it and deletes it later once it has ended;
// holders keep a QPointer. `completed` is sent once, and only when the sound plays to its
// natural end after all its loops: a stop (the channel's own or a stop of all) sends nothing.
// It is never sent from inside `play`, so a listener connected right after it hears the end.
class SoundChannel : public QObject
{
    Q_OBJECT
public:
    ~SoundChannel() override;

    const Sound &sound() const { return _sound; }
    double lengthMs() const { return _lengthMs; }
    double startMs() const { return _startMs; }
    int loops() const { return _loops; }

    // Milliseconds into the sound; after the end, where it ended.
    double positionMs() const;
    double volume() const { return _volume; }
    void setVolume(double volume);  // clamped to 0..1
    void stop();
    bool isPlaying() const { return _state == State::Playing; }
    bool hasCompleted() const { return _state == State::Completed; }

signals:
    void completed();

protected:
    // `loops` counts the passes after the first, each from `startMs` again.
    SoundChannel(const Sound &sound, double lengthMs, double startMs, int loops, double volume,
                 QObject *parent);

    void completeNaturally();
    int passes() const { return _loops + 1; }

    virtual double livePositionMs() const = 0;
    virtual void applyVolume(double volume) = 0;
    // Silences the output for good; no notice follows.
    virtual void halt() = 0;

private:
    enum class State { Playing, Stopped, Completed };
    void end(State state);

    Sound _sound;
    double _lengthMs;
    double _startMs;
    int _loops;
    double _volume;
    State _state = State::Playing;
    double _endPositionMs = 0;
};

} // namespace platform::audio
