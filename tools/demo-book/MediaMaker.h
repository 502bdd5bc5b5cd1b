#pragma once

#include "MediaTools.h"
#include "Tone.h"
#include "VideoClip.h"

#include <QString>
#include <QStringList>

namespace demobook {

// Makes MP3 sounds and H.264 videos (MP4, or FLV for a ".flv" target) with the media programs. Each operation writes exactly one
// target file; intermediate files go into the given work folder.
class MediaMaker
{
public:
    // Part of every media recipe: raise it when the way media are made changes.
    static constexpr int recipeVersion = 2;

    explicit MediaMaker(const MediaTools &tools);

    // `voice` is the speech program's language, as "en" or "el".
    void spokenMp3(const QString &words, const QString &target, const QString &workFolder,
                   const QString &voice = QStringLiteral("en")) const;
    // The lines spoken one after another, line i starting `slotMs` times i into the sound: each
    // line is padded with silence, or cut, to its slot, so that time windows written for the
    // slots follow the voice.
    void spokenLinesMp3(const QStringList &lines, double slotMs, const QString &target, const QString &workFolder,
                        const QString &voice = QStringLiteral("en")) const;
    // The lines spoken at the given starts (rising, in milliseconds): each line is padded with
    // silence, or cut, to the next start, the last to `lengthMs`, so that a song's own windows
    // follow the voice.
    void spokenLinesAtMp3(const QStringList &lines, const QList<double> &startsMs, double lengthMs,
                          const QString &target, const QString &workFolder,
                          const QString &voice = QStringLiteral("en")) const;
    void toneMp3(const Tone &tone, const QString &target, const QString &workFolder) const;
    void videoMp4(const QString &title, const VideoClip &clip, const QString &target,
                  const QString &workFolder) const;

private:
    void speakWave(const QString &words, const QString &wave, const QString &workFolder, const QString &voice) const;
    void encodeMp3(const QString &wave, const QString &target) const;

    MediaTools _tools;
};

} // namespace demobook
