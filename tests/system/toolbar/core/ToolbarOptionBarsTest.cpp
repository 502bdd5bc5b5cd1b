/*
 * Drives a running toolbar by pressing its named buttons and stepping the clock by hand, then
 * reads back bar positions, glowing buttons, stored default choices and the calls recorded in
 * _log. A bar rests at y 0 and stands raised at minus OptionBarHeight, so a value between the two
 * means it is still sliding. The raised flags change with the press itself, while the positions
 * need advance() to catch up, so the position checks follow a time step.
 */
#include "toolbar/core/Toolbar.h"

#include "system/toolbar/core/ToolbarBarFixture.h"
#include "toolbar/core/ToolbarGlow.h"

namespace {

using toolbar::core::Toolbar;
using toolbar::core::ToolbarGlow;
using toolbar_bar_fixture::DrawnAssets;

class ToolbarOptionBarsTest : public toolbar_bar_fixture::ToolbarBarTest
{
protected:
    // The option buttons that glow blue now, among the given ones.
    static QStringList glowing(const QStringList &ids)
    {
        // get_if gives null when the button's filter is something other than a glow, so such
        // buttons are skipped. The result keeps the order of ids, which matters because the tests
        // compare whole lists. Each id must name an existing element, since it is dereferenced
        // unchecked.
        QStringList lit;
        for (const QString &id : ids)
            if (const auto *glow = std::get_if<platform::display::GlowFilter>(&element(id)->filter());
                glow && glow->color == QColor(0x0000FF))
                lit.append(id);
        return lit;
    }
    // Both ends are included: numbered("drawWeight", 1, 5) gives drawWeight1 to drawWeight5. A
    // from above to gives an empty list.
    static QStringList numbered(const char *prefix, int from, int to)
    {
        QStringList ids;
        for (int i = from; i <= to; ++i)
            ids.append(QString::fromLatin1(prefix) + QString::number(i));
        return ids;
    }
    static QStringList widths() { return numbered("drawWeight", 1, 5); }
    static QStringList colours() { return numbered("drawColour", 1, 12); }
};

// The pencil's default is empty until the tool is first pressed; that press fills in the presets
// and makes their buttons glow.
TEST_F(ToolbarOptionBarsTest, ThePencilRaisesTheDrawBarWithItsPresetsGlowing)
{
    start();
    EXPECT_TRUE(bar()->defaultPencilWeight.isEmpty());
    press(QStringLiteral("Pencil"));
    EXPECT_TRUE(bar()->drawbarRaised()) << "flagged as the slide starts";
    // Halfway through the slide both bounds are strict, so a bar that jumped straight to its end,
    // or had not moved yet, would fail here.
    advance(250);
    EXPECT_LT(bar()->drawBar()->y(), 0);
    EXPECT_GT(bar()->drawBar()->y(), -DrawnAssets::OptionBarHeight);
    advance(250);
    EXPECT_DOUBLE_EQ(bar()->drawBar()->y(), -DrawnAssets::OptionBarHeight);
    EXPECT_EQ(bar()->defaultPencilWeight, QStringLiteral("drawWeight1"));
    EXPECT_EQ(bar()->defaultPencilColor, QStringLiteral("drawColour12"));
    EXPECT_EQ(glowing(widths()), QStringList({QStringLiteral("drawWeight1")}));
    EXPECT_EQ(glowing(colours()), QStringList({QStringLiteral("drawColour12")}));
    EXPECT_TRUE(bar()->weightGroup()->isVisible());
    EXPECT_TRUE(bar()->coloursGroup()->isVisible());
}

TEST_F(ToolbarOptionBarsTest, EachToolKeepsItsOwnChoicesAndShowsOnlyItsGroups)
{
    start();
    press(QStringLiteral("Pencil"));
    // Longer than the 500 a slide takes, so the bar has come to rest before its buttons are
    // pressed.
    advance(600);
    press(QStringLiteral("drawWeight4"));
    press(QStringLiteral("drawColour2"));
    EXPECT_EQ(glowing(widths()), QStringList({QStringLiteral("drawWeight4")}));

    // The eraser has a width but no colour, so the colour group hides. It glows with its own
    // preset, drawWeight3, although drawWeight4 was just chosen under the pencil.
    press(QStringLiteral("Eraser"));
    EXPECT_DOUBLE_EQ(bar()->drawBar()->y(), -DrawnAssets::OptionBarHeight) << "the bar stays up";
    EXPECT_TRUE(bar()->weightGroup()->isVisible());
    EXPECT_FALSE(bar()->coloursGroup()->isVisible());
    EXPECT_EQ(glowing(widths()), QStringList({QStringLiteral("drawWeight3")}));

    // Marker and Marker3 share one width and colour; Marker2 has a colour of its own only.
    press(QStringLiteral("Marker"));
    press(QStringLiteral("drawWeight5"));
    press(QStringLiteral("Marker3"));
    EXPECT_EQ(glowing(widths()), QStringList({QStringLiteral("drawWeight5")}));
    EXPECT_EQ(glowing(colours()), QStringList({QStringLiteral("drawColour12")}));
    press(QStringLiteral("Marker2"));
    EXPECT_FALSE(bar()->weightGroup()->isVisible());
    EXPECT_TRUE(bar()->coloursGroup()->isVisible());
    press(QStringLiteral("drawColour3"));
    EXPECT_TRUE(consoleContains(QStringLiteral("defaultMarker2Color = drawColour3")));
    EXPECT_EQ(glowing(colours()), QStringList({QStringLiteral("drawColour3")}));

    // Returning to the pencil brings back drawWeight4 and drawColour2, past the choices made since
    // under the eraser and the markers.
    press(QStringLiteral("Pencil"));
    EXPECT_EQ(glowing(widths()), QStringList({QStringLiteral("drawWeight4")}));
    EXPECT_EQ(glowing(colours()), QStringList({QStringLiteral("drawColour2")}));
    EXPECT_EQ(bar()->defaultMarkerWeight, QStringLiteral("drawWeight5"));
    EXPECT_EQ(bar()->defaultMarkerColor, QStringLiteral("drawColour12"));
    EXPECT_EQ(bar()->defaultMarker2Color, QStringLiteral("drawColour3"));
    EXPECT_EQ(bar()->defaultEraserWeight, QStringLiteral("drawWeight3"));
}

// No draw tool has been pressed here, so the select methods are called directly, the bar being
// down. The defaults stay empty and no width or colour lights up.
TEST_F(ToolbarOptionBarsTest, AChoiceUnderAToolWithoutOneStoresNothing)
{
    start();
    bar()->selectDrawWeight(QStringLiteral("drawWeight2"));
    bar()->selectDrawColour(QStringLiteral("drawColour2"));
    EXPECT_TRUE(bar()->defaultPencilWeight.isEmpty());
    EXPECT_TRUE(bar()->defaultMarker2Color.isEmpty());
    EXPECT_TRUE(glowing(widths() + colours()).isEmpty());
}

TEST_F(ToolbarOptionBarsTest, EditingATextBoxRaisesTheFontBarAndItsChoicesReachTheBox)
{
    start();
    press(QStringLiteral("Text"));
    advance(600);
    EXPECT_FALSE(bar()->drawbarRaised());
    EXPECT_FALSE(bar()->fontbarRaised()) << "dragging a new box keeps both bars down";

    // A new box selected: the first in the run gets the presets.
    bar()->selectTool(QStringLiteral("TextEdit"));
    advance(600);
    EXPECT_DOUBLE_EQ(bar()->fontBar()->y(), -DrawnAssets::OptionBarHeight);
    // The order is part of the check: font colour first, then background. The word "apply" in a
    // recorded call marks a choice meant to change the box, as the presets do for a new one.
    EXPECT_EQ(_log->calls, QStringList({QStringLiteral("fontColour fontColour12 apply"),
                                        QStringLiteral("fontBackground fontBackgroundColour0 apply")}));

    // The presets' calls are dropped so that the next comparison sees only the four presses.
    _log->calls.clear();
    press(QStringLiteral("fontColour1"));
    press(QStringLiteral("fontBackgroundColour8"));
    press(QStringLiteral("fontWeightBold"));
    press(QStringLiteral("fontWeightIncrease"));
    EXPECT_EQ(_log->calls,
              QStringList({QStringLiteral("fontColour fontColour1 apply"),
                           QStringLiteral("fontBackground fontBackgroundColour8 apply"),
                           QStringLiteral("fontWeight fontWeightBold"), QStringLiteral("fontWeight fontWeightIncrease")}));
    EXPECT_EQ(bar()->defaultFontColour, QStringLiteral("fontColour1"));
    EXPECT_EQ(bar()->defaultFontBackgroundColour, QStringLiteral("fontBackgroundColour8"));
    // Just the old preset and the new choice are looked at, which is enough to show that the glow
    // moved from fontColour12 to fontColour1.
    EXPECT_EQ(glowing(numbered("fontColour", 1, 1) + QStringList{QStringLiteral("fontColour12")}),
              QStringList({QStringLiteral("fontColour1")}));
    // The weight buttons work as commands: they reach the box but do not stay lit.
    EXPECT_FALSE(ToolbarGlow::has(*element(QStringLiteral("fontWeightBold"))));

    // Another box becomes selected: it shows its own colours without being changed.
    _log->calls.clear();
    // With false as second argument the recorded call loses its "apply", yet the colour still
    // becomes the default, so the bar follows the selected box.
    bar()->selectFontColour(QStringLiteral("fontColour4"), false);
    EXPECT_EQ(_log->calls, QStringList({QStringLiteral("fontColour fontColour4")}));
    EXPECT_EQ(bar()->defaultFontColour, QStringLiteral("fontColour4"));

    // Leaving for a draw tool lowers the font bar while the draw bar rises.
    press(QStringLiteral("Pencil"));
    EXPECT_FALSE(bar()->fontbarRaised());
    EXPECT_TRUE(bar()->drawbarRaised());
    advance(600);
    EXPECT_DOUBLE_EQ(bar()->fontBar()->y(), 0);
    EXPECT_DOUBLE_EQ(bar()->drawBar()->y(), -DrawnAssets::OptionBarHeight);
    press(QStringLiteral("Mouse"));
    advance(600);
    EXPECT_DOUBLE_EQ(bar()->drawBar()->y(), 0);
}

TEST_F(ToolbarOptionBarsTest, AColourThatNamesNoButtonLeavesTheChoiceAsItWas)
{
    start();
    bar()->selectTool(QStringLiteral("TextEdit"));
    // Selecting the tool has already recorded the preset calls; without this clear, the isEmpty
    // check below could not show that the refused names reach no box.
    _log->calls.clear();
    bar()->selectFontColour(QString(), false);
    // drawColour1 is a real button, but of the draw bar, so it is refused just like the empty name
    // above.
    bar()->selectFontBackgroundColour(QStringLiteral("drawColour1"), false);
    EXPECT_EQ(bar()->defaultFontColour, QStringLiteral("fontColour12"));
    EXPECT_EQ(bar()->defaultFontBackgroundColour, QStringLiteral("fontBackgroundColour0"));
    EXPECT_TRUE(_log->calls.isEmpty());
    EXPECT_TRUE(ToolbarGlow::has(*element(QStringLiteral("fontColour12"))));
    EXPECT_TRUE(consoleContains(QStringLiteral("Toolbar, not a font colour: ")));
}

TEST_F(ToolbarOptionBarsTest, ASelectionDuringASlideGoesOnFromWhereTheBarIs)
{
    start();
    press(QStringLiteral("Pencil"));
    advance(250);
    const double midway = bar()->drawBar()->y();
    press(QStringLiteral("Mouse"));
    // One short step is enough to tell the cases apart. A slide restarted from the full height
    // would still be below -OptionBarHeight / 2 in value, under midway, and a jump to rest would
    // already read 0.
    advance(16);
    EXPECT_GT(bar()->drawBar()->y(), midway) << "turned back from midway";
    EXPECT_LT(bar()->drawBar()->y(), 0);
    advance(500);
    EXPECT_DOUBLE_EQ(bar()->drawBar()->y(), 0);
}

} // namespace
