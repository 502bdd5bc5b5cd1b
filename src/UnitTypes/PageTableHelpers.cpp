/*
 * Builds the values that page tables share: palettes, card layouts and song records, plus the
 * measurements of how much room a colour region has. The region functions work in two steps, first
 * one cell size for the whole page, then a cut for the single region at the palette and the lower
 * limit of the page.
 */
#include "UnitTypes/PageTableHelpers.h"

#include "UnitTypes/PageArea.h"

#include <algorithm>
#include <cmath>

namespace UnitTypes::Tables {

Palette eightColours(const std::array<quint32, 8> &codes, double x, double y)
{
    // The swatch gaps are not even; they follow the panel's artwork.
    static constexpr std::array<double, 8> swatchY{12.95, 67.95, 122.95, 176.95, 231.95, 286.95, 341.45, 395.65};
    Palette palette;
    palette.x = x;
    palette.y = y;
    // Both arrays have eight entries by type, so one index serves both. Only y and colour vary;
    // the swatches' x and size stay at the Palette defaults.
    for (std::size_t index = 0; index < codes.size(); ++index)
        palette.swatches.append({swatchY.at(index), codes.at(index)});
    return palette;
}

// Compares every pair and keeps the smallest gaps. Regions at (100, 100), (180, 100) and (100,
// 190) give a cell of 80 by 90. An empty list or a single region gives `largest` both ways.
QSizeF regionCell(const QList<ColorItem> &items, double largest)
{
    double across = largest;
    double down = largest;
    for (const ColorItem &item : items) {
        for (const ColorItem &other : items) {
            if (&other == &item)
                continue;
            const double dx = std::abs(other.x - item.x);
            const double dy = std::abs(other.y - item.y);
            // Without this skip, two regions on the same place would shrink the cell's width to
            // almost nothing.
            if (dx < SamePlace && dy < SamePlace)
                continue;
            // A region in another row limits the height however far to the side it stands.
            if (dy < SamePlace)
                across = std::min(across, dx);
            else
                down = std::min(down, dy);
        }
    }
    return {across, down};
}

QSizeF regionRoom(const ColorClickSettings &settings, const ColorItem &item)
{
    QSizeF room = regionCell(settings.items);
    // Only a region left of the palette is cut: at x 800 with the palette at 900, 900 - 6 - 800
    // leaves at most 94. Others keep the full cell width.
    if (item.x < settings.palette.x)
        room.setWidth(std::min(room.width(), settings.palette.x - Clearance - item.x));
    room.setHeight(std::min(room.height(), PageArea::Height - Clearance - item.y));
    return room;
}

QList<Flashcard> flashcards(const QList<int> &ids, const QList<QPointF> &centres, double scale)
{
    QList<Flashcard> cards;
    // The shorter list sets the number of cards; surplus ids or centres are ignored.
    for (qsizetype index = 0; index < ids.size() && index < centres.size(); ++index) {
        const QPointF centre = centres.at(index);
        cards.append({ids.at(index), centre.x(), centre.y(), scale, {QString::number(index + 1)}});
    }
    return cards;
}

QList<QPointF> twoRowsOfThree()
{
    return {{170, 155}, {511, 155}, {851, 155}, {170, 421}, {510, 421}, {851, 421}};
}

TextBox songLine(const char *text, double x, double y, double width, double height, const QString &font,
                 double size)
{
    return {QString::fromUtf8(text), x, y, width, height, font, size, 0x000000, false, QStringLiteral("left"),
            QStringLiteral("center")};
}

TextBox highlight(const QString &font, double size)
{
    return {{}, 0, 0, 0, 0, font, size, 0x0000FF, false, QStringLiteral("left"), QStringLiteral("center")};
}

KaraokeSettings unitSongSettings(const QList<SongLine> &lines, QList<QList<Window>> times)
{
    KaraokeSettings song;
    song.constructorFont = UnitSongFont;
    song.afterFormat = highlight(UnitSongFont, 24);
    for (const SongLine &line : lines)
        song.lines.append(songLine(line.text, line.x, line.y, line.width, 34, UnitSongFont, 24));
    // The windows are matched to the lines by position, so the caller has to pass them in line
    // order.
    song.times = std::move(times);
    return song;
}

} // namespace UnitTypes::Tables
