/*
 * Makes sounds and videos by running three outside programs: one speaks, one shapes and joins
 * waves, one encodes. The sound methods first build a wave file in the work folder and end in
 * encodeMp3(), while the video method draws a still picture and encodes it with a running clock
 * and a quiet tone. Intermediate files have fixed names, so two calls running at the same time
 * need separate work folders.
 */
#include "MediaMaker.h"

#include "DemoBookError.h"
#include "ExternalTool.h"
#include "NamePicture.h"

#include <QFile>

#include <algorithm>

namespace demobook {

namespace {

// These options come first in each encoder call. The encoder replaces an existing target without
// asking, does not read standard input, and prints errors only.
const QStringList quietEncoder = {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
                                  QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y")};
constexpr int videoFramesPerSecond = 25;
constexpr int videoToneHertz = 330;

// Fixed notation with three decimals keeps whole milliseconds and never yields an exponent: 1500
// ms, passed as 1.5, becomes "1.500".
QString seconds(double value)
{
    return QString::number(value, 'f', 3);
}

} // namespace

MediaMaker::MediaMaker(const MediaTools &tools)
    : _tools(tools)
{
}

void MediaMaker::spokenMp3(const QString &words, const QString &target, const QString &workFolder,
                           const QString &voice) const
{
    const QString wave = workFolder + QStringLiteral("/speech.wav");
    speakWave(words, wave, workFolder, voice);
    encodeMp3(wave, target);
}

void MediaMaker::speakWave(const QString &words, const QString &wave, const QString &workFolder,
                           const QString &voice) const
{
    // The words go through a file so that no text can be taken for an option.
    const QString wordsFile = workFolder + QStringLiteral("/words.txt");
    QFile file(wordsFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(words.toUtf8()) < 0)
        throw DemoBookError(QStringLiteral("cannot write %1: %2").arg(wordsFile, file.errorString()));
    // Closing flushes the buffered words to disk before the speech program opens the file.
    file.close();

    // The option -b 1 declares the input as UTF-8, matching how the words were written above; -s
    // sets the speed in words per minute.
    ExternalTool(_tools.speech)
        .run({QStringLiteral("-v"), voice, QStringLiteral("-s"), QStringLiteral("150"),
              QStringLiteral("-b"), QStringLiteral("1"), QStringLiteral("-f"), wordsFile,
              QStringLiteral("-w"), wave});
}

void MediaMaker::spokenLinesMp3(const QStringList &lines, double slotMs, const QString &target,
                                const QString &workFolder, const QString &voice) const
{
    // Without lines there would be no wave to join.
    if (lines.isEmpty())
        throw DemoBookError(QStringLiteral("no lines to speak into %1").arg(target));
    const QString slot = seconds(slotMs / 1000);
    QStringList fittedLines;
    for (int index = 0; index < lines.size(); ++index) {
        const QString spoken = workFolder + QStringLiteral("/line%1.wav").arg(index);
        const QString fitted = workFolder + QStringLiteral("/slot%1.wav").arg(index);
        speakWave(lines.at(index), spoken, workFolder, voice);
        // Adding a whole slot of silence and then keeping only the first slot makes any line
        // exactly one slot long. With slots of 3 s, a line of 2.2 s grows to 5.2 s and is cut to 3
        // s; one of 4 s loses its last second.
        ExternalTool(_tools.synthesiser)
            .run({QStringLiteral("-V1"), spoken, fitted, QStringLiteral("pad"), QStringLiteral("0"), slot,
                  QStringLiteral("trim"), QStringLiteral("0"), slot});
        fittedLines.append(fitted);
    }
    const QString joined = workFolder + QStringLiteral("/lines.wav");
    // Given several inputs, sox joins them in order, so line i starts at i times the slot length.
    ExternalTool(_tools.synthesiser).run(QStringList{QStringLiteral("-V1")} + fittedLines + QStringList{joined});
    encodeMp3(joined, target);
}

void MediaMaker::spokenLinesAtMp3(const QStringList &lines, const QList<double> &startsMs, double lengthMs,
                                  const QString &target, const QString &workFolder, const QString &voice) const
{
    // Each line needs its own start, so the two lists must be equally long.
    if (lines.isEmpty() || lines.size() != startsMs.size())
        throw DemoBookError(QStringLiteral("no lines or starts to speak into %1").arg(target));
    QStringList fittedLines;
    for (int index = 0; index < lines.size(); ++index) {
        // A line lasts until the next one starts, and the last until the end of the sound. Starts
        // of 2000 and 5000 with a length of 9000 give slots of 3000 and 4000 ms.
        const double end = index + 1 < startsMs.size() ? startsMs.at(index + 1) : lengthMs;
        // The floor of 1 ms keeps the length positive when two starts coincide or the end is not
        // after the last start.
        const double slotMs = std::max(1.0, end - startsMs.at(index));
        // The first line also carries the silence before it.
        const double leadMs = index == 0 ? startsMs.at(0) : 0;
        const QString spoken = workFolder + QStringLiteral("/line%1.wav").arg(index);
        const QString fitted = workFolder + QStringLiteral("/slot%1.wav").arg(index);
        speakWave(lines.at(index), spoken, workFolder, voice);
        // Cut the speech to its slot, put the lead before it and a slot of silence after it, then
        // cut the whole to lead plus slot. With a lead of 2 s and a slot of 3 s, speech of 3.4 s
        // becomes 3 s, then 8 s with the silences, and finally 5 s.
        ExternalTool(_tools.synthesiser)
            .run({QStringLiteral("-V1"), spoken, fitted, QStringLiteral("trim"), QStringLiteral("0"),
                  seconds(slotMs / 1000), QStringLiteral("pad"), seconds(leadMs / 1000), seconds(slotMs / 1000),
                  QStringLiteral("trim"), QStringLiteral("0"), seconds((leadMs + slotMs) / 1000)});
        fittedLines.append(fitted);
    }
    const QString joined = workFolder + QStringLiteral("/lines.wav");
    ExternalTool(_tools.synthesiser).run(QStringList{QStringLiteral("-V1")} + fittedLines + QStringList{joined});
    encodeMp3(joined, target);
}

void MediaMaker::toneMp3(const Tone &tone, const QString &target, const QString &workFolder) const
{
    const QString wave = workFolder + QStringLiteral("/tone.wav");
    // The closing fade lasts 50 ms, but at most a third of the tone: a tone of 0.09 s fades over
    // 0.03 s.
    const double fadeOut = std::min(0.05, tone.seconds / 3);
    // With -n there is no input file; synth creates the sound, gliding from the start to the end
    // frequency. The short fades avoid clicks at both ends, and the volume is halved.
    ExternalTool(_tools.synthesiser)
        .run({QStringLiteral("-V1"), QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
              QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-b"), QStringLiteral("16"), wave,
              QStringLiteral("synth"), seconds(tone.seconds), tone.waveName(),
              QStringLiteral("%1-%2").arg(tone.startHertz).arg(tone.endHertz),
              QStringLiteral("fade"), QStringLiteral("h"), QStringLiteral("0.005"), seconds(tone.seconds),
              seconds(fadeOut), QStringLiteral("vol"), QStringLiteral("0.5")});
    encodeMp3(wave, target);
}

namespace {

// The same streams in the container that the file name asks for: FLV for ".flv", else MP4.
QStringList container(const QString &target)
{
    if (target.endsWith(QLatin1String(".flv"), Qt::CaseInsensitive))
        return {QStringLiteral("-f"), QStringLiteral("flv")};
    // The faststart flag moves the index to the front of the file, so that playback can begin
    // before all of it is read.
    return {QStringLiteral("-movflags"), QStringLiteral("+faststart"), QStringLiteral("-f"), QStringLiteral("mp4")};
}

} // namespace

void MediaMaker::videoMp4(const QString &title, const VideoClip &clip, const QString &target,
                          const QString &workFolder) const
{
    const int height = clip.size.height();
    // Clock and margin scale with the picture, with lower limits for small ones: a height of 480
    // gives 40 and 20, a height of 120 gives 12 and 8.
    const int clockSize = std::max(12, height / 12);
    const int clockMargin = std::max(8, height / 24);
    const QString background = workFolder + QStringLiteral("/background.png");
    // The clock's text ("0:00:05.36") is about six of its letter heights wide.
    const int clockWidth = 6 * clockSize;
    // The name leaves the clock's width and a margin on both sides of it free: 6 * 40 + 2 * 20 =
    // 280 pixels at a height of 480.
    if (!NamePicture::draw(title, clip.size, clockWidth + 2 * clockMargin).save(background, "PNG"))
        throw DemoBookError(QStringLiteral("cannot write %1").arg(background));

    const QString length = seconds(clip.seconds);
    // Input 0 is the picture and input 1 the tone, so the order of the inputs below must stay. The
    // colon before hms is escaped because a bare one would end the option. The yuv420p format
    // needs an even width and height for H.264.
    const QString filters =
        QStringLiteral("[0:v]drawtext=font=DejaVu Sans:fontsize=%1:fontcolor=0x1d2433:"
                       "x=w-tw-%2:y=%2:text='%{pts\\:hms}',format=yuv420p[v];"
                       "[1:a]volume=0.12,afade=t=in:d=0.2[a]")
            .arg(clockSize)
            .arg(clockMargin);
    // The looped picture has no end of its own; -t stops the video at the clip's length, which the
    // tone is given too.
    ExternalTool(_tools.encoder)
        .run(quietEncoder
             + QStringList{QStringLiteral("-loop"), QStringLiteral("1"), QStringLiteral("-framerate"),
                           QString::number(videoFramesPerSecond), QStringLiteral("-i"), background,
                           QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("sine=frequency=%1:sample_rate=44100:duration=%2")
                               .arg(videoToneHertz)
                               .arg(length),
                           QStringLiteral("-filter_complex"), filters,
                           QStringLiteral("-map"), QStringLiteral("[v]"), QStringLiteral("-map"), QStringLiteral("[a]"),
                           QStringLiteral("-t"), length,
                           QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                           QStringLiteral("veryfast"), QStringLiteral("-tune"), QStringLiteral("stillimage"),
                           QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"), QStringLiteral("64k")}
             + container(target) + QStringList{target});
}

// Brings each wave to mono at 44100 Hz, whatever rate the speech program used. Naming the format
// explicitly makes the result independent of the target's file ending.
void MediaMaker::encodeMp3(const QString &wave, const QString &target) const
{
    ExternalTool(_tools.encoder)
        .run(quietEncoder
             + QStringList{QStringLiteral("-i"), wave, QStringLiteral("-ac"), QStringLiteral("1"),
                           QStringLiteral("-ar"), QStringLiteral("44100"), QStringLiteral("-codec:a"),
                           QStringLiteral("libmp3lame"), QStringLiteral("-b:a"), QStringLiteral("96k"),
                           QStringLiteral("-f"), QStringLiteral("mp3"), target});
}

} // namespace demobook
