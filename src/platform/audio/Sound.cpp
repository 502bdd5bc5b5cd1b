/*
 * Loads a sound from a file or from bytes and measures its length at once by reading its headers
 * or frames. Both factories end in fromData(), which tells WAV from MP3 and marks the data valid
 * only when a length was found. A failure on the way writes a console line and still returns a
 * Sound with its name and path, but invalid. Copies share one Data block, including the slot the
 * engine keeps its samples in.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/Mp3FrameScanner.h"
#include "platform/audio/WavHeaderReader.h"
#include "platform/console/Console.h"

#include <QFile>
#include <QFileInfo>

namespace platform::audio {

// An empty filePath is what marks a sound in memory. For a file, `bytes` stays empty: the content
// is read to measure it and then dropped.
struct Sound::Data
{
    QString name;
    QString filePath;
    QByteArray bytes;
    Format format = Format::Unknown;
    double lengthMs = 0;
    bool valid = false;
    // Not part of the sound's value: filled in by the engine on its first play.
    mutable std::shared_ptr<void> engineData;
};

namespace {

void reportLoadError(const QString &source, const QString &reason)
{
    console::Console::line(QStringLiteral("Sound load error: %1 (%2)").arg(source, reason));
}

} // namespace

// Default-made sounds share one static block, so _data is set here too and the accessors can read
// it without a null check.
Sound::Sound()
{
    static const std::shared_ptr<const Data> invalid = std::make_shared<const Data>();
    _data = invalid;
}

Sound::Sound(std::shared_ptr<const Data> data)
    : _data(std::move(data))
{
}

Sound Sound::fromFile(const QString &path)
{
    Data data;
    data.filePath = path;
    // Cuts at the last dot only: "a.b.mp3" is named "a.b".
    data.name = QFileInfo(path).completeBaseName();
    QFile file(path);
    if (!file.exists()) {
        reportLoadError(path, QStringLiteral("file not found"));
        return Sound(std::make_shared<const Data>(std::move(data)));
    }
    if (!file.open(QIODevice::ReadOnly)) {
        reportLoadError(path, file.errorString());
        return Sound(std::make_shared<const Data>(std::move(data)));
    }
    return fromData(std::move(data), file.readAll());
}

Sound Sound::fromBytes(const QByteArray &bytes, const QString &nameHint)
{
    Data data;
    data.name = nameHint;
    data.bytes = bytes;
    return fromData(std::move(data), bytes);
}

// `content` is what gets measured, and is separate from data.bytes so that a file's content is not
// kept.
Sound Sound::fromData(Data data, const QByteArray &content)
{
    const QString source = data.filePath.isEmpty() ? data.name : data.filePath;
    if (content.isEmpty()) {
        reportLoadError(source, QStringLiteral("no data"));
        return Sound(std::make_shared<const Data>(std::move(data)));
    }
    // Whatever does not look like WAV goes to the MP3 scanner, whose failure text then also stands
    // for unknown formats.
    const bool wav = WavHeaderReader::looksLikeWav(content);
    const LengthReading reading = wav ? WavHeaderReader::read(content) : Mp3FrameScanner::read(content);
    if (!reading.lengthMs) {
        reportLoadError(source, reading.failure);
        return Sound(std::make_shared<const Data>(std::move(data)));
    }
    data.format = wav ? Format::Wav : Format::Mp3;
    data.lengthMs = *reading.lengthMs;
    data.valid = true;
    return Sound(std::make_shared<const Data>(std::move(data)));
}

bool Sound::isValid() const
{
    return _data->valid;
}

double Sound::lengthMs() const
{
    return _data->lengthMs;
}

Sound::Format Sound::format() const
{
    return _data->format;
}

QString Sound::name() const
{
    return _data->name;
}

QString Sound::filePath() const
{
    return _data->filePath;
}

bool Sound::isInMemory() const
{
    return _data->filePath.isEmpty();
}

QByteArray Sound::bytes() const
{
    return _data->bytes;
}

std::shared_ptr<void> Sound::engineData() const
{
    return _data->engineData;
}

// Const because the slot is mutable: every copy of this sound sees the new value, and null frees
// the slot. There is no lock.
void Sound::keepEngineData(std::shared_ptr<void> data) const
{
    _data->engineData = std::move(data);
}

QString Sound::description() const
{
    return _data->filePath.isEmpty() ? _data->name : _data->filePath;
}

} // namespace platform::audio
