/*
 * Turns the metadata map of a video stream into typed fields. The constructor walks the map, lists
 * each key and hands it with its value to the matching step, which converts the value to the type
 * of the field with that name. An unknown key is reported on the console and stays in the list and
 * in the kept map.
 */
#include "components/videoPlayer/StageVideoPlayer/MetaDataObject.h"

#include "platform/console/Console.h"

#include <cmath>
#include <limits>

namespace components::videoPlayer::stageVideo {

namespace {

// A number cut to a whole 32-bit integer: the fraction goes, and what does not fit is 0.
qint32 integer(const QVariant &value)
{
    // Text that is no number reads as 0. 29.97 becomes 29, -2.7 becomes -2 and 2147483648 becomes
    // 0. The range is tested first because casting a double that does not fit is undefined.
    const double number = value.toDouble();
    if (!std::isfinite(number) || number >= 2147483648.0 || number < -2147483648.0)
        return 0;
    return static_cast<qint32>(std::trunc(number));
}

} // namespace

MetaDataObject::MetaDataObject(const QVariantMap &metadata, QString url) : _metadata(metadata), _url(std::move(url))
{
    // QVariantMap iterates in ascending key order, so the list comes out sorted by name.
    for (auto it = metadata.constBegin(); it != metadata.constEnd(); ++it) {
        _values.append(it.key());
        if (!store(it.key(), it.value()))
            platform::console::Console::line(QStringLiteral("variable not found"));
    }
}

// Returns whether the key is known, not whether its value could be converted: a known key with an
// unusable value still counts as stored.
bool MetaDataObject::store(const QString &key, const QVariant &value)
{
    const std::pair<const char *, qint32 *> integers[] = {
        {"width", &_width},         {"height", &_height},           {"moovposition", &_moovposition},
        {"aacaot", &_aacaot},       {"avclevel", &_avclevel},       {"avcprofile", &_avcprofile},
        {"videoframerate", &_videoframerate}, {"audiosamplerate", &_audiosamplerate},
        {"audiochannels", &_audiochannels},
    };
    // Names are compared with case, so "Width" would be an unknown key.
    for (const auto &[name, field] : integers) {
        if (key == QLatin1String(name)) {
            *field = integer(value);
            return true;
        }
    }
    const std::pair<const char *, QVariantList *> lists[] = {
        {"seekpoints", &_seekpoints}, {"trackHeaderBoxMatrix", &_trackHeaderBoxMatrix}, {"trackinfo", &_trackinfo}};
    for (const auto &[name, field] : lists) {
        if (key == QLatin1String(name)) {
            *field = value.toList();
            return true;
        }
    }
    if (key == QLatin1String("videocodecid")) {
        _videocodecid = value.toString();
        return true;
    }
    if (key == QLatin1String("audiocodecid")) {
        _audiocodecid = value.toString();
        return true;
    }
    if (key == QLatin1String("movieHeaderBoxMatrix")) {
        // A value that holds no transform gives the identity matrix.
        _movieHeaderBoxMatrix = value.value<QTransform>();
        return true;
    }
    if (key == QLatin1String("duration")) {
        const double seconds = value.toDouble();
        // Unlike the whole-number fields, the duration keeps its fraction: 90.5 stays 90.5. NaN
        // and infinity become 0.
        _duration = std::isfinite(seconds) ? seconds : 0;
        return true;
    }
    return false;
}

} // namespace components::videoPlayer::stageVideo
