#pragma once

#include "UnitTypes/PageTableHelpers.h"
#include "UnitTypes/Work/WorkPages.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <array>

namespace UnitTypes::Work::Rows {

// Short forms for writing the activity-book tables.

using Colours = std::array<quint32, 8>;

// The two top-bar texts of a page, or none.
struct Info
{
    QString info1;
    QString info2;
    bool set = false;
};
Info activity(int number);
Info noInfo();

// Every colour of the palette, numbers 1 to 8.
QList<int> anyColour();

// `count` points on a grid whose first point is `first` and whose last is `last`: in one row when
// both have the same y, in one column when both have the same x.
QList<QPointF> grid(int count, QPointF first, QPointF last);
// Regions 1 to N at the points of `grid`, region n answering `answers[n-1]`.
QList<ColorItem> regions(const QList<QList<int>> &answers, QPointF first, QPointF last);
// Regions that each take the single colour of `colours`, in order.
QList<ColorItem> regionsColoured(const QList<int> &colours, QPointF first, QPointF last);
// `count` regions that each take any colour.
QList<ColorItem> regionsAnyColour(int count, QPointF first, QPointF last);

// The answer fields of a show-answer page: at x 1054 beyond the page's right edge, y 79 and then
// every 70 points, 33.7 high and as wide as given.
QList<QPointF> answerFieldsXY(int count);
QList<QSizeF> answerFieldsSize(const QList<double> &widths);

// The regions are drawn closer together towards region 1 where they would reach the palette or
// the navigation bar.
ExerciseCase colouring(const Palette &palette, QList<ColorItem> items, PicturePlacement rubrik,
                       PicturePlacement background, bool free = true, double initialObjAlpha = 1);

// Starts and ends at 0.75; every end takes the starts of its entry of `answers`.
ExerciseCase matching(QList<QPointF> starts, QList<QPointF> ends, QList<QPointF> checks, QList<QList<int>> answers,
                      double checkScale, PicturePlacement rubrik, PicturePlacement background);

ExerciseCase circle(QList<CircleObject> objects, PicturePlacement rubrik, PicturePlacement background);

// Pictures with `copies` each at `pictureScale`; slotPlaces and their check buttons at scale 1; slot n
// takes picture `answers[n-1]`; no help, no show pictures, the normal, correct and wrong glows.
ExerciseCase dragAndDrop(QList<QPointF> pictures, int copies, double pictureScale, QList<QPointF> slotPlaces,
                         QList<QPointF> checks, QList<int> answers, PicturePlacement rubrik,
                         PicturePlacement background);

// Answer texts in fields beyond the page, each with its reveal button and picture at scale 1;
// black text of size 20, not bold; no help.
ExerciseCase showAnswer(const QString &font, QStringList answers, QList<double> fieldWidths, QList<QPointF> buttons,
                        QList<QPointF> pictures, PicturePlacement rubrik, PicturePlacement background);

ExerciseCase display(PicturePlacement rubrik, PicturePlacement background);

// With `audioPlayerNotification` the exercise points at the audio player, and a colouring page's
// regions and palette keep clear of the audio bar over the page's foot (the palette moves up).
PageCase page(int part, int obj, const Info &info, ExerciseCase exercise, bool audioPlayerNotification = false);

} // namespace UnitTypes::Work::Rows
