#pragma once

#include "Params/ImageParams.h"
#include "exercises/Karaoke/TimeDuration.h"

#include <QDomElement>

#include <optional>

namespace exercises::Karaoke {

// One picture of an image karaoke: where it stands (x and y name its centre), its texture, and
// the windows of the main audio during which it glows.
class KaraokeImageParams : public Params::ImageParams
{
public:
    KaraokeImageParams(const Params::ImageParams &image, TimeWindows times);

    // Texture name, x, y and scale of the element, and its windows from `times` ("13814-17786,23744-27054").
    // A missing `times` gives one window that never holds a position.
    static KaraokeImageParams fromXML(const QDomElement &element);

    const TimeWindows &times() const { return _times; }

    // The number in a name such as "karaokeImage_2": the leading digits of the piece between the
    // first "_" and the next one (or the end). None without such digits.
    static std::optional<int> numberOf(const QString &name);

private:
    TimeWindows _times;
};

} // namespace exercises::Karaoke
