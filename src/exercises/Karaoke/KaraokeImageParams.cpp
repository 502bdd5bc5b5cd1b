/*
 * Pairs a picture's parameters with its time windows, and draws a number out of a picture name.
 */
#include "exercises/Karaoke/KaraokeImageParams.h"

#include <QRegularExpression>

namespace exercises::Karaoke {

KaraokeImageParams::KaraokeImageParams(const Params::ImageParams &image, TimeWindows times)
    : ImageParams(image), _times(std::move(times))
{
}

KaraokeImageParams KaraokeImageParams::fromXML(const QDomElement &element)
{
    const QString times = QStringLiteral("times");
    // Without the attribute the picture gets a single default window rather than an empty list.
    TimeWindows windows = element.hasAttribute(times) ? TimeDuration::getVector(element.attribute(times))
                                                      : TimeWindows{TimeDuration()};
    return KaraokeImageParams(ImageParams::fromXML(element), std::move(windows));
}

std::optional<int> KaraokeImageParams::numberOf(const QString &name)
{
    const qsizetype underscore = name.indexOf(QLatin1Char('_'));
    if (underscore < 0)
        return std::nullopt;
    // Takes the piece between the first and second underscore: scene_12_b gives 12, and scene_7a
    // gives 7 since only leading digits count.
    const QString piece = name.mid(underscore + 1).section(QLatin1Char('_'), 0, 0);
    static const QRegularExpression leadingDigits(QStringLiteral(R"(^\s*([+-]?\d{1,9}))"));
    const QRegularExpressionMatch match = leadingDigits.match(piece);
    if (!match.hasMatch())
        return std::nullopt;
    // Nine digits at most always fit an int, so the conversion can't overflow.
    return match.captured(1).toInt();
}

} // namespace exercises::Karaoke
