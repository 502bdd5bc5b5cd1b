/*
 * Builds the text of the configuration file from fixed values and a small table of video player
 * settings, one row per operating system. The text is returned rather than written, so storing it
 * is up to the caller, and since nothing is read from outside, each call gives the same result.
 */
#include "ParamsDocument.h"

#include <QXmlStreamWriter>

namespace demobook {

namespace {

// One row of the table below, which becomes one "setting" element. The texts are plain literals so
// that the table can be constexpr, and they turn into QString only when written.
struct VideoPlayerSetting
{
    const char *os;
    const char *player;
    const char *intro;
    bool disableStageVideo;
};

// Every platform plays all videos, the intro included, in the progressive video player.
constexpr VideoPlayerSetting videoPlayerSettings[] = {
    {"WIN", "flv", "flv", false},
    {"MAC", "flv", "flv", false},
    {"IOS", "flv", "flv", true},
    {"AND", "flv", "flv", true},
    {"UNK", "flv", "flv", false},
    {"LNX", "flv", "flv", false},
};

// Writes an element that carries its value in a single attribute and has no content, such as
// <stage color="0xFFFFFF"/>.
void writeValue(QXmlStreamWriter &xml, const QString &element, const QString &attribute, const QString &value)
{
    xml.writeEmptyElement(element);
    xml.writeAttribute(attribute, value);
}

} // namespace

QString ParamsDocument::text()
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("data"));
    writeValue(xml, QStringLiteral("stage"), QStringLiteral("color"), QStringLiteral("0xFFFFFF"));
    writeValue(xml, QStringLiteral("showStats"), QStringLiteral("value"), QStringLiteral("false"));
    writeValue(xml, QStringLiteral("help"), QStringLiteral("value"), QStringLiteral("false"));
    xml.writeStartElement(QStringLiteral("videoPlayer"));
    xml.writeComment(QStringLiteral(" player and intro codes: media (media framework player), stage (stage video "
                                    "player), flv (progressive video player), texture (texture video player) "));
    // The elements come out in table order, so adding a row to the table is enough to add a
    // platform.
    for (const VideoPlayerSetting &setting : videoPlayerSettings) {
        xml.writeEmptyElement(QStringLiteral("setting"));
        xml.writeAttribute(QStringLiteral("os"), QString::fromLatin1(setting.os));
        xml.writeAttribute(QStringLiteral("player"), QString::fromLatin1(setting.player));
        xml.writeAttribute(QStringLiteral("intro"), QString::fromLatin1(setting.intro));
        xml.writeAttribute(QStringLiteral("disableStageVideo"),
                           setting.disableStageVideo ? QStringLiteral("true") : QStringLiteral("false"));
    }
    // Closes "videoPlayer" and then "data"; the settings are empty elements and need no end call.
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return text;
}

} // namespace demobook
