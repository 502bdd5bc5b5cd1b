#pragma once

#include "UnitTypes/PageCase.h"

#include <QList>
#include <QSizeF>

#include <array>

namespace UnitTypes::Tables {

// Short forms for writing the page tables.

inline PicturePlacement on(double x, double y, double percent = 1)
{
    return {true, x, y, percent};
}

inline PicturePlacement off()
{
    return {};
}

inline QList<double> repeated(double value, int count)
{
    return QList<double>(count, value);
}

// The common palette panel (63 by 456.35) with eight swatches, ids 1 to 8 in order.
Palette eightColours(const std::array<quint32, 8> &codes, double x = 0, double y = 0);

// The room each colour region of a page has: the smallest gap to a neighbour in the same row and
// to one in another row, at most `largest`. Regions closer than `SamePlace` share a place.
inline constexpr double SamePlace = 8;
QSizeF regionCell(const QList<ColorItem> &items, double largest = 120);
// The room of one region: its cell, cut where it would reach the palette to its right or the
// navigation bar, with `Clearance` to spare. The demo book draws the region inside it.
inline constexpr double Clearance = 6;
QSizeF regionRoom(const ColorClickSettings &settings, const ColorItem &item);

// Cards with the given ids at the given centres, all of one scale, card k with the one sound
// "k" (numbered from 1 in card order).
QList<Flashcard> flashcards(const QList<int> &ids, const QList<QPointF> &centres, double scale);

// The six-card layout of two rows of three (the fifth card one point left of its column).
QList<QPointF> twoRowsOfThree();

// A line of a karaoke song: black, not bold, left-aligned, centred in its height.
TextBox songLine(const char *text, double x, double y, double width, double height, const QString &font,
                 double size);
// The highlight of a song's lines: their font and size in 0x0000FF, not bold, left, centre.
TextBox highlight(const QString &font, double size);

// The unit songs: lines 34 points high in UnitSongFont at 24 points, lit in the same face, with
// one list of windows per line.
inline const QString UnitSongFont = QStringLiteral("Myriad Pro");
struct SongLine
{
    const char *text;
    double x;
    double y;
    double width;
};
KaraokeSettings unitSongSettings(const QList<SongLine> &lines, QList<QList<Window>> times);

// An exercise of a record with its notification and pictures.
inline ExerciseCase exercise(ExerciseSettings settings, Notification notification = Notification::None,
                             PicturePlacement rubrik = off(), PicturePlacement background = off(),
                             bool forceBravo = false)
{
    return {std::move(settings), notification, rubrik, background, forceBravo};
}

inline ExerciseCase game(ExerciseSettings settings)
{
    return {std::move(settings), Notification::None, off(), off(), false};
}

} // namespace UnitTypes::Tables
