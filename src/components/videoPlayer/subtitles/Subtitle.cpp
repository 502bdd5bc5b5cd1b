#include "components/videoPlayer/subtitles/Subtitle.h"

#include "components/videoPlayer/Tools/XMLTools.h"
#include "Utilities/XMLTools.h"

#include <QStringList>

namespace components::videoPlayer::subtitles {

namespace {

using iwb::media::videoPlayer::subtitles::TimeObject;

const QString kArrow = QStringLiteral(" --> ");
const QString kTimedTextNamespace = QStringLiteral("http://www.w3.org/2006/10/ttaf1");

// The trimmed lines gathered into blocks: every blank line closes the block before it, even an
// empty one. Blank lines at the end close nothing further, and a last block without a closing
// blank line still counts.
QList<QStringList> blocksOf(const QString &srt)
{
    QList<QStringList> blocks;
    QStringList current;
    qsizetype blankRunAtEnd = 0;
    for (const QString &rawLine : srt.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty()) {
            blocks.append(current);
            current.clear();
            ++blankRunAtEnd;
        } else {
            current.append(line);
            blankRunAtEnd = 0;
        }
    }
    if (!current.isEmpty()) {
        blocks.append(current);
        return blocks;
    }
    // The first blank line of the final run closed the last cue; the others made empty blocks.
    const qsizetype extra = blankRunAtEnd > 0 ? blankRunAtEnd - 1 : 0;
    blocks.resize(blocks.size() - std::min(extra, blocks.size()));
    // A text of blank lines alone holds no cue.
    if (blocks.size() == 1 && blocks.first().isEmpty())
        blocks.clear();
    return blocks;
}

std::optional<Subtitle> cueOf(const QStringList &block)
{
    if (block.size() < 2)
        return std::nullopt;
    const QStringList times = block.at(1).split(kArrow);
    if (times.size() < 2)
        return std::nullopt;
    const auto begin = TimeObject::fromString(times.at(0));
    const auto end = TimeObject::fromString(times.at(1));
    if (!begin || !end)
        return std::nullopt;
    return Subtitle(block.mid(2).join(QLatin1Char('\n')), *begin, *end, Tools::XMLTools::toInt(block.at(0)));
}

// Character data of an XML element: markup characters escaped, unwritable ones replaced. Quotes
// stay as they are, as the caption files have always had them.
QString escaped(const QString &text)
{
    QString result;
    const QString writable = Utilities::XMLTools::writableText(text, QChar(QChar::ReplacementCharacter));
    result.reserve(writable.size());
    for (const QChar character : writable) {
        switch (character.unicode()) {
        case '&': result += QLatin1String("&amp;"); break;
        case '<': result += QLatin1String("&lt;"); break;
        case '>': result += QLatin1String("&gt;"); break;
        default: result += character;
        }
    }
    return result;
}

} // namespace

Subtitle::Subtitle(QString text, const QString &begin, const QString &end, int id)
    : Subtitle(std::move(text), TimeObject::fromString(begin).value_or(TimeObject()),
               TimeObject::fromString(end).value_or(TimeObject()), id)
{
}

Subtitle::Subtitle(QString text, TimeObject begin, TimeObject end, int id)
    : _text(std::move(text)), _begin(begin), _end(end), _id(id)
{
}

std::optional<SubtitleList> Subtitle::fromSRT(const QString &srt)
{
    SubtitleList cues;
    for (const QStringList &block : blocksOf(srt)) {
        const std::optional<Subtitle> cue = cueOf(block);
        if (!cue)
            return std::nullopt;
        cues.append(*cue);
    }
    return cues;
}

std::optional<QString> Subtitle::createXMLfromSRT(const QString &srt, const SubtitleFormat &format)
{
    const std::optional<SubtitleList> cues = fromSRT(srt);
    if (!cues)
        return std::nullopt;
    QString document;
    const auto line = [&document](int tabs, const QString &text) {
        document += QString(tabs, QLatin1Char('\t')) + text + QLatin1Char('\n');
    };
    line(0, QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>)"));
    line(0, QStringLiteral("<tt xml:lang='en' xmlns='%1' xmlns:tts='%1#style'>").arg(kTimedTextNamespace));
    line(1, QStringLiteral("<head>"));
    line(2, QStringLiteral("<styling>"));
    line(3, format.toStyleXMLString());
    line(2, QStringLiteral("</styling>"));
    line(1, QStringLiteral("</head>"));
    line(1, QStringLiteral("<body>"));
    line(2, QStringLiteral(R"(<div xml:id="en" style="1">)"));
    line(0, QString());
    for (const Subtitle &cue : *cues)
        line(3, cue.toXMLString());
    line(0, QString());
    line(2, QStringLiteral("</div>"));
    line(1, QStringLiteral("</body>"));
    line(0, QStringLiteral("</tt>"));
    return document;
}

QString Subtitle::toXMLString() const
{
    return QStringLiteral("<p id='%1' begin='%2' end='%3'>").arg(_id).arg(_begin.toXMLString(), _end.toXMLString())
           + escaped(_text) + QStringLiteral("</p>");
}

} // namespace components::videoPlayer::subtitles
