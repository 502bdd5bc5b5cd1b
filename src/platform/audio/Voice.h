#pragma once

#include "platform/audio/VoiceSource.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>

namespace platform::audio {

// One sound as the mixer plays it. The GUI thread starts, stops and reads it; the mixer's
// thread plays it. What crosses between them is atomic, and the listener is called only on
// the GUI thread (the engine sees to it).
class Voice
{
public:
    enum class Outcome { Playing, Ended, Failed };
    using Listener = std::function<void(Outcome, const QString &failure)>;

    Voice(double lengthMs, double startMs, int passes, double volume);

    // GUI thread.
    void setListener(Listener listener) { _listener = std::move(listener); }
    void tell(Outcome outcome, const QString &failure) const;
    void setSource(std::unique_ptr<VoiceSource> source) { _source = std::move(source); }
    double startMs() const { return _startMs; }

    // Any thread.
    double positionMs() const { return _positionMs.load(); }
    void setVolume(double volume) { _volume.store(float(volume)); }
    void stop() { _stopped.store(true); }
    bool isStopped() const { return _stopped.load(); }

    // Mixer thread: adds the next `frames` frames to `mix`.
    Outcome mixInto(float *mix, int frames);
    QString failure() const;

private:
    const double _lengthMs;
    const double _startMs;
    int _passesLeft;
    std::unique_ptr<VoiceSource> _source;
    qint64 _frame;
    std::atomic<double> _positionMs;
    std::atomic<float> _volume;
    std::atomic<bool> _stopped{false};
    Listener _listener;
};

} // namespace platform::audio
