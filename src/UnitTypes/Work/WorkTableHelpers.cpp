/*
 * Turns short argument lists into finished rows of the activity-book page tables. One builder per
 * exercise kind fills a settings object, and `page` wraps the resulting exercise into a `PageCase`
 * with its part, object and top-bar texts. Region positions can come from `grid`, by way of
 * `regions` and its two short forms. A colouring page may have its layout adjusted twice:
 * `colouring` fits the regions to the palette and the page's foot, and `page` fits them again once
 * it knows that the audio bar is shown. No state is kept between calls.
 */
#include "UnitTypes/Work/WorkTableHelpers.h"

#include "UnitTypes/PageArea.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace UnitTypes::Work::Rows {

// `activity(3)` gives the texts "Activity book" and "Activity 3", with `set` true.
Info activity(int number)
{
    return {QStringLiteral("Activity book"), QStringLiteral("Activity ") + QString::number(number), true};
}

// `set` stays false, which `page` copies into the row along with the two empty texts.
Info noInfo()
{
    return {};
}

QList<int> anyColour()
{
    return {1, 2, 3, 4, 5, 6, 7, 8};
}

// Fills row by row, from left to right when `last` lies right of `first`. Eight points give
// ceil(sqrt(12)) = 4 columns and 2 rows. A count of zero or less gives an empty list.
QList<QPointF> grid(int count, QPointF first, QPointF last)
{
    QList<QPointF> points;
    if (count <= 0)
        return points;
    int columns = static_cast<int>(std::ceil(std::sqrt(count * 1.5)));
    // Equal y values are tested first, so when `first` and `last` are the same point the layout
    // counts as one row with a step of 0.
    if (first.y() == last.y())
        columns = count;
    else if (first.x() == last.x())
        columns = 1;
    // One point alone would ask for ceil(sqrt(1.5)) = 2 columns; the clamp brings that down to 1.
    columns = std::clamp(columns, 1, count);
    // Rounds up, so that a partly filled last row counts too: 5 points in 3 columns take 2 rows.
    const int rows = (count + columns - 1) / columns;
    // A single column or row has no gap to divide by, so its step is 0 instead of a division by
    // zero.
    const double stepX = columns > 1 ? (last.x() - first.x()) / (columns - 1) : 0;
    const double stepY = rows > 1 ? (last.y() - first.y()) / (rows - 1) : 0;
    for (int index = 0; index < count; ++index)
        points.append({first.x() + (index % columns) * stepX, first.y() + (index / columns) * stepY});
    // A partly filled last row would end short of `last`. With 5 points in 3 columns the fifth
    // falls in the middle column and is moved to the right-hand one. A single point stays at
    // `first`.
    if (count > 1)
        points.last() = last;
    return points;
}

// The grid is asked for exactly as many points as there are answers, so `points.at(index)` stays
// in range. Region numbers start at 1 while the lists start at 0.
QList<ColorItem> regions(const QList<QList<int>> &answers, QPointF first, QPointF last)
{
    const QList<QPointF> points = grid(static_cast<int>(answers.size()), first, last);
    QList<ColorItem> items;
    for (qsizetype index = 0; index < answers.size(); ++index)
        items.append({static_cast<int>(index + 1), points.at(index).x(), points.at(index).y(), 1, answers.at(index)});
    return items;
}

QList<ColorItem> regionsColoured(const QList<int> &colours, QPointF first, QPointF last)
{
    QList<QList<int>> answers;
    for (const int colour : colours)
        answers.append(QList<int>{colour});
    return regions(answers, first, last);
}

QList<ColorItem> regionsAnyColour(int count, QPointF first, QPointF last)
{
    return regions(QList<QList<int>>(count, anyColour()), first, last);
}

QList<QPointF> answerFieldsXY(int count)
{
    QList<QPointF> places;
    for (int index = 0; index < count; ++index)
        places.append({1054, 79.0 + 70 * index});
    return places;
}

// `showAnswer` counts the places by its answers but the sizes by these widths, so both lists need
// the same length for each field to have a place and a size.
QList<QSizeF> answerFieldsSize(const QList<double> &widths)
{
    QList<QSizeF> sizes;
    for (const double width : widths)
        sizes.append({width, 33.7});
    return sizes;
}

namespace {

// The least room a region keeps for its picture, however close it lies to the palette or a bar.
constexpr double SmallestRegion = 40;

// True for an empty list. A region at x 700 needs `right` to be at least 740.
bool fits(const QList<ColorItem> &items, double right, double bottom)
{
    return std::all_of(items.cbegin(), items.cend(), [&](const ColorItem &item) {
        return item.x + SmallestRegion <= right && item.y + SmallestRegion <= bottom;
    });
}

// The regions drawn closer together towards region 1 until each keeps room left of the palette and
// above whatever lies over the page's foot.
QList<ColorItem> keptClear(QList<ColorItem> items, double right, double bottom)
{
    // Region 1 is the fixed point of the shrinking. If it doesn't fit where it stands, no share
    // can help, and the layout is returned as it came.
    if (items.isEmpty() || !fits({items.constFirst()}, right, bottom))
        return items;
    const QPointF anchor(items.constFirst().x, items.constFirst().y);
    // Each share is applied to the positions as first laid out. Working from `items` would
    // multiply the shares of earlier rounds together and shrink the layout too fast.
    const QList<ColorItem> laid = items;
    // Both axes shrink by the same share, which keeps the proportions of the layout. With region 1
    // at x 100, another at x 900 and `right` at 800, the second must come to 760 or less: share
    // 0.84 gives 772, and 0.82 gives 756 and ends the loop. The first round, at share 1, moves
    // nothing.
    for (double share = 1; share > 0 && !fits(items, right, bottom); share -= 0.02)
        for (qsizetype index = 0; index < items.size(); ++index) {
            items[index].x = anchor.x() + (laid.at(index).x - anchor.x()) * share;
            items[index].y = anchor.y() + (laid.at(index).y - anchor.y()) * share;
        }
    return items;
}

// A colouring page under the audio bar: its regions and palette keep clear of the bar.
void keepClearOfAudioBar(ColorClickSettings &settings)
{
    const QRectF &bar = PageArea::AudioBar;
    Palette &palette = settings.palette;
    // The palette moves only when it reaches past the bar's left edge and also comes within the
    // clearance of its top. It moves straight up and stops at y 0.
    if (palette.x + palette.width > bar.left() && palette.y + palette.height > bar.top() - Tables::Clearance)
        palette.y = std::max(0.0, bar.top() - Tables::Clearance - palette.height);
    // The palette's x is unchanged, so the right limit is the one `colouring` used; the lower
    // limit is now the bar's top. It holds for the regions across the whole page width, not just
    // for those over the bar.
    settings.items = keptClear(settings.items, palette.x - Tables::Clearance, bar.top() - Tables::Clearance);
}

} // namespace

ExerciseCase colouring(const Palette &palette, QList<ColorItem> items, PicturePlacement rubrik,
                       PicturePlacement background, bool free, double initialObjAlpha)
{
    ColorClickSettings settings;
    settings.free = free;
    settings.initialObjAlpha = initialObjAlpha;
    settings.items = keptClear(std::move(items), palette.x - Tables::Clearance, PageArea::Height - Tables::Clearance);
    settings.palette = palette;
    return Tables::exercise(std::move(settings), Notification::None, rubrik, background);
}

ExerciseCase matching(QList<QPointF> starts, QList<QPointF> ends, QList<QPointF> checks, QList<QList<int>> answers,
                      double checkScale, PicturePlacement rubrik, PicturePlacement background)
{
    MatchingSettings settings;
    settings.clickBackground = true;
    // The lengths are read before the lists are moved into the settings below, since a moved-from
    // list can't be relied on to keep its length. `dragAndDrop` and `showAnswer` follow the same
    // order.
    settings.startsScale = Tables::repeated(0.75, static_cast<int>(starts.size()));
    settings.endsScale = Tables::repeated(0.75, static_cast<int>(ends.size()));
    settings.checkScale = Tables::repeated(checkScale, static_cast<int>(checks.size()));
    settings.startsXY = std::move(starts);
    settings.endsXY = std::move(ends);
    settings.checkXY = std::move(checks);
    settings.answers = std::move(answers);
    return Tables::exercise(std::move(settings), Notification::None, rubrik, background);
}

ExerciseCase circle(QList<CircleObject> objects, PicturePlacement rubrik, PicturePlacement background)
{
    return Tables::exercise(CircleSettings{std::move(objects)}, Notification::None, rubrik, background);
}

ExerciseCase dragAndDrop(QList<QPointF> pictures, int copies, double pictureScale, QList<QPointF> slotPlaces,
                         QList<QPointF> checks, QList<int> answers, PicturePlacement rubrik,
                         PicturePlacement background)
{
    DragAndDropSettings settings;
    settings.dropPercent = Tables::repeated(pictureScale, static_cast<int>(pictures.size()));
    // Parentheses make one entry per picture, so 3 pictures with 2 copies give {2, 2, 2}. Braces
    // would be read as a list of the two numbers themselves.
    settings.dropTimes = QList<int>(pictures.size(), copies);
    settings.hitPercent = Tables::repeated(1, static_cast<int>(slotPlaces.size()));
    settings.checkPercent = Tables::repeated(1, static_cast<int>(checks.size()));
    settings.dropXY = std::move(pictures);
    settings.hitXY = std::move(slotPlaces);
    settings.checkXY = std::move(checks);
    settings.answers = std::move(answers);
    return Tables::exercise(std::move(settings), Notification::None, rubrik, background);
}

ExerciseCase showAnswer(const QString &font, QStringList answers, QList<double> fieldWidths, QList<QPointF> buttons,
                        QList<QPointF> pictures, PicturePlacement rubrik, PicturePlacement background)
{
    ShowAnswerSettings settings;
    settings.font = font;
    settings.fontSize = 20;
    settings.fontColor = 0x000000;
    settings.fontBold = false;
    // Has to come before `answers` is moved, because the number of fields is taken from it.
    settings.answerXY = answerFieldsXY(static_cast<int>(answers.size()));
    settings.answerSize = answerFieldsSize(fieldWidths);
    settings.answers = std::move(answers);
    settings.buttonPercent = Tables::repeated(1, static_cast<int>(buttons.size()));
    settings.picturesPercent = Tables::repeated(1, static_cast<int>(pictures.size()));
    settings.buttonXY = std::move(buttons);
    settings.picturesXY = std::move(pictures);
    settings.helpOn = false;
    return Tables::exercise(std::move(settings), Notification::None, rubrik, background);
}

ExerciseCase display(PicturePlacement rubrik, PicturePlacement background)
{
    return Tables::exercise(DisplaySettings{}, Notification::None, rubrik, background);
}

PageCase page(int part, int obj, const Info &info, ExerciseCase exercise, bool audioPlayerNotification)
{
    // The builders set no notification, so it is chosen here. `exercise` is the function's own
    // copy, and changing it leaves the caller's untouched.
    if (audioPlayerNotification) {
        exercise.notification = Notification::AudioPlayer;
        // `get_if` gives null for the other exercise kinds, which take the notification and keep
        // their layout.
        if (auto *colour = std::get_if<ColorClickSettings>(&exercise.settings))
            keepClearOfAudioBar(*colour);
    }
    PageCase row;
    row.part = part;
    row.obj = obj;
    row.exercises = {std::move(exercise)};
    row.info1 = info.info1;
    row.info2 = info.info2;
    row.setsInfoTexts = info.set;
    return row;
}

} // namespace UnitTypes::Work::Rows
