/*
 * Holds the fixed tables that describe the toolbar's tools and buttons, and the lookups over them.
 * Each table is built on the first call of its function and stays unchanged, so the row pointers
 * that lookups return remain valid and must not be deleted. Lookups scan from the top, take the
 * first match and return null when there is none. One tool may appear in several tables under the
 * same `Toolbar` id, so a new tool may need a row in more than one.
 */
#include "toolbar/core/ToolbarRows.h"

#include "toolbar/core/ButtonConfig.h"

#include <algorithm>
#include <optional>

namespace toolbar::core {

namespace {

// Rows are matched by tool id, so their order does not affect `toolRow`. Pencil, both marker tools
// of the first group and the eraser leave the third flag without a value, which is different from
// false.
const QList<ToolRow> &toolRows()
{
    static const QList<ToolRow> rows{
        {Toolbar::TOOL_MOUSE, QStringLiteral("auto"), {false, true, false}},
        {Toolbar::TOOL_PENCIL, QStringLiteral("pencil"), {true, false, std::nullopt}},
        {Toolbar::TOOL_MARKER, QStringLiteral("marker"), {true, false, std::nullopt}},
        {Toolbar::TOOL_MARKER3, QStringLiteral("marker2"), {true, false, std::nullopt}},
        {Toolbar::TOOL_ERASER, QStringLiteral("eraser"), {true, false, std::nullopt}},
        {Toolbar::TOOL_MARKER2, QStringLiteral("marker2"), {false, true, true}},
        {Toolbar::TOOL_TEXT, QStringLiteral("text"), {false, true, true}},
        {Toolbar::TOOL_URL, QStringLiteral("url"), {false, true, true}},
        {Toolbar::TOOL_ZOOM, QStringLiteral("zoom"), {false, true, true}},
        {Toolbar::TOOL_HIDE, QStringLiteral("hide"), {false, true, true}},
        {Toolbar::TOOL_SHOW, QStringLiteral("show"), {false, true, true}},
        {Toolbar::TOOL_TEXT_EDIT, QStringLiteral("auto"), {false, true, true}},
        {Toolbar::TOOL_GENERIC_EDIT, QStringLiteral("auto"), {false, true, true}},
        {Toolbar::TOOL_ZOOM_EDIT, QStringLiteral("zoomPan"), {false, true, true}},
    };
    return rows;
}

} // namespace

// Gives null for ids that are buttons but not tools here, such as `TOOL_SAVE`, so callers must
// check the result.
const ToolRow *toolRow(const QString &tool)
{
    const QList<ToolRow> &rows = toolRows();
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const ToolRow &row) { return row.tool == tool; });
    return found == rows.end() ? nullptr : &*found;
}

using OptionGroup = Toolbar::OptionGroup;

namespace {

// This function and the three after it share one signature, so `drawOptions` can store any of them
// in a row and the row's user need not know which `Toolbar` method is behind it.
void selectWeight(Toolbar &toolbar, const QString &id)
{
    toolbar.selectDrawWeight(id);
}

void selectColour(Toolbar &toolbar, const QString &id)
{
    toolbar.selectDrawColour(id);
}

// The font methods take a second argument, which the shared signature has no room for, so it is
// fixed to true here and in `selectTextBackground`.
void selectTextColour(Toolbar &toolbar, const QString &id)
{
    toolbar.selectFontColour(id, true);
}

void selectTextBackground(Toolbar &toolbar, const QString &id)
{
    toolbar.selectFontBackgroundColour(id, true);
}

} // namespace

// For the eraser's row this is true for `Weight` and false for `Colour`.
bool DrawOptions::has(OptionGroup group) const
{
    return std::any_of(options.begin(), options.end(),
                       [group](const RememberedOption &option) { return option.group == group; });
}

// Each option joins a group, the `Toolbar` field that goes with it, a button id and the function
// that selects a button. `TOOL_MARKER` and `TOOL_MARKER3` share a row and so the same two fields:
// a value kept for one holds for the other. `TOOL_MARKER2` has a colour but no weight, and the
// eraser a weight but no colour. The font row belongs to `TOOL_TEXT_EDIT`, not to `TOOL_TEXT`.
const QList<DrawOptions> &drawOptions()
{
    static const QList<DrawOptions> rows{
        {{Toolbar::TOOL_PENCIL},
         OptionsBar::Draw,
         {{OptionGroup::Weight, &Toolbar::defaultPencilWeight, Toolbar::TOOL_DRAW_WEIGHT_1, selectWeight},
          {OptionGroup::Colour, &Toolbar::defaultPencilColor, Toolbar::TOOL_DRAW_COLOUR_12, selectColour}}},
        {{Toolbar::TOOL_MARKER, Toolbar::TOOL_MARKER3},
         OptionsBar::Draw,
         {{OptionGroup::Weight, &Toolbar::defaultMarkerWeight, Toolbar::TOOL_DRAW_WEIGHT_3, selectWeight},
          {OptionGroup::Colour, &Toolbar::defaultMarkerColor, Toolbar::TOOL_DRAW_COLOUR_12, selectColour}}},
        {{Toolbar::TOOL_MARKER2},
         OptionsBar::Draw,
         {{OptionGroup::Colour, &Toolbar::defaultMarker2Color, Toolbar::TOOL_DRAW_COLOUR_12, selectColour}}},
        {{Toolbar::TOOL_ERASER},
         OptionsBar::Draw,
         {{OptionGroup::Weight, &Toolbar::defaultEraserWeight, Toolbar::TOOL_DRAW_WEIGHT_3, selectWeight}}},
        {{Toolbar::TOOL_TEXT_EDIT},
         OptionsBar::Font,
         {{OptionGroup::FontColour, &Toolbar::defaultFontColour, Toolbar::TOOL_FONT_COLOUR_12, selectTextColour},
          {OptionGroup::FontBackground, &Toolbar::defaultFontBackgroundColour,
           Toolbar::TOOL_FONTBACKGROUND_COLOUR_0, selectTextBackground}}},
    };
    return rows;
}

// A tool belongs in one row at most, because a second row naming it would never be reached. Tools
// without options, such as `TOOL_MOUSE`, give null.
const DrawOptions *drawOptionsOf(const QString &tool)
{
    const QList<DrawOptions> &rows = drawOptions();
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&](const DrawOptions &row) { return row.tools.contains(tool); });
    return found == rows.end() ? nullptr : &*found;
}

// The tool's option of the group, or none.
const RememberedOption *optionOf(const QString &tool, OptionGroup group)
{
    // Null can come from either step: `TOOL_MOUSE` has no row at all, while `TOOL_ERASER` has a
    // row but no `Colour` option. `TOOL_MARKER3` with `Weight` finds the option tied to
    // `defaultMarkerWeight`.
    const DrawOptions *row = drawOptionsOf(tool);
    if (!row)
        return nullptr;
    const auto found = std::find_if(row->options.begin(), row->options.end(),
                                    [group](const RememberedOption &option) { return option.group == group; });
    return found == row->options.end() ? nullptr : &*found;
}

// The ids are compared by name because the flags in `toolRows` cannot tell these tools apart:
// `TOOL_TEXT_EDIT` has the same three as `TOOL_TEXT`. A new edit tool has to be added here as
// well.
bool isEditTool(const QString &tool)
{
    return tool == Toolbar::TOOL_TEXT_EDIT || tool == Toolbar::TOOL_ZOOM_EDIT || tool == Toolbar::TOOL_GENERIC_EDIT;
}

// Where a row has names, the second is the first with "_active" added. `TOOL_SAVE_EXISTS` has
// none, so code using the names must allow for empty ones. `TOOL_MARKER2` and `TOOL_MARKER3` share
// their names, so only the id tells the two buttons apart. Some names differ from the id, as
// "button_open" does for `TOOL_LOAD`.
const QList<MainButton> &mainButtons()
{
    static const QList<MainButton> buttons{
        {Toolbar::TOOL_SAVE_EXISTS, {}, {}},
        {Toolbar::TOOL_MOUSE, QStringLiteral("button_mouse"), QStringLiteral("button_mouse_active")},
        {Toolbar::TOOL_PENCIL, QStringLiteral("button_pencil"), QStringLiteral("button_pencil_active")},
        {Toolbar::TOOL_MARKER, QStringLiteral("button_marker"), QStringLiteral("button_marker_active")},
        {Toolbar::TOOL_MARKER2, QStringLiteral("button_marker2"), QStringLiteral("button_marker2_active")},
        {Toolbar::TOOL_MARKER3, QStringLiteral("button_marker2"), QStringLiteral("button_marker2_active")},
        {Toolbar::TOOL_ERASER, QStringLiteral("button_eraser"), QStringLiteral("button_eraser_active")},
        {Toolbar::TOOL_CLEAR_SCREEN, QStringLiteral("button_clear"), QStringLiteral("button_clear_active")},
        {Toolbar::TOOL_ZOOM, QStringLiteral("button_zoom"), QStringLiteral("button_zoom_active")},
        {Toolbar::TOOL_HIDE, QStringLiteral("button_hide"), QStringLiteral("button_hide_active")},
        {Toolbar::TOOL_SHOW, QStringLiteral("button_show"), QStringLiteral("button_show_active")},
        {Toolbar::TOOL_UNDO, QStringLiteral("button_undo"), QStringLiteral("button_undo_active")},
        {Toolbar::TOOL_REDO, QStringLiteral("button_redo"), QStringLiteral("button_redo_active")},
        {Toolbar::TOOL_TEXT, QStringLiteral("button_text"), QStringLiteral("button_text_active")},
        {Toolbar::TOOL_ANNOTATIONS, QStringLiteral("button_custom_page"), QStringLiteral("button_custom_page_active")},
        {Toolbar::TOOL_URL, QStringLiteral("button_url"), QStringLiteral("button_url_active")},
        {Toolbar::TOOL_SAVE, QStringLiteral("button_save"), QStringLiteral("button_save_active")},
        {Toolbar::TOOL_LOAD, QStringLiteral("button_open"), QStringLiteral("button_open_active")},
        {Toolbar::TOOL_PRINT, QStringLiteral("button_print"), QStringLiteral("button_print_active")},
        {Toolbar::TOOL_TIMER, QStringLiteral("button_timer"), QStringLiteral("button_timer_active")},
        {Toolbar::TOOL_SCORE, QStringLiteral("button_score"), QStringLiteral("button_score_active")},
        {Toolbar::TOOL_KEYBOARD, QStringLiteral("button_keyboard"), QStringLiteral("button_keyboard_active")},
        {Toolbar::TOOL_HIDE_TOOLBAR, QStringLiteral("button_hide_tools"), QStringLiteral("button_hide_tools_active")},
    };
    return buttons;
}

// The last number grows by 40 per button, from 13 to 13 + 4 * 40 = 173; a button added at the end
// would continue with 213.
const QList<OptionButton> &weightButtons()
{
    static const QList<OptionButton> buttons{
        {Toolbar::TOOL_DRAW_WEIGHT_1, QStringLiteral("weight_1_4"), 13},
        {Toolbar::TOOL_DRAW_WEIGHT_2, QStringLiteral("weight_2_8"), 53},
        {Toolbar::TOOL_DRAW_WEIGHT_3, QStringLiteral("weight_3_12"), 93},
        {Toolbar::TOOL_DRAW_WEIGHT_4, QStringLiteral("weight_4_16"), 133},
        {Toolbar::TOOL_DRAW_WEIGHT_5, QStringLiteral("weight_5_20"), 173},
    };
    return buttons;
}

// The same step of 40 applies here: the twelfth button has 545 + 11 * 40 = 985.
const QList<OptionButton> &colourButtons()
{
    static const QList<OptionButton> buttons{
        {Toolbar::TOOL_DRAW_COLOUR_1, QStringLiteral("colour_1_FF0000"), 545},
        {Toolbar::TOOL_DRAW_COLOUR_2, QStringLiteral("colour_2_23974F"), 585},
        {Toolbar::TOOL_DRAW_COLOUR_3, QStringLiteral("colour_3_00FF00"), 625},
        {Toolbar::TOOL_DRAW_COLOUR_4, QStringLiteral("colour_4_325294"), 665},
        {Toolbar::TOOL_DRAW_COLOUR_5, QStringLiteral("colour_5_3AACE2"), 705},
        {Toolbar::TOOL_DRAW_COLOUR_6, QStringLiteral("colour_6_8000FF"), 745},
        {Toolbar::TOOL_DRAW_COLOUR_7, QStringLiteral("colour_7_FF33CC"), 785},
        {Toolbar::TOOL_DRAW_COLOUR_8, QStringLiteral("colour_8_F9ED41"), 825},
        {Toolbar::TOOL_DRAW_COLOUR_9, QStringLiteral("colour_9_B25B40"), 865},
        {Toolbar::TOOL_DRAW_COLOUR_10, QStringLiteral("colour_10_FF9900"), 905},
        {Toolbar::TOOL_DRAW_COLOUR_11, QStringLiteral("colour_11_FFFFFF"), 945},
        {Toolbar::TOOL_DRAW_COLOUR_12, QStringLiteral("colour_12_292929"), 985},
    };
    return buttons;
}

// The order of the sections is part of the contract, since `isFontButton` takes the position as
// its number: 0 for text colour, 1 for background, 2 for attributes. In each section the first
// button's number is 40 above the section's own, and the rest follow in steps of 40: 63, then 103
// to 303. The background list offers `TOOL_FONTBACKGROUND_COLOUR_0`, "transparent", where the text
// list has colour 12. The attributes section has no label id.
const QList<FontSection> &fontSections()
{
    static const QList<FontSection> sections{
        {QStringLiteral("text_colour"),
         63,
         ButtonConfig::TOOL_LABEL_FONTCOLOR,
         {{Toolbar::TOOL_FONT_COLOUR_12, QStringLiteral("colour_12_292929"), 103},
          {Toolbar::TOOL_FONT_COLOUR_11, QStringLiteral("colour_11_FFFFFF"), 143},
          {Toolbar::TOOL_FONT_COLOUR_1, QStringLiteral("colour_1_FF0000"), 183},
          {Toolbar::TOOL_FONT_COLOUR_2, QStringLiteral("colour_2_23974F"), 223},
          {Toolbar::TOOL_FONT_COLOUR_4, QStringLiteral("colour_4_325294"), 263},
          {Toolbar::TOOL_FONT_COLOUR_8, QStringLiteral("colour_8_F9ED41"), 303}}},
        {QStringLiteral("text_background"),
         400,
         ButtonConfig::TOOL_LABEL_BACKGROUNDCOLOR,
         {{Toolbar::TOOL_FONTBACKGROUND_COLOUR_0, QStringLiteral("transparent"), 440},
          {Toolbar::TOOL_FONTBACKGROUND_COLOUR_11, QStringLiteral("colour_11_FFFFFF"), 480},
          {Toolbar::TOOL_FONTBACKGROUND_COLOUR_1, QStringLiteral("colour_1_FF0000"), 520},
          {Toolbar::TOOL_FONTBACKGROUND_COLOUR_2, QStringLiteral("colour_2_23974F"), 560},
          {Toolbar::TOOL_FONTBACKGROUND_COLOUR_4, QStringLiteral("colour_4_325294"), 600},
          {Toolbar::TOOL_FONTBACKGROUND_COLOUR_8, QStringLiteral("colour_8_F9ED41"), 640}}},
        {QStringLiteral("text_attributes"),
         737,
         {},
         {{Toolbar::TOOL_FONTWEIGHT_BOLD, QStringLiteral("text_bold"), 777},
          {Toolbar::TOOL_FONTWEIGHT_ITALIC, QStringLiteral("text_italic"), 817},
          {Toolbar::TOOL_FONTWEIGHT_DECREASE, QStringLiteral("text_size_decrease"), 857},
          {Toolbar::TOOL_FONTWEIGHT_INCREASE, QStringLiteral("text_size_increase"), 897}}},
    };
    return sections;
}

namespace {

bool listHas(const QList<OptionButton> &buttons, const QString &id)
{
    return std::any_of(buttons.begin(), buttons.end(), [&](const OptionButton &b) { return b.id == id; });
}

} // namespace

// The section must be 0 to 2, because `QList::at` requires a valid index. An id counts only in its
// own section: `TOOL_FONT_COLOUR_1` is found in section 0 but not in 1, where the red button is
// `TOOL_FONTBACKGROUND_COLOUR_1`.
bool isFontButton(int section, const QString &id)
{
    return listHas(fontSections().at(section).buttons, id);
}

} // namespace toolbar::core
