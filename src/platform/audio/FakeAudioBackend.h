#pragma once

#include "platform/audio/AudioBackend.h"

#include <QHash>
#include <QStringList>

#include <optional>
#include <vector>

namespace platform::audio {

// The backend of tests (and of a program without sound): silent channels on the frame clock, so
// that every timing is exact, and a record of what was asked to play.
class FakeAudioBackend : public AudioBackend
{
    Q_OBJECT
public:
    struct PlayRecord
    {
        QString name;
        QString filePath;
        double startMs = 0;
        int loops = 0;
        double volume = 1;
        double atClockMs = 0;
        bool started = false;  // false when the sound could not be played
    };

    // Plays the sound of this name or file path for `lengthMs`, whatever its data says; such a
    // sound plays even when its data is missing or unreadable.
    void setLengthMs(const QString &nameOrPath, double lengthMs);

    const std::vector<PlayRecord> &plays() const { return _plays; }
    QStringList playedNames() const;
    int stopAllCount() const { return _stopAllCount; }
    void clearRecords();

protected:
    SoundChannel *createChannel(const Sound &sound, const PlayRequest &request) override;
    void willStopAll() override { ++_stopAllCount; }

private:
    std::optional<double> lengthOverride(const Sound &sound) const;

    QHash<QString, double> _lengthOverrides;
    std::vector<PlayRecord> _plays;
    int _stopAllCount = 0;
};

} // namespace platform::audio
