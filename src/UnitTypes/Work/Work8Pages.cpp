/*
 * Supplies the page table of unit 8, built once and then shared. Helpers make the colouring and
 * answer rows, and followPage() fills its settings field by field before wrapping them as an
 * exercise. The karaoke row passes default settings.
 */
#include "UnitTypes/Work/WorkTableHelpers.h"

namespace UnitTypes::Work {

using namespace Rows;
using Tables::on;

namespace {

constexpr Colours palette8A{0xF7F193, 0x21BBEF, 0x33A700, 0xE30013, 0xC6735A, 0xE88C96, 0xD79CC6, 0x0089D1};
// Palette 8A with colours 6 and 7 changed.
constexpr Colours palette8B{0xF7F193, 0x21BBEF, 0x33A700, 0xE30013, 0xC6735A, 0x666666, 0x006600, 0x0089D1};
// Palette 8A with colour 8 changed.
constexpr Colours palette8C{0xF7F193, 0x21BBEF, 0x33A700, 0xE30013, 0xC6735A, 0xE88C96, 0xD79CC6, 0x999999};

ExerciseCase freeColouring(const Colours &colours, QPointF box, const QList<int> &answers, QPointF first = {120, 110},
                           QPointF last = {820, 500})
{
    return colouring(Tables::eightColours(colours, box.x(), box.y()), regionsColoured(answers, first, last),
                     on(432.5, 18), on(4, 64.25));
}

// The places are fixed for up to four answers, and the number of texts decides how many are used.
// Three texts take the first three buttons and pictures and drop {793.7, 393.95} and {566, 298}.
// The widths are not cut to length, so the caller must pass one for each text.
ExerciseCase answers(const QStringList &texts, const QList<double> &widths)
{
    const QList<QPointF> buttons{{199.7, 164.55}, {793.7, 164.55}, {199.7, 393.95}, {793.7, 393.95}};
    const QList<QPointF> pictures{{275, 81}, {536, 94}, {252, 307}, {566, 298}};
    const qsizetype count = texts.size();
    return showAnswer(QStringLiteral("Arial"), texts, widths, buttons.first(count), pictures.first(count), on(435, 8),
                      on(241, 56));
}

// Point 1 counts as reached when the page opens; the pupil taps 2, 3 and 4, each right tap showing
// the next of the three arrows.
PageCase followPage()
{
    // The lists depend on each other: four click places need four sizes and four order numbers,
    // but only three arrows and three arrow percentages, as an arrow belongs to the step between
    // two points. A fifth point would therefore need a fourth arrow.
    FollowSettings follow;
    follow.firstClicked = true;
    follow.helpOn = false;
    follow.clickXY = {{328.95, 82.95}, {528.95, 81.95}, {528.95, 346.95}, {729.95, 82.95}};
    follow.clickSize = QList<QSizeF>(4, QSizeF(160.75, 192.6));
    follow.arrowXY = {{488.95, 170}, {606, 275.95}, {605.95, 276}};
    follow.arrowPercent = Tables::repeated(1, 3);
    follow.correctOrder = {1, 2, 3, 4};
    // The settings are moved into the exercise, so `follow` must not be read after this call.
    return page(2, 1, activity(3), Tables::exercise(std::move(follow), Notification::None, on(388, 18), on(127, 82.1)),
                true);
}

UnitPages build()
{
    const QString crayon = QStringLiteral("a crayon");
    const QString scissors = QStringLiteral("scissors");
    const QString book = QStringLiteral("a book");
    UnitPages unit{8, {}};
    unit.cases = {
        page(1, 1, activity(1), answers({crayon, scissors, book, QStringLiteral("a desk")}, {131, 111, 215.05, 215.05})),
        page(1, 2, activity(2),
             freeColouring(palette8A, {945, 41}, {5, 5, 5, 3, 7, 7, 1, 1}, {120.25, 511.2}, {934, 511.2})),
        page(1, 3, activity(2), freeColouring(palette8B, {945, 98}, {2, 1, 5, 3, 6, 6, 1, 1, 7, 5, 5, 5})),
        followPage(),
        page(2, 2, activity(4), answers({crayon, scissors, book}, {131, 111, 215.05})),
        page(2, 3, activity(4), freeColouring(palette8A, {945, 88.4}, {5, 6, 1})),
        page(3, 1, activity(5), freeColouring(palette8C, {942, 84.55}, {2, 3, 3, 3, 5, 4, 2, 1, 5, 8, 1, 6})),
        // Everything of the karaoke page comes from its folder's data file; it sets no pictures.
        page(3, 2, activity(6), Tables::exercise(KaraokeImageSettings{}), true),
    };
    return unit;
}

} // namespace

const UnitPages &work8Pages()
{
    static const UnitPages pages = build();
    return pages;
}

} // namespace UnitTypes::Work
