/*
 * Looks up the home screen's part and object numbers in a fixed table and fills the page with the
 * one or two exercises that the matching entry calls for. The constructor drives this: it finds
 * the entry, passes it to build, then sets the navigation texts, the base class and the name.
 * build takes its positions, answers and colours from static functions that depend on nothing but
 * the kind, so any other caller gets the same values as the page.
 */
#include "UnitTypes/PictureSamplerPage2.h"

#include "Main.h"
#include "exercises/Color/ColorClickExercise.h"
#include "exercises/FlashcardsExercise/FlashcardsExercise.h"
#include "exercises/Follow/FollowExercise.h"
#include "screens/HomeContainer.h"

#include "platform/console/ClassRegistry.h"
#include "platform/console/Console.h"

namespace UnitTypes {

namespace {

using exercises::Color::ColorItemParams;
using exercises::Color::ColorPanelParams;
using exercises::Color::ColorSwatchParams;

// The book's usual palette: eight swatches in a column at the right edge of the page.
const QList<quint32> EightColors{0xE30013, 0xF39200, 0xFFDD00, 0x6DB31A, 0x0072BC, 0x7B2F8E, 0x8B5A2B, 0xF5A3C7};
// Paired by index with EightColors, so the two lists must keep the same length. Both are filled
// during static initialisation, so no static initialiser in another file may call colorSwatches.
const QList<double> SwatchYs{12.95, 67.95, 122.95, 176.95, 231.95, 286.95, 341.45, 395.65};

// Colour numbers start at 1: a count of 5 gives 1, 2, 3, 4, 5, and a count of 0 gives an empty
// list.
QList<int> everyColor(int count)
{
    QList<int> all;
    for (int number = 1; number <= count; ++number)
        all.append(number);
    return all;
}

// The positions are set even when a flag is false; only the flags say whether a picture is
// expected.
void setPictures(exercises::ExerciseBase &exercise, bool rubrik, bool background, QPointF backgroundAt = {})
{
    exercise.setRubrikExists(rubrik);
    exercise.setRubrikX(40);
    exercise.setRubrikY(8);
    exercise.setRubrikPercent(1);
    exercise.setBackgroundExists(background);
    exercise.setBackgroundX(backgroundAt.x());
    exercise.setBackgroundY(backgroundAt.y());
    exercise.setBackgroundPercent(1);
}

} // namespace

// Each pair of part and object may occur only once, because the constructor's search keeps the
// last match. The table is static, so a pointer to one of its entries stays valid.
const QList<PictureSamplerPage2::Sample> &PictureSamplerPage2::samples()
{
    static const QList<Sample> table{
        {1, 1, Kind::ColorFree},  {1, 2, Kind::ColorRightColor}, {2, 1, Kind::Circle},
        {2, 2, Kind::Follow},     {2, 3, Kind::ColorBadInput},   {3, 1, Kind::Flashcards},
        {3, 2, Kind::ColorAndCircle},
    };
    return table;
}

// Gives an empty list for the kinds without colouring. The house is built anew on each call, so
// filling in its answers changes no shared data.
QList<PictureSamplerPage2::ColorRegion> PictureSamplerPage2::colorRegions(Kind kind)
{
    // A house with a window in the wall's hole, a roof, a sun and a tree whose crown is a ring.
    QList<ColorRegion> house{
        {{1, 150, 300, 1, {}}, {300, 220}, Shape::Frame},
        {{2, 250, 370, 1, {}}, {100, 80}, Shape::Rectangle},
        {{3, 130, 150, 1, {}}, {340, 150}, Shape::Triangle},
        {{4, 640, 60, 1, {}}, {120, 120}, Shape::Disc},
        {{5, 560, 230, 1, {}}, {180, 180}, Shape::Ring},
        {{6, 630, 400, 1, {}}, {40, 120}, Shape::Rectangle},
    };
    switch (kind) {
    case Kind::ColorFree:
        for (ColorRegion &region : house)
            region.item.answer = everyColor(8);
        return house;
    case Kind::ColorRightColor: {
        // Blue wall, green window, red roof, yellow sun, green crown, orange trunk.
        const QList<int> answers{5, 4, 1, 3, 4, 2};
        // Answers pair with regions by position, so both lists need six entries. The first region,
        // the wall, gets 5, which is the fifth colour, 0x0072BC.
        for (qsizetype i = 0; i < house.size(); ++i)
            house[i].item.answer = {answers.at(i)};
        return house;
    }
    case Kind::ColorBadInput:
        // Regions whose pictures the (missing) folder cannot give.
        return {{{1, 100, 100, 1, {1}}, {100, 100}, Shape::Disc}, {{2, 300, 100, 1, {2}}, {100, 100}, Shape::Disc}};
    case Kind::ColorAndCircle:
        // The answers stay within the five swatches of this kind; the third region lists all five.
        return {{{1, 40, 120, 1, {3}}, {120, 120}, Shape::Disc},
                {{2, 200, 120, 1, {4}}, {180, 180}, Shape::Ring},
                {{3, 60, 330, 1, everyColor(5)}, {300, 120}, Shape::Frame}};
    default:
        return {};
    }
}

// The last value has to suit the number of swatches: the fifth starts at 231.95 and is 47.5 high,
// so it ends at 279.45, within 290. The eighth ends at 443.15, within 456.35.
ColorPanelParams PictureSamplerPage2::colorPanel(Kind kind)
{
    if (kind == Kind::ColorFree)
        return {949, 101.7, 63, 456.35};
    if (kind == Kind::ColorBadInput)
        return {949, 101.7, 63, 60};
    return {945, 98, 63, 290};
}

QList<ColorSwatchParams> PictureSamplerPage2::colorSwatches(Kind kind)
{
    // Eight is the upper limit, since SwatchYs and EightColors have eight entries. The bad-input
    // kind gets an empty palette although its regions have answers.
    const int count = kind == Kind::ColorFree ? 8 : kind == Kind::ColorBadInput ? 0 : 5;
    QList<ColorSwatchParams> swatches;
    for (int i = 0; i < count; ++i)
        swatches.append({i + 1, 7.5, SwatchYs.at(i), EightColors.at(i), 47.5, 47.5});
    return swatches;
}

// The flag in each object is false for a wrong area and true for a thing to find. The second size
// is the drawn picture's own and need not match the area's proportions.
QList<PictureSamplerPage2::CircleShape> PictureSamplerPage2::circleObjects(Kind kind)
{
    if (kind == Kind::ColorAndCircle)
        return {{{1, 0, 0, 420, 420, false}, {200, 200}},
                {{2, 60, 60, 100, 100, true}, {120, 120}},
                {{3, 240, 220, 110, 90, true}, {120, 120}}};
    // One wrong area over the whole picture first, then the things to find above it.
    return {{{1, 200, 60, 600, 450, false}, {300, 225}},
            {{2, 260, 120, 90, 70, true}, {120, 120}},
            {{3, 520, 200, 110, 110, true}, {120, 120}},
            {{4, 340, 360, 140, 90, true}, {120, 120}}};
}

// On the page of two exercises the circle part moves right of the colouring regions, which end at
// x 380. Its area of 420 then spans 500 to 920, short of the colour panel at 945.
QPointF PictureSamplerPage2::circleOffset(Kind kind)
{
    return kind == Kind::ColorAndCircle ? QPointF(500, 100) : QPointF(0, 0);
}

// The lists go together by index: four points with four sizes, three arrows with three sizes, and
// an order that names each point once.
const PictureSamplerPage2::FollowLayout &PictureSamplerPage2::followLayout()
{
    static const FollowLayout layout{
        {{60, 80}, {300, 300}, {540, 80}, {780, 300}},
        {{160.75, 192.6}, {160.75, 192.6}, {160.75, 192.6}, {160.75, 192.6}},
        {{200, 240}, {440, 240}, {680, 240}},
        {{120, 60}, {120, 60}, {120, 60}},
        {1, 2, 3, 4},
        {12, 12},
    };
    return layout;
}

// Six cards in two rows of three. Number 900 and the sound name silent are the entries without an
// asset; the differing lengths of the sound lists cover cards with one, three and six sounds.
QList<exercises::FlashcardsExercise::FlashcardParams> PictureSamplerPage2::flashcards()
{
    return {
        {7, 170, 155, 0.35, {QStringLiteral("1")}},
        {8, 511, 155, 0.35, {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}},
        {9, 851, 155, 0.35, {QStringLiteral("5")}},
        {10, 170, 421, 0.35,
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
          QStringLiteral("6")}},
        {11, 510, 421, 0.35, {QStringLiteral("silent")}},
        {900, 851, 421, 0.35, {QStringLiteral("6")}},
    };
}

PictureSamplerPage2::PictureSamplerPage2()
{
    const screens::HomeContainer *home = Main::homeContainer;
    // Without a home screen both numbers become 0, which no table entry uses, so the page logs the
    // load error and stays without an exercise.
    const int partNo = home ? home->partNo : 0;
    const int objNo = home ? home->objNo : 0;
    platform::console::Console::line(QualifiedName + QStringLiteral(", part : ") + QString::number(partNo) +
                                     QStringLiteral(", obj : ") + QString::number(objNo));
    const Sample *found = nullptr;
    for (const Sample &sample : samples()) {
        if (sample.partNo == partNo && sample.objNo == objNo)
            found = &sample;
    }
    if (found)
        build(*found);
    else
        platform::console::Console::line(QualifiedName + LoadErrorSuffix);
    setNavibarObjectInfoTexts(QStringLiteral("Part ") + QString::number(partNo),
                              QStringLiteral("Object ") + QString::number(objNo));
    initUnitTypeBase();
    // This name has a double colon before Unit5, so it does not equal QualifiedName, the key used
    // for registration.
    setName(QStringLiteral("UnitTypes.Unit::Unit5"));
}

void PictureSamplerPage2::build(const Sample &sample)
{
    const Kind kind = sample.kind;
    if (kind == Kind::Flashcards) {
        auto *cards = new exercises::FlashcardsExercise::FlashcardsExercise();
        cards->setXY(0, 0);
        for (const auto &card : flashcards())
            cards->addFlashcard(card);
        addChild(cards);
        return;
    }
    if (kind == Kind::Follow) {
        const FollowLayout &layout = followLayout();
        auto *follow = new exercises::Follow::FollowExercise(
            components::NotificationList{{QStringLiteral("audioPlayer")}}, QString());
        follow->setXY(0, 0);
        setPictures(*follow, true, true, layout.backgroundAt);
        follow->setFirstClicked(true);
        follow->setClickMCsXY(layout.points);
        follow->setClickMCsDimensions(layout.pointSizes);
        follow->setArrowMCsXY(layout.arrows);
        // The parentheses matter: they ask for one 1.0 per arrow, here three, while braces would
        // mean a list of two values.
        follow->setArrowMCsPercent(QList<double>(layout.arrows.size(), 1.0));
        follow->setCorrectOrder(layout.order);
        follow->helpOn = false;
        addChild(follow);
        return;
    }
    // Covers the four colouring kinds. ColorAndCircle goes through this block and the next, so its
    // colouring is added before its circle exercise.
    if (kind != Kind::Circle) {
        auto *color = new exercises::Color::ColorClickExercise();
        color->setXY(0, 0);
        setPictures(*color, kind != Kind::ColorAndCircle, kind != Kind::ColorAndCircle);
        color->setFree(kind != Kind::ColorRightColor);
        if (kind == Kind::ColorRightColor)
            color->setInitialObjAlpha(0);
        for (const ColorRegion &region : colorRegions(kind))
            color->addColorItem(region.item);
        color->setColorPalette(colorPanel(kind), colorSwatches(kind));
        color->setForceBravo(kind == Kind::ColorAndCircle);
        addChild(color);
    }
    if (kind == Kind::Circle || kind == Kind::ColorAndCircle) {
        auto *circle = new exercises::Circle::CircleExercise();
        const QPointF offset = circleOffset(kind);
        circle->setXY(offset.x(), offset.y());
        // The background starts where the first, wrong area starts: (200, 60) for Circle, (0, 0)
        // for the shared page. Move the two together.
        setPictures(*circle, kind == Kind::Circle, true, kind == Kind::Circle ? QPointF(200, 60) : QPointF());
        for (const CircleShape &shape : circleObjects(kind))
            circle->addObject(shape.object);
        addChild(circle);
    }
}

void PictureSamplerPage2::registerClass()
{
    // The page reads the part and object while it is constructed, so both must be set before the
    // registry calls this factory.
    platform::console::ClassRegistry<UnitTypeBase>::instance().add(QualifiedName,
                                                                    [] { return new PictureSamplerPage2(); });
}

} // namespace UnitTypes
