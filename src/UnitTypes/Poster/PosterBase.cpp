/*
 * Holds the six poster pages as data and builds the one asked for. Each poster is a single free
 * colouring exercise made by the poster helper from a background position, a list of items, a
 * starting alpha and a palette. A derived class passes its number to build, which gives the
 * matching case to PageBuilder and then initialises the base class.
 */
#include "UnitTypes/Poster/PosterBase.h"

#include "UnitTypes/PageBuilder.h"
#include "UnitTypes/PageTableHelpers.h"

namespace UnitTypes::Poster {

namespace {

using namespace Tables;

const std::array<quint32, 8> FirstColours{0xF7F193, 0x70C8E6, 0xA1CD48, 0xF4A245,
                                          0xC6735A, 0xEF7CB0, 0x8F58A3, 0x3A98D4};
const std::array<quint32, 8> GreyColours{0xF3C225, 0x21BBEF, 0x33A700, 0xE30013,
                                         0xC6735A, 0xE88C96, 0xBE85B9, 0x999999};
const std::array<quint32, 8> OrangeColours{0xF7F193, 0x21BBEF, 0x33A700, 0xE30013,
                                           0xFF6600, 0xE88C96, 0xD79CC6, 0x0089D1};
const std::array<quint32, 8> BrightColours{0xE6428A, 0x488DC2, 0xEC78A9, 0x9D70AE,
                                           0xD06515, 0xFFFF00, 0xE63232, 0x00CC33};

// Works on a copy, so the shared palette stays as it is. The id counts from 1 to 8; any other
// value makes at throw.
std::array<quint32, 8> with(std::array<quint32, 8> codes, int id, quint32 code)
{
    codes.at(id - 1) = code;
    return codes;
}

// One colouring page in free mode: any colour colours an item; the answers only choose the colour
// that show-all paints.
UnitPages poster(int number, PicturePlacement background, QList<ColorItem> items, double initialAlpha,
                 const Palette &palette)
{
    // The off() argument is the rubrik's place, so posters have a background but no rubrik.
    ColorClickSettings colour;
    colour.free = true;
    colour.initialObjAlpha = initialAlpha;
    colour.items = std::move(items);
    colour.palette = palette;
    return {number, {{1, 1, {exercise(colour, Notification::None, off(), background)}, {}, {}, false}}};
}

} // namespace

const PageRules &PosterBase::rules()
{
    static const PageRules posterRules{PageRules::Choice::Object, QStringLiteral("Poster "), QStringLiteral("Poster "),
                                       std::nullopt, 1};
    return posterRules;
}

// Numbers count from 1 and list positions from 0, so poster 4 is posters.at(3). Rows must stay in
// poster order. The table is built once, on the first call, and the returned reference stays
// valid.
const UnitPages &PosterBase::pages(int number)
{
    static const QList<UnitPages> posters{
        poster(1, on(261, 19),
               {{1, 261, 52, 1, {6}}, {2, 330.5, 140, 1, {7}}, {3, 402, 260.3, 1, {7}}, {4, 300, 402, 1, {1}}}, 1,
               eightColours(FirstColours, 949, 101.7)),
        poster(2, on(275.5, 15.25),
               {{1, 275.5, 15.55, 0.9999847412109375, {8}}, {2, 350, 180, 1, {3}}, {3, 420.4, 330, 1, {3}}}, 1,
               eightColours(FirstColours, 949, 101.7)),
        poster(3, on(277, 31),
               {{1, 277, 40, 1, {7}}, {2, 340, 150, 1, {1}}, {3, 400.5, 260, 1, {1}}, {4, 460, 380, 1, {1}}}, 1,
               eightColours(GreyColours, 942, 84.55)),
        poster(4, on(277, 31),
               {{1, 277, 40, 1, {7}},
                {2, 320, 130, 1, {3}},
                {3, 380, 220, 1, {3}},
                {4, 430, 320, 1, {3}},
                {5, 486.55, 480, 1, {3}}},
               1, eightColours(with(with(GreyColours, 3, 0x68BDA0), 7, 0x7B75B5), 942, 84.55)),
        poster(5, on(255.5, 33.5),
               {{1, 270, 60, 1, {2}}, {2, 340, 160, 1, {2}}, {3, 400, 270, 1, {5}}, {4, 450, 390, 1, {2}}}, 0,
               eightColours(OrangeColours, 828, 83)),
        poster(6, on(277, 12.95), {{1, 371.05, 133.15, 1, {6}}}, 0, eightColours(BrightColours, 861, 69)),
    };
    // Static as well, because an unknown number returns a reference to it.
    static const UnitPages none;
    return number >= 1 && number <= posters.size() ? posters.at(number - 1) : none;
}

void PosterBase::initPosterBase(bool hasWordlist, bool hasBravo)
{
    initUnitTypeBase(hasWordlist, hasBravo);
}

void PosterBase::build(int poster)
{
    // Runs in the derived class's constructor. The exercises come first and the base class is
    // initialised after them, with the defaults of no word list and with bravo.
    PageBuilder::build(*this, rules(), pages(poster));
    initPosterBase();
}

} // namespace UnitTypes::Poster
