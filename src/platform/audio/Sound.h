#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace platform::audio {

// A loaded sound: a cheap value handle to shared, immutable data (a file path or bytes in memory)
// whose length is known as soon as it is made. A sound that cannot be read is invalid; making it
// writes one console line, and playing it gives no channel.
class Sound
{
public:
    enum class Format { Unknown, Mp3, Wav };

    Sound();  // invalid, with no name

    static Sound fromFile(const QString &path);
    // `nameHint` names the sound in messages and plays the part of a file name for the players.
    static Sound fromBytes(const QByteArray &bytes, const QString &nameHint);

    bool isValid() const;
    double lengthMs() const;  // 0 for an invalid sound
    Format format() const;
    // The file's base name ("correct" for ".../correct.mp3"), or the name hint.
    QString name() const;
    QString filePath() const;  // empty for a sound in memory
    bool isInMemory() const;
    QByteArray bytes() const;  // the data of a sound in memory; empty for a file
    // The file path or, for a sound in memory, its name: what messages call it.
    QString description() const;
    // What the sound engine keeps of this sound (its decoded samples), held and freed with it.
    // GUI thread only.
    std::shared_ptr<void> engineData() const;
    void keepEngineData(std::shared_ptr<void> data) const;

private:
    struct Data;
    explicit Sound(std::shared_ptr<const Data> data);
    static Sound fromData(Data data, const QByteArray &content);

    std::shared_ptr<const Data> _data;
};

} // namespace platform::audio
