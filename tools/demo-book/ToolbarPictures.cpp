/*
 * Draws the annotation toolbar's pictures in code and writes them as atlases, followed by a few
 * tones and the languages file. toolbarAssets hands lists of named, sized regions to
 * writeToolbarAtlas, which packs them, has drawPicture paint each one and writes the joined
 * picture with its description. A region's name carries the whole request: its beginning picks the
 * drawing, and later parts give the look, the colour or the dot size. Renaming a region can
 * therefore change how it looks, and the order of the cases in drawPicture matters because some
 * beginnings contain others.
 */
#include "AtlasDescription.h"
#include "AtlasPacker.h"
#include "DemoBookError.h"
#include "DemoBookWriter.h"
#include "NamePicture.h"

#include "ToolbarAssets.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace demobook {

namespace {

const QString kFolder = QStringLiteral("assets/toolbar/");

// Bumped whenever a drawing below changes, so that the pictures are drawn again.
constexpr int kDrawingVersion = 4;

// The alpha byte of the value is ignored, so a plain 0xRRGGBB number gives an opaque colour.
QColor rgb(quint32 value)
{
    return QColor::fromRgb(static_cast<QRgb>(value));
}

// Leaves its pen and brush set on the painter, so a caller that draws more afterwards has to
// choose its own.
void roundedBox(QPainter &painter, const QRectF &area, const QColor &fill, const QColor &edge, double radius)
{
    QPainterPath outline;
    // The pen is 2 wide and centred on the outline. The inset of 1 keeps its outer half inside the
    // area, where the picture's border would otherwise cut it off.
    outline.addRoundedRect(area.adjusted(1, 1, -1, -1), radius, radius);
    painter.setPen(QPen(edge, 2));
    painter.setBrush(fill);
    painter.drawPath(outline);
}

// Writes the text centred in the area, with share as the font's height relative to the area's. A
// 44 high button with share 0.3 starts at 13 pixels, since 13.2 is cut to a whole number. The size
// never goes below 6, so a very long word can still be wider than its area.
void label(QPainter &painter, const QRectF &area, const QString &text, const QColor &colour, double share = 0.42)
{
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(std::max(6, static_cast<int>(area.height() * share)));
    // Long words are shrunk until they fit the width.
    while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > area.width() - 6)
        font.setPixelSize(font.pixelSize() - 1);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(area, Qt::AlignCenter, text);
}

// The word a button shows: its name without the prefix and the look.
QString buttonWord(QString name)
{
    // Both parts go before the lookup, so one entry in the table serves both looks:
    // "button_marker2_active" becomes "marker2" and then "Marker".
    name.remove(QStringLiteral("button_")).remove(QStringLiteral("_active"));
    static const QHash<QString, QString> words{
        {QStringLiteral("custom_page"), QStringLiteral("Pages")}, {QStringLiteral("hide_tools"), QStringLiteral("Hide")},
        {QStringLiteral("marker2"), QStringLiteral("Marker")},     {QStringLiteral("clear"), QStringLiteral("Clear")},
        {QStringLiteral("keyboard"), QStringLiteral("Keys")},     {QStringLiteral("open"), QStringLiteral("Open")},
    };
    if (words.contains(name))
        return words.value(name);
    // Words without an entry show their own name with a capital, such as "Zoom". The name must
    // still have at least one character here.
    name[0] = name[0].toUpper();
    return name;
}

// Only the ending tells the two looks apart: "_active" gives a blue face with white text, any
// other ending a pale face with dark text.
void drawButton(QPainter &painter, const QRectF &area, const QString &name)
{
    const bool active = name.endsWith(QLatin1String("_active"));
    roundedBox(painter, area, active ? rgb(0x3A7BD5) : rgb(0xEDEFF2), active ? rgb(0x1F4E94) : rgb(0x8A8F98), 8);
    label(painter, area, buttonWord(name), active ? Qt::white : rgb(0x22303C), 0.3);
}

// The offsets below are fixed points for a 32 by 32 picture, such as the zoom handle's end at
// 29,29. Another cursor size would need them changed too.
void drawCursor(QPainter &painter, const QRectF &area, const QString &name)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // The drawing tip near the lower left corner, at 2,30 in a 32 by 32 picture. The pencil and
    // marker strokes start from it.
    const QPointF hotSpot = area.topLeft() + QPointF(2, area.height() - 2);
    // This pen is the default for the cases below: the zoom and the hide and show drawings use it
    // as it is, while the others set their own.
    painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    const QString kind = name.mid(QStringLiteral("cursor_").size());
    if (kind == QLatin1String("pencil") || kind.startsWith(QLatin1String("marker"))) {
        painter.setPen(QPen(kind == QLatin1String("pencil") ? Qt::black : rgb(0xE0B000), kind == QLatin1String("pencil") ? 3 : 7,
                            Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(hotSpot, area.topLeft() + QPointF(area.width() - 4, 4));
    } else if (kind == QLatin1String("eraser")) {
        roundedBox(painter, QRectF(area.topLeft() + QPointF(6, 6), QSizeF(20, 20)), Qt::white, Qt::black, 3);
    } else if (kind.startsWith(QLatin1String("zoom"))) {
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRectF(area.topLeft() + QPointF(4, 4), QSizeF(18, 18)));
        painter.drawLine(area.topLeft() + QPointF(19, 19), area.topLeft() + QPointF(29, 29));
        // The pan variant adds a bar through the middle of the lens, which spans y 4 to 22 and so
        // has its centre at 13.
        if (kind == QLatin1String("zoomPan"))
            painter.drawLine(area.topLeft() + QPointF(9, 13), area.topLeft() + QPointF(17, 13));
    } else if (kind == QLatin1String("hide") || kind == QLatin1String("show")) {
        painter.setBrush(kind == QLatin1String("hide") ? rgb(0x555555) : Qt::white);
        painter.drawRect(QRectF(area.topLeft() + QPointF(4, 6), QSizeF(24, 20)));
    } else {
        // The cursors left over are single letters: "T" for text and "@" for any other kind, such
        // as the url cursor.
        label(painter, area, kind == QLatin1String("text") ? QStringLiteral("T") : QStringLiteral("@"), Qt::black, 0.8);
    }
}

void drawSwatch(QPainter &painter, const QRectF &area, const QString &name)
{
    // This name has no colour part to read, so it is drawn as a white box with a red diagonal and
    // returns early.
    if (name == QLatin1String("transparent")) {
        roundedBox(painter, area, Qt::white, rgb(0x8A8F98), 6);
        painter.setPen(QPen(Qt::red, 3));
        painter.drawLine(area.bottomLeft() + QPointF(5, -5), area.topRight() + QPointF(-5, 5));
        return;
    }
    // The third part of the name is the fill in hexadecimal: "colour_1_FF0000" gives FF0000, which
    // is red. A part that is not a hexadecimal number reads as 0 and gives black.
    roundedBox(painter, area, rgb(name.section(u'_', 2, 2).toUInt(nullptr, 16)), rgb(0x444444), 6);
}

void drawWeight(QPainter &painter, const QRectF &area, const QString &name)
{
    roundedBox(painter, area, Qt::white, rgb(0x8A8F98), 6);
    // The third part of the name is the dot's diameter in pixels, so "weight_3_12" draws a dot of
    // radius 6 in the middle of the box.
    const double diameter = name.section(u'_', 2, 2).toDouble();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(area.center(), diameter / 2, diameter / 2);
}

// Each picture by what it is; anything else shows its name.
QImage drawPicture(const QString &name, const QSize &size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is drawn on it.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    // Regions that are a coloured box with a short text. The table is consulted only after the
    // cases above it have failed to match.
    static const QHash<QString, QString> words{
        {QStringLiteral("text_colour"), QStringLiteral("A")},        {QStringLiteral("text_background"), QStringLiteral("Bg")},
        {QStringLiteral("text_attributes"), QStringLiteral("Aa")},   {QStringLiteral("text_bold"), QStringLiteral("B")},
        {QStringLiteral("text_italic"), QStringLiteral("I")},        {QStringLiteral("text_size_decrease"), QStringLiteral("A-")},
        {QStringLiteral("text_size_increase"), QStringLiteral("A+")}, {QStringLiteral("annotation_plus"), QStringLiteral("+")},
        {QStringLiteral("annotation_minus"), QStringLiteral("-")},   {QStringLiteral("annotation_previous"), QStringLiteral("<")},
        {QStringLiteral("annotation_next"), QStringLiteral(">")},    {QStringLiteral("restore_toolbar"), QStringLiteral("Tools")},
        {QStringLiteral("window_exit_button"), QStringLiteral("X")}, {QStringLiteral("window_delete_button"), QStringLiteral("Del")},
        {QStringLiteral("saveLoad_delete"), QStringLiteral("X")},    {QStringLiteral("timer_Start_0"), QStringLiteral("Start")},
        {QStringLiteral("timer_Pause_0"), QStringLiteral("Pause")},  {QStringLiteral("timer_Reset_0"), QStringLiteral("Reset")},
        {QStringLiteral("score_Reset_0"), QStringLiteral("Reset")},
    };
    // Tested before the general "button_" case, which would take these names too and print
    // "Notes_0" on the button. The final digit picks the look: 1 is red, anything else is pale.
    if (name.startsWith(QLatin1String("button_notes_"))) {
        const bool exist = name.endsWith(u'1');
        roundedBox(painter, area, exist ? rgb(0xF4C7C3) : rgb(0xEDEFF2), exist ? rgb(0xC0392B) : rgb(0x8A8F98), 8);
        label(painter, area, QStringLiteral("Notes"), rgb(0x22303C), 0.28);
    } else if (name.startsWith(QLatin1String("button_"))) {
        drawButton(painter, area, name);
    } else if (name.startsWith(QLatin1String("cursor_"))) {
        drawCursor(painter, area, name);
    } else if (name == QLatin1String("background") || name == QLatin1String("colour_and_weight_background")) {
        // This has to come before the swatches: "colour_and_weight_background" also begins with
        // "colour_", and drawSwatch would try to read "weight" as a colour.
        painter.fillRect(area, name == QLatin1String("background") ? rgb(0x2F3A45) : rgb(0x56626E));
        painter.fillRect(QRectF(0, 0, size.width(), 2), rgb(0x9AA5B1));
    } else if (name.startsWith(QLatin1String("colour_")) || name == QLatin1String("transparent")) {
        drawSwatch(painter, area, name);
    } else if (name.startsWith(QLatin1String("weight_"))) {
        drawWeight(painter, area, name);
    } else if (name.contains(QLatin1String("ArrowUp")) || name.contains(QLatin1String("ArrowDown"))) {
        // The tip and the base swap sides with the direction. In a 24 by 30 picture the up arrow
        // has its tip at 12,3 and its base at y 27, from x 3 to 21.
        const bool up = name.contains(QLatin1String("Up"));
        QPainterPath arrow;
        arrow.moveTo(area.center().x(), up ? 3 : size.height() - 3);
        arrow.lineTo(3, up ? size.height() - 3 : 3);
        arrow.lineTo(size.width() - 3, up ? size.height() - 3 : 3);
        arrow.closeSubpath();
        painter.setPen(QPen(rgb(0x1F4E94), 1.5));
        painter.setBrush(rgb(0xEEEEEE));
        painter.drawPath(arrow);
    } else if (name == QLatin1String("tooltip")) {
        // The box fills only the upper part, 34 of 48 pixels for the tooltip in the bar's atlas.
        // The rest stays transparent.
        roundedBox(painter, QRectF(0, 0, size.width(), size.height() * 2 / 3.0 + 2), rgb(0xFFF6C8), rgb(0xB59B3B), 8);
    } else if (name.endsWith(QLatin1String("_BG")) || name.startsWith(QLatin1String("saveLoad_bg"))) {
        roundedBox(painter, area, name.startsWith(QLatin1String("saveLoad")) ? rgb(0x2E5E8C) : rgb(0x24303A), rgb(0x10161C), 12);
    } else if (words.contains(name)) {
        // Red marks the buttons that close or delete; the other words stand on green. The corner
        // radius is a third of the shorter side, so small square buttons look almost round.
        const bool warning = name.contains(QLatin1String("exit")) || name.contains(QLatin1String("delete"));
        roundedBox(painter, area, warning ? rgb(0xC0392B) : rgb(0x3C9A4A), warning ? rgb(0x7A1F16) : rgb(0x24632E),
                   std::min(size.width(), size.height()) / 3.0);
        label(painter, area, words.value(name), Qt::white, 0.5);
    } else if (name == QLatin1String("saveLoad_button") || name.startsWith(QLatin1String("annotation_container"))) {
        roundedBox(painter, area, rgb(0x3C9A4A), rgb(0x24632E), 10);
    } else if (name.startsWith(QLatin1String("keyboard_flag_"))) {
        // Plain dark stripes: the language key writes the layout's white label over its flag.
        const QColor stripes[] = {rgb(0x1F4E94), rgb(0x8A1F2B), rgb(0x1F4E94)};
        // Each stripe is one pixel taller than a third, so that it overlaps the next and rounding
        // leaves no gap. The last one's extra pixel falls outside the picture.
        for (int i = 0; i < 3; ++i)
            painter.fillRect(QRectF(0, size.height() * i / 3.0, size.width(), size.height() / 3.0 + 1), stripes[i]);
    } else if (name == QLatin1String("keyboard_popup_header")) {
        // The language window's header and panel: white titles and list labels stand on it.
        roundedBox(painter, area, rgb(0x2F3A45), rgb(0x1C232A), 6);
    } else if (name.startsWith(QLatin1String("keyboard_normal_")) || name.startsWith(QLatin1String("keyboard_special_"))) {
        // Dark keys, so that their white labels read in every look.
        const bool special = name.startsWith(QLatin1String("keyboard_special_"));
        // The ending adjusts the base colour: "_hover" lightens it by 30 percent, "_down" replaces
        // it with one grey for both kinds of key, and "_up" leaves it alone.
        QColor fill = special ? rgb(0x2E4A66) : rgb(0x3A4652);
        if (name.endsWith(QLatin1String("_hover")))
            fill = fill.lighter(130);
        else if (name.endsWith(QLatin1String("_down")))
            fill = rgb(0x7A8794);
        roundedBox(painter, area, fill, rgb(0x1C232A), std::min(size.width(), size.height()) / 5.0);
    } else if (name.startsWith(QLatin1String("keyboard_"))) {
        // The general keyboard case stays behind the flags, the popup header and the keys, whose
        // names share its beginning. An icon also shows the third part of its name, so
        // "keyboard_icon_shift_pressed" is a dark box that reads "shift".
        const bool dark = name.contains(QLatin1String("down")) || name.contains(QLatin1String("pressed"));
        roundedBox(painter, area, dark ? rgb(0x9AA5B1) : rgb(0xF4F6F8), rgb(0x56626E), std::min(size.width(), size.height()) / 5.0);
        if (name.startsWith(QLatin1String("keyboard_icon_")))
            label(painter, area, name.section(u'_', 2, 2), rgb(0x22303C), 0.35);
    } else {
        // A region name that fits no case above ends up here. The empty picture is dropped and
        // NamePicture supplies the result instead.
        painter.end();
        return NamePicture::draw(name, size);
    }
    return picture;
}

// Writes one atlas as a picture and a description that share a base name. The recipe and the
// drawing both come from the same layout, so they agree on where each region lies.
void writeToolbarAtlas(DemoBookWriter &writer, const QString &name, const QList<AtlasRegion> &regions)
{
    const AtlasLayout layout = AtlasPacker::pack(regions);
    // Lists the drawing version, then each region with its place: a 44 by 44 button_mouse at 0,0
    // adds " button_mouse@0,0,44x44". A new name, size or position changes this text by itself. A
    // new colour or shape does not, which is why the version is part of it.
    QString recipe = QStringLiteral("toolbar atlas v%1").arg(kDrawingVersion);
    for (const PlacedRegion &region : layout.regions)
        recipe += QStringLiteral(" %1@%2,%3,%4x%5")
                      .arg(region.name)
                      .arg(region.rect.x())
                      .arg(region.rect.y())
                      .arg(region.rect.width())
                      .arg(region.rect.height());
    // The layout is captured by value, so the function does not depend on this call's local
    // variable. Each region is painted in a picture of its own and then copied in, so a drawing
    // that runs over its edge is cut off there and cannot reach its neighbour.
    const std::function<QImage()> draw = [layout] {
        QImage picture(layout.pictureSize, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        for (const PlacedRegion &region : layout.regions)
            painter.drawImage(region.rect.topLeft(), drawPicture(region.name, region.rect.size()));
        return picture;
    };
    writer.writePicture(kFolder + name + QStringLiteral(".png"), recipe, draw);
    // The description names its picture without a folder, since the two files lie side by side.
    writer.writeText(kFolder + name + QStringLiteral(".xml"), AtlasDescription::text(name + QStringLiteral(".png"), layout));
    // The cursors are also read as one plain picture, which the facade cuts itself.
    if (name == QLatin1String("cursors_atlas"))
        writer.writePicture(kFolder + QStringLiteral("cursors_atlas_bmp.png"), recipe, draw);
}

// Gives every name the same size and keeps the order of the names.
QList<AtlasRegion> sized(const QStringList &names, const QSize &size)
{
    QList<AtlasRegion> regions;
    for (const QString &name : names)
        regions.append({name, size});
    return regions;
}

// Gives 21 buttons in two looks each, plus the two notes buttons, 44 regions in all. A new name
// here needs no drawing code: buttonWord makes its label, and an entry in its table is needed only
// if the capitalised name does not suit.
QList<AtlasRegion> buttonRegions()
{
    QList<AtlasRegion> regions;
    for (const char *name : {"mouse", "pencil", "marker", "marker2", "eraser", "clear", "zoom", "hide", "show", "undo", "redo",
                             "text", "custom_page", "url", "save", "open", "print", "timer", "score", "keyboard",
                             "hide_tools"}) {
        const QString base = QStringLiteral("button_") + QLatin1String(name);
        regions.append({base, QSize(44, 44)});
        regions.append({base + QStringLiteral("_active"), QSize(44, 44)});
    }
    // The notes button has numbered states instead of a plain and an active look, so it stays out
    // of the loop.
    regions.append({QStringLiteral("button_notes_0"), QSize(44, 44)});
    regions.append({QStringLiteral("button_notes_1"), QSize(44, 44)});
    return regions;
}

// The names have to match the cases in drawPicture exactly, capitals included: "timer_BG" is
// recognised by its ending and "saveLoad_bg" by its beginning.
QList<AtlasRegion> barRegions()
{
    QList<AtlasRegion> regions{
        {QStringLiteral("background"), QSize(1024, 56)},
        {QStringLiteral("colour_and_weight_background"), QSize(1024, 48)},
        {QStringLiteral("tooltip"), QSize(120, 48)},
        {QStringLiteral("restore_toolbar"), QSize(96, 28)},
        {QStringLiteral("window_delete_button"), QSize(40, 40)},
        {QStringLiteral("window_exit_button"), QSize(40, 40)},
        {QStringLiteral("annotation_container_high"), QSize(110, 40)},
        {QStringLiteral("annotation_container_low"), QSize(176, 44)},
        {QStringLiteral("saveLoad_bg"), QSize(320, 360)},
        {QStringLiteral("saveLoad_bg_confirm"), QSize(445, 190)},
        {QStringLiteral("saveLoad_button"), QSize(104, 42)},
        {QStringLiteral("saveLoad_delete"), QSize(28, 28)},
        {QStringLiteral("timer_BG"), QSize(216, 113)},
        {QStringLiteral("score_BG"), QSize(216, 113)},
    };
    regions += sized({QStringLiteral("annotation_plus"), QStringLiteral("annotation_minus"),
                      QStringLiteral("annotation_previous"), QStringLiteral("annotation_next")},
                     QSize(36, 36));
    // The last number is the diameter that drawWeight reads, from 4 up to 20 pixels, which leaves
    // a margin inside the 36 pixel box.
    regions += sized({QStringLiteral("weight_1_4"), QStringLiteral("weight_2_8"), QStringLiteral("weight_3_12"),
                      QStringLiteral("weight_4_16"), QStringLiteral("weight_5_20")},
                     QSize(36, 36));
    // The hexadecimal part is both the end of the region's name and the colour that drawSwatch
    // fills in, so changing a colour also renames its region.
    for (const char *colour : {"1_FF0000", "2_23974F", "3_00FF00", "4_325294", "5_3AACE2", "6_8000FF", "7_FF33CC",
                               "8_F9ED41", "9_B25B40", "10_FF9900", "11_FFFFFF", "12_292929"})
        regions.append({QStringLiteral("colour_") + QLatin1String(colour), QSize(36, 36)});
    regions += sized({QStringLiteral("transparent"), QStringLiteral("text_colour"), QStringLiteral("text_background"),
                      QStringLiteral("text_attributes"), QStringLiteral("text_bold"), QStringLiteral("text_italic"),
                      QStringLiteral("text_size_decrease"), QStringLiteral("text_size_increase")},
                     QSize(36, 36));
    regions += sized({QStringLiteral("timer_Start_0"), QStringLiteral("timer_Pause_0"), QStringLiteral("timer_Reset_0"),
                      QStringLiteral("score_Reset_0")},
                     QSize(62, 26));
    regions += sized({QStringLiteral("timer_ArrowUp_0"), QStringLiteral("timer_ArrowDown_0"),
                      QStringLiteral("score_ArrowUp_0"), QStringLiteral("score_ArrowDown_0")},
                     QSize(24, 30));
    return regions;
}

// These names share the "keyboard_" beginning, and the part after it selects the drawing: key,
// icon, flag, popup header or plain box.
QList<AtlasRegion> keyboardRegions()
{
    QList<AtlasRegion> regions{
        {QStringLiteral("keyboard_background"), QSize(96, 64)},   {QStringLiteral("keyboard_previewText"), QSize(48, 24)},
        {QStringLiteral("keyboard_slider_track"), QSize(120, 8)}, {QStringLiteral("keyboard_slider_thumb"), QSize(20, 20)},
        {QStringLiteral("keyboard_popup_header"), QSize(200, 40)}, {QStringLiteral("keyboard_popup_exitBtn"), QSize(32, 32)},
    };
    regions += sized({QStringLiteral("keyboard_normal_up"), QStringLiteral("keyboard_normal_down"),
                      QStringLiteral("keyboard_normal_hover"), QStringLiteral("keyboard_special_up"),
                      QStringLiteral("keyboard_special_down"), QStringLiteral("keyboard_special_hover")},
                     QSize(44, 44));
    // The third part of each name is the text on the icon, shrunk to fit 24 pixels, so the normal
    // and the pressed shift differ only in their box colour.
    regions += sized({QStringLiteral("keyboard_icon_alpha"), QStringLiteral("keyboard_icon_scale"),
                      QStringLiteral("keyboard_icon_backspace_normal"), QStringLiteral("keyboard_icon_tab_normal"),
                      QStringLiteral("keyboard_icon_shift_normal"), QStringLiteral("keyboard_icon_shift_pressed")},
                     QSize(24, 24));
    // Both flags get the same stripes; only their region names differ.
    regions += sized({QStringLiteral("keyboard_flag_en-uk"), QStringLiteral("keyboard_flag_en-us")}, QSize(40, 28));
    return regions;
}

} // namespace

// The annotation toolbar's pictures and sounds, the same set the program carries inside it,
// for a start that loads them from the book's folder.
void toolbarAssets(DemoBookWriter &writer)
{
    writeToolbarAtlas(writer, QStringLiteral("toolBar_buttons"), buttonRegions());
    writeToolbarAtlas(writer, QStringLiteral("toolBar_atlas"), barRegions());
    QList<AtlasRegion> cursors;
    // These are the kinds that drawCursor tells apart once it has cut off "cursor_".
    for (const char *name : {"pencil", "marker", "marker2", "eraser", "zoom", "zoomPan", "hide", "show", "text", "url"})
        cursors.append({QStringLiteral("cursor_") + QLatin1String(name), QSize(32, 32)});
    // writeToolbarAtlas compares against this exact name to write the extra plain picture.
    writeToolbarAtlas(writer, QStringLiteral("cursors_atlas"), cursors);
    writeToolbarAtlas(writer, QStringLiteral("keyboard_atlas"), keyboardRegions());

    // The values are seconds, start pitch, end pitch and wave. This tone rises from 660 to 990 Hz,
    // the ring below falls from 880 to 660, and the two ticks hold one pitch.
    writer.writeTone(kFolder + QStringLiteral("audio_SaveExists.mp3"), Tone{0.35, 660, 990, Tone::Wave::Sine});
    writer.writeTone(kFolder + QStringLiteral("timer_sec.mp3"), Tone{0.08, 1200, 1200, Tone::Wave::Sine});
    writer.writeTone(kFolder + QStringLiteral("timer_min.mp3"), Tone{0.25, 700, 700, Tone::Wave::Triangle});
    writer.writeTone(kFolder + QStringLiteral("timer_ring.mp3"), Tone{1.5, 880, 660, Tone::Wave::Square});

    // The program's own languages file, as it is built in.
    const ToolbarAssets builtIn;
    // A path that begins with ":/" is read from the resources compiled into the program, not from
    // the disk.
    QFile languages(QStringLiteral(":/toolbar/languages.xml"));
    // Failure ends the whole function with an exception. The atlases and tones above have been
    // handed to the writer by then.
    if (!languages.open(QIODevice::ReadOnly))
        throw DemoBookError(QStringLiteral("the toolbar's languages file is not built into the program"));
    writer.writeText(kFolder + QStringLiteral("languages.xml"), QString::fromUtf8(languages.readAll()));
}

} // namespace demobook
