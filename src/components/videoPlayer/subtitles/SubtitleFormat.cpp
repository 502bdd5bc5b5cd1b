/*
 * Builds a caption style from loosely typed attributes and hands it on in two forms.
 * object2SubtitleFormat() starts from the defaults and overwrites what it can read; the result is
 * then applied to a text field or written as the style element of a timed-text document. The two
 * outputs differ: font, weight and glow reach only the field, alignment only the document.
 */
#include "components/videoPlayer/subtitles/SubtitleFormat.h"

#include "Utilities/XMLTools.h"
#include "components/videoPlayer/Tools/XMLTools.h"

#include "platform/display/Filters.h"
#include "platform/display/TextField.h"

#include <cmath>
#include <utility>

namespace components::videoPlayer::subtitles {

namespace {

// Text such as "nan" or "inf" may convert successfully, so callers still test that the result is
// finite.
double number(const QVariant &value, double fallback)
{
    bool ok = false;
    const double result = value.toDouble(&ok);
    return ok ? result : fallback;
}

// A colour as a 24-bit number; a value that is not a number keeps the fallback.
quint32 colour(const QVariant &value, quint32 fallback)
{
    // NAN marks an unreadable value, since any finite number could be a colour.
    const double read = number(value, NAN);
    if (!std::isfinite(read))
        return fallback;
    // Only the low 24 bits are kept: 33488896 (0x1FF0000) becomes 0xFF0000.
    return static_cast<quint32>(Utilities::XMLTools::toInt32(read)) & 0xFFFFFFu;
}

QString decimal(double value)
{
    // Fifteen significant digits keep 0.1 as "0.1" and 34 as "34", without binary rounding digits.
    return QString::number(value, 'g', 15);
}

} // namespace

// Takes the values as they are; the ranges are checked only in object2SubtitleFormat().
SubtitleFormat::SubtitleFormat(QString font, double size, quint32 color, bool bold, QString align, quint32 shadowColor,
                               double shadowAlpha, double shadowBlurX, double shadowBlurY, double shadowStrength)
    : _font(std::move(font)), _size(size), _color(color), _bold(bold), _align(std::move(align)),
      _shadowColor(shadowColor), _shadowAlpha(shadowAlpha), _shadowBlurX(shadowBlurX), _shadowBlurY(shadowBlurY),
      _shadowStrength(shadowStrength)
{
}

SubtitleFormat SubtitleFormat::object2SubtitleFormat(const QVariantMap &attributes, QList<Fault> *faults)
{
    // One row ties an attribute name to its member and its inclusive range, so a further number
    // needs only a further row.
    struct NumberField
    {
        const char *name;
        double SubtitleFormat::*field;
        double lowest;
        double highest;
    };
    static const NumberField numbers[] = {
        {"size", &SubtitleFormat::_size, 1, 256},
        {"shadowAlpha", &SubtitleFormat::_shadowAlpha, 0, 1},
        {"shadowBlurX", &SubtitleFormat::_shadowBlurX, 0, 255},
        {"shadowBlurY", &SubtitleFormat::_shadowBlurY, 0, 255},
        {"shadowStrength", &SubtitleFormat::_shadowStrength, 0, 255},
    };
    static const std::pair<const char *, quint32 SubtitleFormat::*> colours[] = {
        {"color", &SubtitleFormat::_color},
        {"shadowColor", &SubtitleFormat::_shadowColor},
    };
    static const std::pair<const char *, QString SubtitleFormat::*> texts[] = {
        {"font", &SubtitleFormat::_font},
        {"align", &SubtitleFormat::_align},
    };

    // Until an attribute is taken, each member holds its default, and the loops below rely on this
    // to use the member itself as the fallback.
    SubtitleFormat format;
    for (const NumberField &each : numbers) {
        const auto found = attributes.find(QString::fromLatin1(each.name));
        if (found == attributes.end())
            continue;
        // Text that is no number reads as the default, 34 for the size. That passes the range
        // test, so it adds no fault; only a number out of range does.
        const double read = number(*found, format.*each.field);
        if (std::isfinite(read) && read >= each.lowest && read <= each.highest) {
            format.*each.field = read;
        } else if (faults) {
            // The quoted value is cut to 40 characters to keep the message short, and the member
            // still holds the default that the message names.
            faults->append({QStringLiteral("%1 \"%2\"").arg(QLatin1String(each.name), found->toString().left(40)),
                            QStringLiteral("is outside %1 to %2; %3 is used instead")
                                .arg(decimal(each.lowest), decimal(each.highest), decimal(format.*each.field))});
        }
    }
    // Colours have no range to fail: extra bits are masked off and nothing is added to the faults.
    for (const auto &[name, field] : colours)
        if (const auto found = attributes.find(QString::fromLatin1(name)); found != attributes.end())
            format.*field = colour(*found, format.*field);
    for (const auto &[name, field] : texts)
        if (const auto found = attributes.find(QString::fromLatin1(name)); found != attributes.end())
            format.*field = found->toString();
    if (const auto found = attributes.find(QStringLiteral("bold")); found != attributes.end())
        format._bold = Tools::XMLTools::isTrue(*found);
    return format;
}

// Leaves the alignment alone; alignAsStyled() sets that.
void SubtitleFormat::applyToGpuTextField(platform::display::TextField &field) const
{
    field.setFontName(_font);
    field.setFontSize(_size);
    field.setColor(QColor::fromRgb(_color));
    field.setBold(_bold);
    // With the default shadow strength of 30 the glow gets 10.
    field.setFilter(platform::display::GlowFilter{QColor::fromRgb(_shadowColor), 1, _shadowStrength - 20});
}

QString SubtitleFormat::toStyleXMLString() const
{
    // The alignment is free text from the description, so it is escaped, quotes included, to stay
    // within its attribute. The colour is padded to six hex digits: 0xFF is written as "#0000ff".
    return QStringLiteral("<style id=\"1\" tts:textAlign=\"%1\" tts:color=\"#%2\" tts:fontSize=\"%3\" "
                          "tts:fontWeight=\"normal\"/>")
        .arg(_align.toHtmlEscaped(), QStringLiteral("%1").arg(_color, 6, 16, QLatin1Char('0')), decimal(_size));
}

} // namespace components::videoPlayer::subtitles
