#include "platform/audio/Audio.h"
#include "platform/audio/QtAudioBackend.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using platform::audio::Audio;
using platform::audio::Sound;

constexpr int kRate = 44100;
constexpr int kShortSounds = 100;
constexpr double kSpacingMs = 250;
constexpr double kAllowedLateMs = 30;
// The long sound is quiet and low, the short one loud and high: a short sound's start is the
// first sample past the threshold, which the long sound alone never reaches.
constexpr double kLongAmplitude = 0.1;
constexpr double kShortAmplitude = 0.5;
constexpr int kThreshold = int(0.3 * 32767);

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void pumpFor(double ms)
{
    const Clock::time_point until = Clock::now() + std::chrono::microseconds(qint64(ms * 1000));
    while (Clock::now() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QThread::usleep(500);
    }
}

// A mono 16-bit tone as a WAVE file.
QString writeTone(const QString &path, int rate, double seconds, double hertz, double amplitude)
{
    const int frames = int(rate * seconds);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + frames * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(frames * 2);
    for (int i = 0; i < frames; ++i)
        out << qint16(std::lround(amplitude * 32767 * std::sin(2 * std::numbers::pi * hertz * i / rate)));
    return path;
}

// The sink's monitor, recorded by parec; every sample's time is estimated from when its data
// arrived, taking the chunk that arrived soonest after its samples as the reference.
class Recording
{
public:
    bool start(const QString &monitor)
    {
        QObject::connect(&_parec, &QProcess::readyReadStandardOutput, [this] { take(); });
        _parec.start(QStringLiteral("parec"), {QStringLiteral("--device=") + monitor, QStringLiteral("--raw"),
                                               QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                                               QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=2")});
        return _parec.waitForStarted(3000);
    }
    void stop()
    {
        take();
        _parec.terminate();
        _parec.waitForFinished(3000);
    }
    bool hasSamples() const { return _samples.size() > size_t(kRate / 10); }

    // When the first sample past the threshold in [from, to] was recorded.
    std::optional<Clock::time_point> firstLoudSample(Clock::time_point from, Clock::time_point to) const
    {
        for (size_t i = indexAt(from); i < std::min(indexAt(to), _samples.size()); ++i)
            if (std::abs(int(_samples[i])) > kThreshold)
                return _firstSampleAt + std::chrono::nanoseconds(qint64(double(i) * 1e9 / kRate));
        return std::nullopt;
    }

private:
    void take()
    {
        const Clock::time_point arrived = Clock::now();
        _pending += _parec.readAllStandardOutput();
        const qsizetype whole = _pending.size() / 2 * 2;
        const auto *begin = reinterpret_cast<const qint16 *>(_pending.constData());
        _samples.insert(_samples.end(), begin, begin + whole / 2);
        _pending.remove(0, whole);
        const Clock::time_point firstSample =
            arrived - std::chrono::nanoseconds(qint64(double(_samples.size()) * 1e9 / kRate));
        if (!_started || firstSample < _firstSampleAt)
            _firstSampleAt = firstSample;
        _started = true;
    }
    size_t indexAt(Clock::time_point time) const
    {
        return size_t(std::max(0.0, msBetween(_firstSampleAt, time)) * kRate / 1000);
    }

    QProcess _parec;
    QByteArray _pending;
    std::vector<qint16> _samples;
    Clock::time_point _firstSampleAt;
    bool _started = false;
};

// 100 short sounds, 250 ms apart, while a long sound plays, through the program's sound engine
// into a PulseAudio null sink (bench/sound-starts.sh sets one up): each short sound must be in
// the recording and start within 30 ms of its request.
void BM_ShortSoundsStartWhileALongSoundPlays(benchmark::State &state)
{
    const QString monitor = qEnvironmentVariable("EBOOK_BENCH_MONITOR");
    if (monitor.isEmpty()) {
        state.SkipWithError("needs a PulseAudio null sink: run bench/sound-starts.sh");
        return;
    }
    QTemporaryDir folder;
    const Sound longSound = Sound::fromFile(writeTone(folder.filePath("long.wav"), 22050, 30, 220, kLongAmplitude));
    const Sound shortSound = Sound::fromFile(writeTone(folder.filePath("short.wav"), kRate, 0.08, 2000, kShortAmplitude));

    for (auto _ : state) {
        Audio::setBackend(std::make_unique<platform::audio::QtAudioBackend>());
        Recording recording;
        if (!recording.start(monitor)) {
            state.SkipWithError("parec did not start");
            return;
        }
        platform::audio::SoundChannel *background = Audio::play(longSound);
        while (background && background->positionMs() <= 0)
            pumpFor(5);
        // The first play of the short sound decodes it; the measured ones find it decoded.
        Audio::play(shortSound, 0, 0, 0);
        pumpFor(300);

        std::vector<Clock::time_point> requests;
        const Clock::time_point first = Clock::now();
        for (int i = 0; i < kShortSounds; ++i) {
            const Clock::time_point due = first + std::chrono::microseconds(qint64(i * kSpacingMs * 1000));
            pumpFor(std::max(0.0, msBetween(Clock::now(), due)));
            requests.push_back(Clock::now());
            Audio::play(shortSound);
        }
        pumpFor(500);
        Audio::stopAll();
        recording.stop();
        if (!recording.hasSamples()) {
            state.SkipWithError("nothing was recorded");
            return;
        }

        int heard = 0;
        int onTime = 0;
        double latest = 0;
        double sum = 0;
        for (const Clock::time_point request : requests) {
            const std::optional<Clock::time_point> start = recording.firstLoudSample(
                request - std::chrono::milliseconds(20), request + std::chrono::milliseconds(int(kSpacingMs) - 20));
            if (!start)
                continue;
            const double lateMs = msBetween(request, *start);
            ++heard;
            onTime += lateMs <= kAllowedLateMs ? 1 : 0;
            latest = std::max(latest, lateMs);
            sum += lateMs;
        }
        state.counters["heard"] = heard;
        state.counters["within_30ms"] = onTime;
        state.counters["latest_ms"] = latest;
        state.counters["mean_ms"] = heard ? sum / heard : 0;
        Audio::reset();
    }
}
BENCHMARK(BM_ShortSoundsStartWhileALongSoundPlays)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
