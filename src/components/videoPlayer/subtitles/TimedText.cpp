/*
 * Turns timed-text XML into a cue list in one streaming pass, and gives either the full list or
 * nothing. Size and document type are checked before parsing starts.
 */
#include "components/videoPlayer/subtitles/TimedText.h"

#include "components/videoPlayer/subtitles/CaptionFiles.h"

#include <QXmlStreamReader>

namespace components::videoPlayer::subtitles {

namespace {

// The file writes "." before the milliseconds; the clock times read "," there.
std::optional<Subtitle::TimeObject> clockTime(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    QString time = text.toString();
    // "00:00:01.500" becomes "00:00:01,500", the form that fromString is given.
    time.replace(QLatin1Char('.'), QLatin1Char(','));
    return Subtitle::TimeObject::fromString(time);
}

} // namespace

std::optional<SubtitleList> TimedText::cuesOf(const QByteArray &bytes)
{
    if (bytes.size() > CaptionFiles::MAX_BYTES || !CaptionFiles::isTimedTextDocument(bytes))
        return std::nullopt;
    SubtitleList cues;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("p"))
            continue;
        const auto begin = clockTime(xml.attributes().value(QStringLiteral("begin")));
        const auto end = clockTime(xml.attributes().value(QStringLiteral("end")));
        // One unreadable time rejects the whole document. The count is tested before appending, so
        // 10000 cues pass and one more fails.
        if (!begin || !end || cues.size() >= MAX_CUES)
            return std::nullopt;
        QString text;
        // The open p counts as 1. In "a<br/>b" the br raises the depth to 2 and adds the line
        // break, its end brings it back to 1, and the end of p gives 0.
        int depth = 1;
        while (depth > 0 && !xml.atEnd()) {
            xml.readNext();
            if (xml.isCharacters())
                text += xml.text();
            else if (xml.isStartElement()) {
                ++depth;
                if (xml.name() == QLatin1String("br"))
                    text += QLatin1Char('\n');
            } else if (xml.isEndElement())
                --depth;
        }
        cues.append(Subtitle(text, *begin, *end, static_cast<int>(cues.size()) + 1));
    }
    // Malformed XML also ends the loops, so cues gathered before the error are dropped here.
    if (xml.hasError())
        return std::nullopt;
    return cues;
}

} // namespace components::videoPlayer::subtitles
