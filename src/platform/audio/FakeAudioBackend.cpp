/*
 * Logs each play request and answers the playable ones with a silent channel on the frame clock. A
 * length set by name or path replaces the sound's own and also makes an invalid sound playable.
 */
#include "platform/audio/FakeAudioBackend.h"

#include "platform/anim/FrameClock.h"
#include "platform/audio/FakeSoundChannel.h"

namespace platform::audio {

void FakeAudioBackend::setLengthMs(const QString &nameOrPath, double lengthMs)
{
    _lengthOverrides.insert(nameOrPath, lengthMs);
}

std::optional<double> FakeAudioBackend::lengthOverride(const Sound &sound) const
{
    // The path is tried before the name, so a length set for one file wins over one set for its
    // name. Empty keys are passed over.
    for (const QString &key : {sound.filePath(), sound.name()}) {
        const auto found = _lengthOverrides.constFind(key);
        if (!key.isEmpty() && found != _lengthOverrides.constEnd())
            return *found;
    }
    return std::nullopt;
}

SoundChannel *FakeAudioBackend::createChannel(const Sound &sound, const PlayRequest &request)
{
    const std::optional<double> overridden = lengthOverride(sound);
    const bool playable = overridden || sound.isValid();
    // Recorded before the playable check, so a refused sound also appears, with `started` false.
    _plays.push_back({sound.name(), sound.filePath(), request.startMs, request.loops, request.volume,
                      anim::FrameClock::instance().now(), playable});
    if (!playable)
        return nullptr;
    return new FakeSoundChannel(sound, overridden.value_or(sound.lengthMs()), request.startMs,
                                request.loops, request.volume, this);
}

QStringList FakeAudioBackend::playedNames() const
{
    QStringList names;
    for (const PlayRecord &record : _plays)
        names.append(record.name);
    return names;
}

void FakeAudioBackend::clearRecords()
{
    // Length overrides are kept; clearing affects just the records and the stop count.
    _plays.clear();
    _stopAllCount = 0;
}

} // namespace platform::audio
