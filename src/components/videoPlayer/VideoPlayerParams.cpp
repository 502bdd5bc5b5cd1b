/*
 * Reads one video description out of an XML document and holds its values for the players. The
 * root tag decides the reader: loaderTypeXML for "data", flvPlayerXML for "videos". Both take the
 * flags through readCommonFlags and the area through readArea, where boundedNumber checks each
 * number against the stage. A faulty number is reported on the console and replaced, so the rest
 * is still read. An area value that was not given stays NaN, which VideoPlayerSelector::videoArea
 * tests for. Raw bytes go through readDescription first, since the constructor takes a parsed
 * document.
 */
#include "components/videoPlayer/VideoPlayerParams.h"

#include "components/videoPlayer/Tools/XMLTools.h"

#include "Application.h"
#include "Utilities/XMLTools.h"

#include "platform/console/Console.h"

#include <QDomElement>

#include <cmath>
#include <limits>

namespace components::videoPlayer {

namespace {

using Tools::XMLTools;

// NaN equals nothing, itself included, so code that receives it has to test with std::isnan or
// std::isfinite and not with ==.
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr quint32 kWhite = 0xFFFFFF;

// An integer written in decimal or after "0x"; nothing when the text is no such number.
std::optional<quint32> integerColour(const QString &text)
{
    // readNumber only decides whether the text is a number; the value itself comes from toInt over
    // the trimmed text.
    const auto number = Utilities::XMLTools::readNumber(text);
    if (!number)
        return std::nullopt;
    return static_cast<quint32>(XMLTools::toInt(text.trimmed()));
}

// A colour that is not a number, 0, or absent is white: black cannot be chosen.
quint32 backgroundColour(const QDomElement &video)
{
    const QString text = video.attribute(QStringLiteral("bgColor"));
    const std::optional<quint32> colour = integerColour(text);
    return colour && *colour != 0 ? *colour : kWhite;
}

// A skin colour that is absent or unreadable is 0.
quint32 skinColour(const QString &text)
{
    return integerColour(text).value_or(0);
}

QString afterLastClimb(const QString &path)
{
    // The 3 skips the "../" itself. In "../../videos/a.flv" the last climb is at index 3, so
    // mid(6) gives "videos/a.flv". Whatever stands before the last climb is dropped as well:
    // "a/../b.flv" gives "b.flv".
    const qsizetype climb = path.lastIndexOf(QLatin1String("../"));
    return climb < 0 ? path : path.mid(climb + 3);
}

} // namespace

VideoPlayerParams::VideoPlayerParams(QDomDocument xml, QString source)
    : _xml(std::move(xml)), _source(source.isEmpty() ? QStringLiteral("the video description") : std::move(source)),
      _x(kNotANumber), _y(kNotANumber), _width(kNotANumber), _height(kNotANumber)
{
    // An empty document has a null root with an empty tag name, so neither reader runs and the
    // flags keep their initial true.
    const QDomElement root = _xml.documentElement();
    if (root.tagName() == QLatin1String("data"))
        loaderTypeXML(root);
    else if (root.tagName() == QLatin1String("videos"))
        flvPlayerXML(root);
}

std::optional<QDomDocument> VideoPlayerParams::readDescription(const QByteArray &bytes, const QString &source)
{
    QDomDocument document;
    QString problem;
    // The limits are enforced while parsing; the document is handed on only when the result is
    // Read.
    if (Utilities::XMLTools::parseWithin(bytes, {MAX_DESCRIPTION_BYTES, MAX_DESCRIPTION_DEPTH}, document, &problem)
        != Utilities::XMLReading::Read) {
        platform::console::Console::line(QStringLiteral("VideoPlayerParams, ") + source + QLatin1Char(' ') + problem);
        return std::nullopt;
    }
    return document;
}

// Carries NaN through when the description gave no value, so callers must check the four numbers
// before using the rectangle.
QRectF VideoPlayerParams::viewportRectangle() const
{
    return QRectF(_x, _y, _width, _height);
}

// The new size is taken as it is, without the stage limits that boundedNumber applies while
// reading.
void VideoPlayerParams::setSize(double width, double height)
{
    _width = width;
    _height = height;
}

// Can only switch the setting on. It has to come after construction, because readCommonFlags
// assigns the same field.
void VideoPlayerParams::overrideDisableStageVideoSetting(bool disable)
{
    if (disable)
        _disableStageVideo = true;
}

void VideoPlayerParams::loaderTypeXML(const QDomElement &root)
{
    // Without a "video" child this is a null element whose attributes read as empty, which leaves
    // the URL empty and the area NaN.
    const QDomElement video = root.firstChildElement(QStringLiteral("video"));
    _videoURL = video.attribute(QStringLiteral("url")).trimmed();
    readCommonFlags(video);
    readArea(video, QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("width"), QStringLiteral("height"));

    const QDomElement skin = root.firstChildElement(QStringLiteral("skin"));
    if (!skin.isNull()) {
        _skin = SkinParams(skin.attribute(QStringLiteral("name")).trimmed(),
                           skin.attribute(QStringLiteral("url")).trimmed(),
                           skinColour(skin.attribute(QStringLiteral("color"))),
                           XMLTools::flag(skin, QStringLiteral("removeExit")),
                           skin.attribute(QStringLiteral("domain")).trimmed(),
                           XMLTools::flag(skin, QStringLiteral("autoPlay")));
    }
    const QDomElement style = root.firstChildElement(QStringLiteral("subtitles"));
    if (!style.isNull()) {
        QList<subtitles::SubtitleFormat::Fault> faults;
        // The style is taken even when some of its attributes are faulty; each fault gets its own
        // console line.
        _subtitles =
            subtitles::SubtitleFormat::object2SubtitleFormat(XMLTools::objectFromXMLAttributes({style}), &faults);
        for (const auto &[what, problem] : faults)
            reportFault(QStringLiteral("the caption style's ") + what, problem);
    }
}

void VideoPlayerParams::flvPlayerXML(const QDomElement &root)
{
    const QDomElement video = root.firstChildElement(QStringLiteral("video"));
    // In this form the path is the element's text, not a "url" attribute.
    _videoURL = afterLastClimb(video.text().trimmed());
    readCommonFlags(video);
    readArea(video, QStringLiteral("videoX"), QStringLiteral("videoY"), QStringLiteral("videoWidth"),
             QStringLiteral("videoHeight"));

    const QString skinName = video.attribute(QStringLiteral("skinName")).trimmed();
    QString skinPath = video.attribute(QStringLiteral("skinURL")).trimmed();
    // A skin named "dark" without a URL gives "assets/videoPlayer/skins/dark.xml".
    if (skinPath.isEmpty())
        skinPath = SKIN_FOLDER + skinName + QLatin1Char('.') + SKIN_EXTENSION;
    if (XMLTools::flag(video, QStringLiteral("hasSkin"))) {
        // The attribute says whether to add the exit button while SkinParams takes whether to
        // remove it, hence the negation.
        _skin = SkinParams(skinName, skinPath, skinColour(video.attribute(QStringLiteral("skinColor"))),
                           !XMLTools::flag(video, QStringLiteral("addExitButton")));
    }
}

void VideoPlayerParams::readCommonFlags(const QDomElement &video)
{
    _bgColor = backgroundColour(video);
    _autoPlay = XMLTools::flag(video, QStringLiteral("autoPlay"));
    _autoRewind = XMLTools::flag(video, QStringLiteral("autoRewind"));
    _isIntro = XMLTools::flag(video, QStringLiteral("isIntro"));
    _disableStageVideo = XMLTools::flag(video, QStringLiteral("disableStageVideo"));
}

void VideoPlayerParams::readArea(const QDomElement &video, const QString &x, const QString &y, const QString &width,
                                 const QString &height)
{
    // The area lies on the stage: a corner within one stage's size of its origin, a size no
    // larger than the stage.
    _x = boundedNumber(video, x, Application::WIDTH, 0);
    _y = boundedNumber(video, y, Application::HEIGHT, 0);
    _width = boundedNumber(video, width, Application::WIDTH, Application::WIDTH);
    _height = boundedNumber(video, height, Application::HEIGHT, Application::HEIGHT);
}

double VideoPlayerParams::boundedNumber(const QDomElement &video, const QString &attribute, double highest,
                                        double fallback) const
{
    // An absent attribute reads as no number at all, as the players expect.
    if (!video.hasAttribute(attribute))
        return kNotANumber;
    const QString text = video.attribute(attribute);
    const double read = XMLTools::leadingNumber(text);
    // readArea passes the same constant as limit and fallback for a size, and 0 as the fallback
    // for a corner, so equality tells them apart. With a limit of 1000, a size may run from 1 to
    // 1000 and a corner from -1000 to 1000.
    const bool isSize = fallback == highest;
    const double lowest = isSize ? 1 : -highest;
    if (std::isfinite(read) && read >= lowest && read <= highest)
        return read;
    // No number, or one past any double, reads as none: the players take their defaults.
    if (!std::isfinite(read)) {
        // A blank attribute counts as not given and stays silent; other unreadable text and
        // infinities are reported. Passing both strings to one arg call keeps a "%1" inside the
        // text from being replaced in turn.
        if (!std::isnan(read) || !text.trimmed().isEmpty())
            reportFault(QStringLiteral("%1 \"%2\"").arg(attribute, text.left(40)),
                        QStringLiteral("is no number from %1 to %2; %3 is used instead").arg(lowest).arg(highest).arg(fallback));
        return kNotANumber;
    }
    // A size past the stage shows the whole stage; anything else takes the default.
    const double used = isSize && read > highest ? highest : fallback;
    // With a limit of 1000, a width of "1200" or "0" becomes 1000 and a corner of "-1500" becomes
    // 0.
    reportFault(QStringLiteral("%1 \"%2\"").arg(attribute, text.left(40)),
                QStringLiteral("is outside %1 to %2; %3 is used instead").arg(lowest).arg(highest).arg(used));
    return used;
}

void VideoPlayerParams::reportFault(const QString &what, const QString &problem) const
{
    platform::console::Console::line(QStringLiteral("VideoPlayerParams, ") + what + QStringLiteral(" in ") + _source
                                     + QLatin1Char(' ') + problem + QLatin1Char('.'));
}

} // namespace components::videoPlayer
