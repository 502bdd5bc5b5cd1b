/*
 * Writes the video player's skins: XML movies that place named clips, and the pictures those clips
 * show. videoSkinAssets calls movie once for each kind of skin. While movie lists the controls,
 * buttonFrames and pictureFile write the pictures and return their file names, which MovieWriter
 * records as frames. The pictures are thus written before the movie that names them, and the three
 * movies share them by using the same names. The progressive player's pictures reuse the button
 * drawing but go to a folder of their own.
 */
#include "DemoBookWriter.h"

#include <QPainter>
#include <QPainterPath>
#include <QXmlStreamWriter>

#include <functional>

namespace demobook {

namespace {

// The skins' pictures lie in one folder beside the movies; the movies name them relative to
// themselves.
const QString kSkinFolder = QStringLiteral("assets/videoPlayer/skins/");
const QString kPictures = QStringLiteral("pictures/");
// Lies outside the skin folder; no movie written here names these pictures.
const QString kPlayerPictures = QStringLiteral("assets/videoPlayer/pictures/");

// The controls stand in a bar under the 1024 by 536 video area, as the pages' descriptions place
// the chapter buttons (x 85 and 109, y 543, 25 points square).
constexpr int kBarY = 536;
// The bar runs from y 536 to 582. A button of 36 that starts 5 below its top ends at 577, which
// leaves 5 below it as well.
constexpr int kBarHeight = 46;
constexpr int kButton = 36;
constexpr int kButtonY = kBarY + 5;

// A new icon needs a drawing in drawIcon and a name in iconName, which becomes part of its file
// names.
enum class Icon { Play, Pause, Stop, Exit, Captions, Previous, Next };

// One look of a button: how bright its face is and whether its icon is lit.
struct Look
{
    // Goes into the file names and recipes of the button pictures.
    const char *name;
    QColor face;
    QColor icon;
};

// The order counts: it is the order of the frames in each button clip, and videoSkinAssets picks
// looks from this table by index.
const Look kLooks[] = {
    {"enabled", QColor(0x20, 0x30, 0x40), Qt::white},
    {"over", QColor(0x35, 0x55, 0x75), Qt::white},
    {"down", QColor(0x10, 0x18, 0x20), QColor(0xFF, 0xD0, 0x40)},
    {"disabled", QColor(0x20, 0x30, 0x40, 0x70), QColor(0xFF, 0xFF, 0xFF, 0x60)},
};

// Every offset is a share of the box, so one drawing serves both the 36 and the 25 pixel buttons.
// Only the captions icon looks at struck.
void drawIcon(QPainter &painter, Icon icon, const QRectF &box, const QColor &color, bool struck)
{
    // Most icons are filled shapes without an edge; the cases that draw strokes or text set a pen
    // of their own.
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const double w = box.width();
    const double h = box.height();
    const QPointF c = box.center();
    switch (icon) {
    case Icon::Play: {
        QPainterPath path;
        path.moveTo(c.x() - w * 0.18, c.y() - h * 0.25);
        path.lineTo(c.x() + w * 0.25, c.y());
        path.lineTo(c.x() - w * 0.18, c.y() + h * 0.25);
        path.closeSubpath();
        painter.drawPath(path);
        break;
    }
    case Icon::Pause:
        // The bars run from -0.2 to -0.06 and from 0.06 to 0.2 of the width, so the pair is
        // centred with a gap of 0.12.
        painter.drawRect(QRectF(c.x() - w * 0.2, c.y() - h * 0.25, w * 0.14, h * 0.5));
        painter.drawRect(QRectF(c.x() + w * 0.06, c.y() - h * 0.25, w * 0.14, h * 0.5));
        break;
    case Icon::Stop:
        painter.drawRect(QRectF(c.x() - w * 0.2, c.y() - h * 0.2, w * 0.4, h * 0.4));
        break;
    case Icon::Exit: {
        QPen pen(color, w * 0.12, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(pen);
        painter.drawLine(QPointF(c.x() - w * 0.2, c.y() - h * 0.2), QPointF(c.x() + w * 0.2, c.y() + h * 0.2));
        painter.drawLine(QPointF(c.x() + w * 0.2, c.y() - h * 0.2), QPointF(c.x() - w * 0.2, c.y() + h * 0.2));
        break;
    }
    case Icon::Captions: {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(static_cast<int>(h * 0.4));
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(box, Qt::AlignCenter, QStringLiteral("CC"));
        // The red stroke is drawn after the letters, so it lies over them and marks captions as
        // switched off.
        if (struck) {
            painter.setPen(QPen(QColor(0xE0, 0x40, 0x40), w * 0.08));
            painter.drawLine(QPointF(box.left() + w * 0.2, box.bottom() - h * 0.2),
                             QPointF(box.right() - w * 0.2, box.top() + h * 0.2));
        }
        break;
    }
    case Icon::Previous:
    case Icon::Next: {
        // The two icons are mirror images: dir turns the horizontal offsets round for Previous.
        const double dir = icon == Icon::Next ? 1 : -1;
        QPainterPath path;
        path.moveTo(c.x() - dir * w * 0.15, c.y() - h * 0.25);
        path.lineTo(c.x() + dir * w * 0.15, c.y());
        path.lineTo(c.x() - dir * w * 0.15, c.y() + h * 0.25);
        path.closeSubpath();
        painter.drawPath(path);
        // The bar stands at the triangle's tip. A rectangle starts at its left edge, so Previous
        // moves back by the bar's width: it spans -0.25 to -0.15, and Next spans 0.15 to 0.25.
        painter.drawRect(QRectF(c.x() + dir * w * 0.15 - (dir > 0 ? 0 : w * 0.1), c.y() - h * 0.25, w * 0.1, h * 0.5));
        break;
    }
    }
}

// Paints the face first and the icon over it. The face is inset by one pixel, which leaves its
// smoothed edge room inside the picture.
QImage button(Icon icon, const QSize &size, const Look &look, bool struck = false)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.face);
    const QRectF box(1, 1, size.width() - 2, size.height() - 2);
    painter.drawRoundedRect(box, size.width() * 0.2, size.height() * 0.2);
    drawIcon(painter, icon, box, look.icon, struck);
    return image;
}

// A plain coloured rectangle; a radius of 0 gives square corners.
QImage flat(const QSize &size, const QColor &color, double radius = 0)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), size), radius, radius);
    return image;
}

// Draws only a frame 2 pixels wide. No brush is set, so the middle stays transparent and does not
// hide the border picture in the same place.
QImage outline(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(0x10, 0x20, 0x30), 2));
    painter.drawRect(QRectF(1, 1, size.width() - 2, size.height() - 2));
    return image;
}

const char *iconName(Icon icon)
{
    switch (icon) {
    case Icon::Play: return "play";
    case Icon::Pause: return "pause";
    case Icon::Stop: return "stop";
    case Icon::Exit: return "exit";
    case Icon::Captions: return "captions";
    case Icon::Previous: return "previous";
    case Icon::Next: return "next";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

// Writes a button's four looks (eight for the caption button: on, then off) and returns their
// file names relative to the skin folder.
QStringList buttonFrames(DemoBookWriter &writer, Icon icon, const QSize &size)
{
    QStringList frames;
    // The second round repeats the looks with the icon struck out, so frames 5 to 8 match frames 1
    // to 4. For example, "captions_enabled_36x36.png" comes first and
    // "captions_enabled_off_36x36.png" fifth.
    const int rounds = icon == Icon::Captions ? 2 : 1;
    for (int round = 0; round < rounds; ++round) {
        for (const Look &look : kLooks) {
            const QString name = kPictures + QStringLiteral("%1_%2%3_%4x%5.png")
                                                 .arg(QString::fromLatin1(iconName(icon)), QString::fromLatin1(look.name),
                                                      round == 1 ? QStringLiteral("_off") : QString())
                                                 .arg(size.width())
                                                 .arg(size.height());
            const bool struck = round == 1;
            // The name also serves as the recipe, as it spells out icon, look and size. The
            // function refers to variables of this loop pass, so it must not be kept for a later
            // call.
            writer.writePicture(kSkinFolder + name, name, [&] { return button(icon, size, look, struck); });
            frames << name;
        }
    }
    return frames;
}

// Writes one picture into the skin folder and returns its name without that folder, the form a
// frame's src needs.
QString pictureFile(DemoBookWriter &writer, const QString &name, const std::function<QImage()> &draw)
{
    const QString file = kPictures + name + QStringLiteral(".png");
    writer.writePicture(kSkinFolder + file, name, draw);
    return file;
}

// Builds a movie's XML in memory. The constructor opens the root element and finish closes it, so
// an object makes one movie and finish is the last call.
class MovieWriter
{
public:
    MovieWriter() : _xml(&_text)
    {
        _xml.setAutoFormatting(true);
        _xml.writeStartDocument();
        _xml.writeStartElement(QStringLiteral("movie"));
    }

    // The frames keep the order of the list. An empty list is allowed and gives a clip that has
    // only a place and, if given, an area.
    void clip(const QString &name, QPointF at, const QStringList &frames, QSizeF area = {})
    {
        open(name, at, area);
        for (const QString &frame : frames) {
            _xml.writeEmptyElement(QStringLiteral("frame"));
            _xml.writeAttribute(QStringLiteral("src"), frame);
        }
        _xml.writeEndElement();
    }
    // Clips written from here until close become children of this one, so each open needs its own
    // close.
    void open(const QString &name, QPointF at, QSizeF area = {})
    {
        _xml.writeStartElement(QStringLiteral("clip"));
        place(name, at, area);
    }
    void close() { _xml.writeEndElement(); }
    void text(const QString &name, QPointF at, QSizeF area)
    {
        _xml.writeEmptyElement(QStringLiteral("text"));
        place(name, at, area);
    }
    QString finish()
    {
        _xml.writeEndElement();
        _xml.writeEndDocument();
        return _text;
    }

private:
    // Has to follow directly after the start of an element, because attributes can be added only
    // before any child is written.
    void place(const QString &name, QPointF at, QSizeF area)
    {
        _xml.writeAttribute(QStringLiteral("name"), name);
        _xml.writeAttribute(QStringLiteral("x"), QString::number(at.x()));
        _xml.writeAttribute(QStringLiteral("y"), QString::number(at.y()));
        // A default QSizeF counts as empty, so clips without an area get no width or height.
        if (!area.isEmpty()) {
            _xml.writeAttribute(QStringLiteral("width"), QString::number(area.width()));
            _xml.writeAttribute(QStringLiteral("height"), QString::number(area.height()));
        }
    }

    // Declared before _xml, which writes into it: members are built in this order and destroyed in
    // reverse.
    QString _text;
    QXmlStreamWriter _xml;
};

// Chapters is Plain with the skip area and the chapter buttons added. Companion has only the bar's
// controls, without the video, the exit button or the subtitles.
enum class Movie { Plain, Chapters, Companion };

// The controls of a skin in its bar under the video: play and pause in one place, stop, the two
// chapter buttons' room, the seek bar, the caption button and the volume bar.
QString movie(DemoBookWriter &writer, Movie kind)
{
    const QSize buttonSize(kButton, kButton);
    // The seek bar runs from x 150 to 770, ahead of the caption button at 790 to 826 and the
    // volume bar at 840 to 940. Changing a width means checking the neighbour's place.
    const QSize seekSize(620, 12);
    const QSize volumeSize(100, 14);
    MovieWriter movie;
    if (kind != Movie::Companion)
        movie.clip(QStringLiteral("video_mc"), {0, 0}, {}, QSizeF(1024, kBarY));
    // Under the controls, so that the exit button above it takes its own presses.
    if (kind == Movie::Chapters)
        movie.clip(QStringLiteral("clickSkip_mc"), {0, 0}, {}, QSizeF(1024, kBarY - 110));
    movie.clip(QStringLiteral("border_mc"), {0, kBarY},
               {pictureFile(writer, QStringLiteral("border"), [] { return flat(QSize(1024, kBarHeight), Qt::white); })});
    movie.clip(QStringLiteral("outline_mc"), {0, kBarY},
               {pictureFile(writer, QStringLiteral("outline"), [] { return outline(QSize(1024, kBarHeight)); })});
    // Each kind of movie writes these pictures again under the same names, so a picture that
    // differs between kinds would need a name of its own.
    movie.clip(QStringLiteral("play_mc"), {8, kButtonY}, buttonFrames(writer, Icon::Play, buttonSize));
    movie.clip(QStringLiteral("pause_mc"), {8, kButtonY}, buttonFrames(writer, Icon::Pause, buttonSize));
    movie.clip(QStringLiteral("stop_mc"), {46, kButtonY}, buttonFrames(writer, Icon::Stop, buttonSize));
    if (kind == Movie::Chapters) {
        movie.clip(QStringLiteral("previous_mc"), {85, 543}, buttonFrames(writer, Icon::Previous, QSize(25, 25)));
        movie.clip(QStringLiteral("next_mc"), {109, 543}, buttonFrames(writer, Icon::Next, QSize(25, 25)));
    }
    // The track and its fill share one place and size, with the fill written second. At 12 high
    // and 17 below the bar's top, they are centred on y 559, as is the volume bar.
    movie.open(QStringLiteral("seekBar_mc"), {150, kBarY + 17});
    movie.clip(QStringLiteral("hit"), {0, 0},
               {pictureFile(writer, QStringLiteral("seek_track"), [=] { return flat(seekSize, QColor(0x10, 0x20, 0x30, 0x90), 6); })});
    movie.clip(QStringLiteral("progressMask"), {0, 0},
               {pictureFile(writer, QStringLiteral("seek_fill"), [=] { return flat(seekSize, QColor(0xFF, 0xD0, 0x40)); })});
    movie.close();
    movie.clip(QStringLiteral("captionToggle_mc"), {790, kButtonY}, buttonFrames(writer, Icon::Captions, buttonSize));
    movie.open(QStringLiteral("volumeBar_mc"), {840, kBarY + 16});
    movie.clip(QStringLiteral("hit_mc"), {0, 0},
               {pictureFile(writer, QStringLiteral("volume_track"), [=] { return flat(volumeSize, QColor(0x10, 0x20, 0x30, 0x90), 6); })});
    movie.clip(QStringLiteral("fullness_mask"), {0, 0},
               {pictureFile(writer, QStringLiteral("volume_fill"), [=] { return flat(volumeSize, Qt::white); })});
    movie.close();
    if (kind != Movie::Companion) {
        // Starts at x 983 and ends at 1019, which leaves 5 to the right edge, the same as above
        // it.
        movie.clip(QStringLiteral("exit_mc"), {1024 - kButton - 5, 5}, buttonFrames(writer, Icon::Exit, buttonSize));
        // Covers y 426 to 528: it begins where the skip area ends and stops 8 above the bar.
        movie.text(QStringLiteral("subs"), {0, kBarY - 110}, QSizeF(1024, 102));
    }
    return movie.finish();
}

} // namespace

// The skin movies under "assets/videoPlayer/skins/" (the plain skin, the chapters skin and the
// chapters skin's companion that the progressive player draws), their pictures, and the
// progressive player's own exit and chapter pictures.
void videoSkinAssets(DemoBookWriter &writer)
{
    const QString chapters = QStringLiteral("SkinUnderPlayStopSeekCaptionVolChapters");
    writer.writeText(kSkinFolder + QStringLiteral("SkinUnderPlayStopSeekCaptionVol.xml"), movie(writer, Movie::Plain));
    writer.writeText(kSkinFolder + chapters + QStringLiteral(".xml"), movie(writer, Movie::Chapters));
    writer.writeText(kSkinFolder + chapters + QStringLiteral("_FLV.xml"), movie(writer, Movie::Companion));

    // A red look of its own, kept out of kLooks so that it does not become another frame of every
    // button.
    const Look exitLook{"exit", QColor(0xC0, 0x30, 0x30), Qt::white};
    writer.writePicture(kPlayerPictures + QStringLiteral("exit.png"), QStringLiteral("exit 40"),
                        [&] { return button(Icon::Exit, QSize(40, 40), exitLook); });
    // Up, down, over and disabled, in the order of the picture numbers.
    const int order[] = {0, 2, 1, 3};
    for (int number = 1; number <= 4; ++number) {
        // Number 2 takes order[1], which is 2 and so the "down" look; its files are
        // PrevButton0002.png and NextButton0002.png.
        const Look &look = kLooks[order[number - 1]];
        for (const auto &[prefix, icon] : {std::pair{"PrevButton", Icon::Previous}, std::pair{"NextButton", Icon::Next}}) {
            const QString name = QStringLiteral("%1%2").arg(QString::fromLatin1(prefix)).arg(number, 4, 10, QLatin1Char('0'));
            // The recipe adds the look to the name, as in "PrevButton0002down". icon is copied by
            // an explicit capture because before C++20 a structured binding cannot be captured
            // directly.
            writer.writePicture(kPlayerPictures + name + QStringLiteral(".png"), name + QString::fromLatin1(look.name),
                                [&look, icon = icon] { return button(icon, QSize(25, 25), look); });
        }
    }
}

} // namespace demobook
