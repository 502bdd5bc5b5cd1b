#include "toolbar/core/Toolbar.h"

#include "ToolbarAssetsBase.h"
#include "toolbar/core/ActiveOverlay.h"
#include "toolbar/core/ButtonConfig.h"
#include "toolbar/core/ToolbarMain.h"
#include "toolbar/core/ToolbarToolTip.h"
#include "toolbar/mousecursor/MouseCursorSystem.h"
#include "toolbar/params/ButtonConfigParams.h"
#include "toolbar/params/LanguageParams.h"

#include "platform/console/Console.h"
#include "platform/display/Button.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/print/PrintJob.h"

#include <QList>

#include <algorithm>
#include <optional>

namespace toolbar::core {

using platform::console::Console;
using platform::display::Button;
using platform::display::DisplayObject;
using platform::display::FrameClip;
using platform::display::Image;
using platform::display::Sprite;
using platform::display::Texture;

namespace {

const QString kName = QStringLiteral("Toolbar");
constexpr double kHoverScale = 1.1;
constexpr double kPressedScale = 0.9;
constexpr double kSelectedScale = 1.2;
constexpr double kHideToolbarTooltipShift = 20;
// Printing draws the stage at twice its size so that the paper copy stays sharp.
constexpr double kPrintPictureScale = 2;
// Mouse notification pulse and the exists flash: delay, one play, plays, gap between plays.
const ToolbarGlow::Pulse kMousePulse{500, 500, 6, 500};
const ToolbarGlow::Pulse kExistsPulse{1000, 500, 3, 1000};
constexpr double kPulseBlur = 2;


// One element of the main bar, in the order of construction; an empty normal texture marks the
// notes indicator.
struct MainButton
{
    QString id;
    QString normal;
    QString active;
};

// One button of an option bar.
struct OptionButton
{
    QString id;
    QString texture;
    double x;
};

// How a tool routes touches and which cursor it shows.
struct ToolRow
{
    QString tool;
    QString cursor;
    TouchRouting routing;
};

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

const ToolRow *toolRow(const QString &tool)
{
    const QList<ToolRow> &rows = toolRows();
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const ToolRow &row) { return row.tool == tool; });
    return found == rows.end() ? nullptr : &*found;
}

// Which bar slides up behind the main bar for a tool.
enum class OptionsBar { Draw, Font };

using OptionGroup = Toolbar::OptionGroup;

// One option a tool remembers: where the choice is kept, the choice it starts with, and how a
// choice is applied.
struct RememberedOption
{
    OptionGroup group;
    QString Toolbar::*choice;
    QString firstChoice;
    void (*select)(Toolbar &toolbar, const QString &id);
};

void selectWeight(Toolbar &toolbar, const QString &id)
{
    toolbar.selectDrawWeight(id);
}

void selectColour(Toolbar &toolbar, const QString &id)
{
    toolbar.selectDrawColour(id);
}

void selectTextColour(Toolbar &toolbar, const QString &id)
{
    toolbar.selectFontColour(id, true);
}

void selectTextBackground(Toolbar &toolbar, const QString &id)
{
    toolbar.selectFontBackgroundColour(id, true);
}

// The options each tool with an option bar remembers, applied in their order when it is selected.
struct DrawOptions
{
    QStringList tools;
    OptionsBar bar;
    QList<RememberedOption> options;

    bool has(OptionGroup group) const
    {
        return std::any_of(options.begin(), options.end(),
                           [group](const RememberedOption &option) { return option.group == group; });
    }
};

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
    const DrawOptions *row = drawOptionsOf(tool);
    if (!row)
        return nullptr;
    const auto found = std::find_if(row->options.begin(), row->options.end(),
                                    [group](const RememberedOption &option) { return option.group == group; });
    return found == row->options.end() ? nullptr : &*found;
}

bool isEditTool(const QString &tool)
{
    return tool == Toolbar::TOOL_TEXT_EDIT || tool == Toolbar::TOOL_ZOOM_EDIT || tool == Toolbar::TOOL_GENERIC_EDIT;
}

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

// The font bar from left to right: each label with the buttons that follow it. The x values
// include the bar's shift of 50 points to the right.
struct FontSection
{
    QString label;
    double labelX;
    QString tooltipRecord;  // the record whose visibility gives the label a tooltip; "" never
    QList<OptionButton> buttons;
};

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

bool listHas(const QList<OptionButton> &buttons, const QString &id)
{
    return std::any_of(buttons.begin(), buttons.end(), [&](const OptionButton &b) { return b.id == id; });
}

bool isFontButton(int section, const QString &id)
{
    return listHas(fontSections().at(section).buttons, id);
}

const params::ButtonConfigParams *languageRecord(const QString &id)
{
    const params::LanguageParams *language = ToolbarMain::language();
    return language ? language->getButtonConfig(id) : nullptr;
}

std::optional<ButtonConfig> buttonRecord(const QString &id)
{
    const ButtonConfigTable &table = ToolbarMain::configuration();
    const auto found = table.find(id);
    if (found == table.end())
        return std::nullopt;
    return *found;
}

// The zoom slides out before a tool that needs the whole page; true when it was zoomed.
bool zoomOutIfZoomed(ActiveOverlay &overlay)
{
    if (!overlay.zoomedIn())
        return false;
    overlay.zoomOut();
    return true;
}

// True when the spotlight was on.
bool spotlightOffIfOn(ActiveOverlay &overlay)
{
    if (!overlay.spotlightOn())
        return false;
    overlay.switchSpotlightOff();
    return true;
}

// The gadget windows that a tool button shows and hides.
struct GadgetToggle
{
    QString tool;
    bool ToolbarMain::*visible;
    void (ToolbarMain::*show)(bool);
};

const QList<GadgetToggle> &gadgetToggles()
{
    static const QList<GadgetToggle> rows{
        {Toolbar::TOOL_TIMER, &ToolbarMain::timerVisible, &ToolbarMain::showTimer},
        {Toolbar::TOOL_SCORE, &ToolbarMain::scoreVisible, &ToolbarMain::showScore},
        {Toolbar::TOOL_KEYBOARD, &ToolbarMain::keyboardVisible, &ToolbarMain::showKeyboard},
    };
    return rows;
}

void toggleGadget(const QString &tool)
{
    ToolbarMain &facade = ToolbarMain::instance();
    for (const GadgetToggle &gadget : gadgetToggles())
        if (gadget.tool == tool)
            (facade.*gadget.show)(!(facade.*gadget.visible));
}

// Save and Load share one window: the tool of the mode shown closes it, the other one swaps the mode.
void toggleSaveLoadWindow(bool save)
{
    ToolbarMain &facade = ToolbarMain::instance();
    const bool thisModeShown = save ? facade.saveWindowVisible : facade.loadWindowVisible;
    const bool otherModeShown = save ? facade.loadWindowVisible : facade.saveWindowVisible;
    if (thisModeShown) {
        facade.hideSaveLoadWindow(save);
        return;
    }
    if (otherModeShown)
        facade.hideSaveLoadWindow(!save);
    facade.showSaveLoadWindow(save);
}

QColor glowColorOf(const QString &id)
{
    const params::ButtonConfigParams *record = languageRecord(id);
    return QColor::fromRgb(record ? record->glowColor() : params::ButtonConfigParams::DefaultGlowColor);
}

} // namespace

Toolbar::Toolbar(int appWidth, int appHeight, const params::ToolbarParams &)
    : _appWidth(appWidth), _appHeight(appHeight), _activeOverlay(ActiveOverlay::ofCurrentPage())
{
    setName(kName);
    createDrawBar();
    createFontBar();
    createMainBar();
    setY(_appHeight - _barHeight);
}

Toolbar::~Toolbar() = default;

void Toolbar::setActiveOverlay(std::unique_ptr<ActiveOverlay> overlay)
{
    _activeOverlay = overlay ? std::move(overlay) : ActiveOverlay::ofCurrentPage();
}

DisplayObject *Toolbar::element(const QString &id) const
{
    return _mainBarButtons.value(id).data();
}

Texture Toolbar::texture(const QString &name) const
{
    ToolbarAssetsBase *assets = ToolbarMain::assets();
    Texture found = assets ? assets->getTexture(name) : Texture();
    if (found.isNull())
        Console::line(kName + QStringLiteral(", no texture: ") + name);
    return found;
}

// ---------------------------------------------------------------------------------------------
// Layout

void Toolbar::createMainBar()
{
    _mainBar = new Sprite();
    _mainBar->addChild(new Image(texture(QStringLiteral("background"))));
    _barHeight = static_cast<int>(_mainBar->height());
    for (const MainButton &button : mainButtons()) {
        const std::optional<ButtonConfig> record = buttonRecord(button.id);
        if (!record)
            Console::line(kName + QStringLiteral(", no button record: ") + button.id);
        if (button.normal.isEmpty()) {
            FrameClip *indicator = createToolbarMultiStateImage(_barHeight);
            indicator->setX(record ? record->posX : 0);
            indicator->setVisible(record && record->visible);
            _mainBar->addChild(indicator);
            _mainBarButtons.insert(button.id, indicator);
            continue;
        }
        const params::ButtonConfigParams *language = languageRecord(button.id);
        Button *built = createToolbarButton(texture(button.normal), record ? record->posX : 0, _mainBar, button.id,
                                            _barHeight, texture(button.active),
                                            record ? record->tooltipCaption : QString(),
                                            language ? language->align() : QString());
        // A main-bar button the languages file does not describe stays out of sight.
        if (!record)
            built->setVisible(false);
        _normalTextures.insert(button.id, built->upState());
        _activeTextures.insert(button.id, built->downState());
        _mainBarButtons.insert(button.id, built);
    }
    addChild(_mainBar);
}

FrameClip *Toolbar::createToolbarMultiStateImage(double forcedHeight)
{
    ToolbarAssetsBase *assets = ToolbarMain::assets();
    const QList<Texture> frames = assets ? assets->getTextures(QStringLiteral("button_notes_")) : QList<Texture>();
    if (frames.isEmpty())
        Console::line(kName + QStringLiteral(", no texture: button_notes_"));
    auto *indicator = new FrameClip(frames);
    indicator->setName(TOOL_SAVE_EXISTS);
    indicator->setY((forcedHeight - indicator->height()) / 2);
    return indicator;
}

Button *Toolbar::createToolbarButton(const Texture &normal, double x, Sprite *parent, const QString &id,
                                     double forcedHeight, const Texture &active, const QString &tooltip,
                                     const QString &align)
{
    auto *button = new Button(normal, {}, active);
    const double height = forcedHeight > 0 ? forcedHeight : parent->height();
    button->setXY(x, (height - normal.height()) / 2);
    button->setName(id);
    alignAndKeepXY(button, align);
    if (active) {
        button->setScaleWhenDown(kPressedScale);
        button->addEventListener(platform::display::EventType::Touch, this, &Toolbar::onButtonTouch);
    }
    button->addEventListener(platform::display::EventType::Triggered, this, &Toolbar::onToolbarButtonTriggered);
    if (!tooltip.isEmpty())
        attachTooltip(button, id, id == TOOL_HIDE_TOOLBAR ? kHideToolbarTooltipShift : 0);
    if (const std::optional<ButtonConfig> record = buttonRecord(id))
        button->setVisible(record->visible);
    parent->addChild(button);
    return button;
}

Sprite *Toolbar::createToolbarImage(const Texture &picture, double x, Sprite *parent, const QString &name,
                                    double forcedHeight)
{
    auto *holder = new Sprite();
    holder->setXY(x, (forcedHeight - picture.height()) / 2);
    auto *image = new Image(picture);
    image->setName(name);
    holder->addChild(image);
    parent->addChild(holder);
    return holder;
}

void Toolbar::attachTooltip(DisplayObject *owner, const QString &id, double offset)
{
    // The bubble is made from the button's own record; an empty caption gives none.
    const std::optional<ButtonConfig> record = buttonRecord(id);
    auto *parent = dynamic_cast<platform::display::Sprite *>(owner);
    if (!record || record->tooltipCaption.isEmpty() || !parent)
        return;
    parent->addChild(new ToolbarToolTip(owner, record->tooltipCaption, record->tooltipScaleX, record->tooltipScaleY,
                                        record->tooltipFontName, record->tooltipFontSize, 0x000000, false, offset));
}

void Toolbar::alignAndKeepXY(DisplayObject *object, const QString &align)
{
    if (!object || align.isEmpty())
        return;
    const double oldPivotX = object->pivotX();
    const double oldPivotY = object->pivotY();
    const QStringList words = align.split(QLatin1Char('_'));
    const QRectF bounds = object->localBounds();
    const QString horizontal = words.value(0);
    const QString vertical = words.value(1);
    if (horizontal == QLatin1String("left"))
        object->setPivotX(bounds.left());
    else if (horizontal == QLatin1String("center"))
        object->setPivotX(bounds.center().x());
    else if (horizontal == QLatin1String("right"))
        object->setPivotX(bounds.right());
    if (vertical == QLatin1String("top"))
        object->setPivotY(bounds.top());
    else if (vertical == QLatin1String("center"))
        object->setPivotY(bounds.center().y());
    else if (vertical == QLatin1String("bottom"))
        object->setPivotY(bounds.bottom());
    object->setXY(object->x() + object->pivotX() - oldPivotX, object->y() + object->pivotY() - oldPivotY);
}

void Toolbar::onButtonTouch(platform::display::TouchEvent &event)
{
    auto *button = qobject_cast<Button *>(event.currentTarget());
    if (!button)
        return;
    // Only the pointer hovers; a tap on a touch screen leaves no button looking hovered.
    if (event.touch().phase != platform::display::TouchPhase::Hover)
        return;
    const bool over = event.touch(button) != nullptr;
    const QString &id = button->name();
    if (over == _hovered.contains(id))
        return;
    if (over)
        _hovered.insert(id);
    else
        _hovered.remove(id);
    refreshLook(id);
}

// The look of a main-bar button: the active texture while hovered or while it is the selected
// tool with a selected texture, scaled for both.
void Toolbar::refreshLook(const QString &id)
{
    auto *button = qobject_cast<Button *>(element(id));
    if (!button)
        return;
    const bool selected = _highlighted == id;
    const bool hovered = _hovered.contains(id) && _activeTextures.value(id);
    Texture shown = _normalTextures.value(id);
    if (selected)
        shown = _highlightTexture;
    if (hovered)
        shown = _activeTextures.value(id);
    button->setUpState(shown);
    button->setScale((selected ? kSelectedScale : 1.0) * (hovered ? kHoverScale : 1.0));
}

// ---------------------------------------------------------------------------------------------
// Notes marks

void Toolbar::highlightNotesExist(bool exist)
{
    auto *indicator = qobject_cast<FrameClip *>(element(TOOL_SAVE_EXISTS));
    if (!indicator)
        return;
    indicator->stop();
    indicator->setCurrentFrame(exist ? 1 : 0);
    if (!exist) {
        _glows.remove(indicator);
        return;
    }
    const bool hadNoGlow = !ToolbarGlow::has(*indicator);
    _glows.set(indicator, glowColorOf(TOOL_SAVE_EXISTS), 1);
    if (hadNoGlow)
        existsFlash(TOOL_SAVE_EXISTS);
}

void Toolbar::highlightAnnotationsExist(bool exist)
{
    DisplayObject *button = element(TOOL_ANNOTATIONS);
    if (!button)
        return;
    if (!exist) {
        _glows.remove(button);
        return;
    }
    const bool hadNoGlow = !ToolbarGlow::has(*button);
    _glows.set(button, glowColorOf(TOOL_ANNOTATIONS), 1);
    if (hadNoGlow)
        existsFlash(TOOL_ANNOTATIONS);
}

void Toolbar::existsFlash(const QString &id)
{
    _glows.pulse(element(id), kPulseBlur, kExistsPulse);
    playAudio(QStringLiteral("audio_SaveExists"), true);
}

// ---------------------------------------------------------------------------------------------
// Selection

void Toolbar::selectTool(const QString &tool, bool playAudio)
{
    if (tool == _selectedTool)
        return;
    if (!_selectedTool.isEmpty() && element(_selectedTool)) {
        const QString previous = _selectedTool;
        if (_highlighted == previous)
            _highlighted.clear();
        refreshLook(previous);
        _glows.remove(element(previous));
    }
    _selectedTool = tool;
    if (const ToolRow *row = toolRow(tool))
        changeMouseCursor(row->cursor);
    handleOptionsBar(tool);
    activateTool(tool, playAudio);
    highlightTool(tool);
}

void Toolbar::highlightTool(const QString &tool)
{
    DisplayObject *button = element(tool);
    if (!button || tool == TOOL_SAVE_EXISTS)
        return;
    ToolbarAssetsBase *assets = ToolbarMain::assets();
    const Texture selected =
        assets ? assets->getTexture(QStringLiteral("button_") + tool.toLower() + QStringLiteral("_active")) : Texture();
    if (selected) {
        _highlighted = tool;
        _highlightTexture = selected;
        refreshLook(tool);
        return;
    }
    if (languageRecord(tool))
        _glows.set(button, glowColorOf(tool), 1);
}

void Toolbar::changeMouseCursor(const QString &cursor)
{
    _mouseCursor = cursor;
    mousecursor::MouseCursorSystem::changeMouseCursor(cursor);
}

const QHash<QString, Toolbar::Command> &Toolbar::commands()
{
    static const QHash<QString, Command> table{
        {TOOL_UNDO, {[](Toolbar &bar, const QString &) { bar._activeOverlay->undo(); }, false}},
        {TOOL_REDO, {[](Toolbar &bar, const QString &) { bar._activeOverlay->redo(); }, false}},
        {TOOL_CLEAR_SCREEN, {[](Toolbar &bar, const QString &) { bar._activeOverlay->clearScreen(); }, false}},
        {TOOL_ANNOTATIONS, {[](Toolbar &, const QString &) {
                                ToolbarMain &facade = ToolbarMain::instance();
                                if (facade.annotationsVisible)
                                    facade.hideAnnotationWindow();
                                else
                                    facade.showAnnotationWindow();
                            },
                            false}},
        {TOOL_SAVE, {[](Toolbar &, const QString &) { toggleSaveLoadWindow(true); }, false}},
        {TOOL_LOAD, {[](Toolbar &, const QString &) { toggleSaveLoadWindow(false); }, false}},
        {TOOL_PRINT, {[](Toolbar &bar, const QString &) { bar.printScreen(); }, true}},
        {TOOL_HIDE_TOOLBAR, {[](Toolbar &, const QString &) { ToolbarMain::instance().lowerToolbar(true); }, false}},
    };
    return table;
}

void Toolbar::activateTool(const QString &tool, bool playCue)
{
    const QString cue = QStringLiteral("audio_") + tool;
    if (const ToolRow *row = toolRow(tool)) {
        _activeOverlay->route(row->routing);
        showOptionsOf(tool);
        playAudio(cue, playCue);
    } else {
        // Commands, and ids that name nothing, always give their cue.
        const auto command = commands().find(tool);
        const bool known = command != commands().end();
        if (known && command->cueFirst)
            playAudio(cue, true);
        if (known)
            command->run(*this, tool);
        if (!known || !command->cueFirst)
            playAudio(cue, true);
    }
    check4MouseNotification();
}

void Toolbar::showOptionsOf(const QString &tool)
{
    if (tool == TOOL_MOUSE) {
        _activeOverlay->deselectGadget();
        return;
    }
    const DrawOptions *row = drawOptionsOf(tool);
    if (!row)
        return;
    // Each remembered choice starts at its first one.
    for (const RememberedOption &option : row->options) {
        QString &choice = this->*option.choice;
        if (choice.isEmpty())
            choice = option.firstChoice;
        option.select(*this, choice);
    }
    // The draw bar shows only the groups the tool has.
    if (row->bar == OptionsBar::Draw) {
        _weightGroup->setVisible(row->has(OptionGroup::Weight));
        _coloursGroup->setVisible(row->has(OptionGroup::Colour));
    }
}

void Toolbar::doCommand(const QString &command)
{
    activateTool(command, true);
}

void Toolbar::playAudio(const QString &name, bool play)
{
    ToolbarAssetsBase *assets = ToolbarMain::assets();
    if (!play || !assets || !assets->getSound(name).isValid())
        return;
    if (platform::audio::SoundChannel *channel = assets->playSound(name))
        ToolbarMain::setSoundChannel(channel);
}

void Toolbar::check4MouseNotification()
{
    Console::line(QStringLiteral("Selected Tool : ") + _selectedTool);
    DisplayObject *mouse = element(TOOL_MOUSE);
    if (isEditTool(_selectedTool)) {
        Console::line(QStringLiteral("Mouse Notification"));
        if (!mouse)
            return;
        const bool hadNoGlow = !ToolbarGlow::has(*mouse);
        _glows.set(mouse, QColor::fromRgb(MouseNotificationColor), 0);
        if (hadNoGlow)
            _glows.pulse(mouse, kPulseBlur, kMousePulse);
    } else if (mouse && ToolbarGlow::has(*mouse)) {
        _glows.remove(mouse);
    }
}

const QHash<QString, Toolbar::Action> &Toolbar::buttonActions()
{
    static const QHash<QString, Action> table = [] {
        const Action select = [](Toolbar &bar, const QString &id) { bar.selectTool(id); };
        const Action command = [](Toolbar &bar, const QString &id) { bar.doCommand(id); };
        const Action commandUnzoomed = [](Toolbar &bar, const QString &id) {
            zoomOutIfZoomed(bar.activeOverlay());
            bar.doCommand(id);
        };
        QHash<QString, Action> actions{
            {TOOL_MOUSE,
             [](Toolbar &bar, const QString &id) {
                 zoomOutIfZoomed(bar.activeOverlay());
                 bar.selectTool(id);
             }},
            {TOOL_PENCIL, select},
            {TOOL_MARKER, select},
            {TOOL_MARKER2, select},
            {TOOL_MARKER3, select},
            {TOOL_ERASER, select},
            {TOOL_HIDE, select},
            {TOOL_TEXT, select},
            {TOOL_URL, select},
            // Zoom and Show, tapped while their effect is on, take it off instead.
            {TOOL_ZOOM,
             [](Toolbar &bar, const QString &id) {
                 if (!zoomOutIfZoomed(bar.activeOverlay()))
                     bar.selectTool(id);
             }},
            {TOOL_SHOW,
             [](Toolbar &bar, const QString &id) {
                 if (!spotlightOffIfOn(bar.activeOverlay()))
                     bar.selectTool(id);
             }},
            {TOOL_UNDO, command},
            {TOOL_REDO, command},
            {TOOL_HIDE_TOOLBAR, command},
            {TOOL_CLEAR_SCREEN,
             [](Toolbar &bar, const QString &id) {
                 spotlightOffIfOn(bar.activeOverlay());
                 bar.doCommand(id);
             }},
            {TOOL_SAVE,
             [](Toolbar &bar, const QString &id) {
                 zoomOutIfZoomed(bar.activeOverlay());
                 bar.doCommand(id);
                 bar.selectTool(TOOL_MOUSE, false);
             }},
            {TOOL_ANNOTATIONS, commandUnzoomed},
            {TOOL_PRINT,
             [](Toolbar &bar, const QString &id) {
                 // The paper shows the page unzoomed: the zoom slides out first and the print follows.
                 if (zoomOutIfZoomed(bar.activeOverlay())) {
                     platform::anim::FrameClock::instance().delayedCall(&bar, SlideMs,
                                                                        [&bar] { bar.doCommand(TOOL_PRINT); });
                 } else {
                     bar.doCommand(id);
                 }
             }},
        };
        actions.insert(TOOL_LOAD, actions.value(TOOL_SAVE));
        for (const GadgetToggle &gadget : gadgetToggles())
            actions.insert(gadget.tool, [](Toolbar &bar, const QString &id) {
                toggleGadget(id);
                bar.playAudio(QStringLiteral("audio_") + id, true);
            });
        const auto addOptions = [&actions](const QList<OptionButton> &buttons, Action action) {
            for (const OptionButton &button : buttons)
                actions.insert(button.id, action);
        };
        addOptions(weightButtons(), [](Toolbar &bar, const QString &id) { bar.selectDrawWeight(id); });
        addOptions(colourButtons(), [](Toolbar &bar, const QString &id) { bar.selectDrawColour(id); });
        addOptions(fontSections().at(0).buttons, [](Toolbar &bar, const QString &id) { bar.selectFontColour(id, true); });
        addOptions(fontSections().at(1).buttons,
                   [](Toolbar &bar, const QString &id) { bar.selectFontBackgroundColour(id, true); });
        addOptions(fontSections().at(2).buttons, [](Toolbar &bar, const QString &id) { bar.selectFontWeight(id); });
        return actions;
    }();
    return table;
}

void Toolbar::onToolbarButtonTriggered(platform::display::Event &event)
{
    DisplayObject *button = event.currentTarget();
    if (!button)
        return;
    const QString id = button->name();
    if (const Action action = buttonActions().value(id))
        action(*this, id);
}

void Toolbar::printScreen()
{
    const std::unique_ptr<platform::print::PrintJob> job = platform::print::PrintJob::create();
    if (!job || !job->start())
        return;
    platform::display::Stage *shown = stage() ? stage() : platform::display::Stage::current();
    if (!shown) {
        Console::line(kName + QStringLiteral(", no stage to print."));
        return;
    }
    const QImage picture = shown->render(kPrintPictureScale);
    const double width = shown->stageWidth();
    const double height = shown->stageHeight();
    const double pageWidth = job->pageWidth();
    const double pageHeight = job->pageHeight();
    Console::line(QStringLiteral("before printSprite width: ") + QString::number(width)
                  + QStringLiteral(" printJob.pageWidth: ") + QString::number(pageWidth));
    const double scale = std::min(pageWidth / width, pageHeight / height);
    Console::line(QStringLiteral("after printSprite width: ") + QString::number(width * scale)
                  + QStringLiteral(" printJob.pageWidth: ") + QString::number(pageWidth));
    job->addPage(picture, kPrintPictureScale, scale, QRectF(0, 0, pageWidth / scale, pageHeight / scale));
    if (!job->send())
        Console::line(kName + QStringLiteral(", the page could not be printed."));
    Console::line(QStringLiteral("print done"));
}

// ---------------------------------------------------------------------------------------------
// Option bars

void Toolbar::createDrawBar()
{
    _drawBar = new Sprite();
    _drawBar->addChild(new Image(texture(QStringLiteral("colour_and_weight_background"))));
    addChild(_drawBar);
    _weightGroup = new Sprite();
    _drawBar->addChild(_weightGroup);
    for (const OptionButton &button : weightButtons())
        _mainBarButtons.insert(button.id, createToolbarButton(texture(button.texture), button.x, _weightGroup, button.id,
                                                              _drawBar->height(), {}, {}, {}));
    _coloursGroup = new Sprite();
    _drawBar->addChild(_coloursGroup);
    for (const OptionButton &button : colourButtons())
        _mainBarButtons.insert(button.id, createToolbarButton(texture(button.texture), button.x, _coloursGroup,
                                                              button.id, _drawBar->height(), {}, {}, {}));
}

void Toolbar::createFontBar()
{
    _fontBar = new Sprite();
    _fontBar->addChild(new Image(texture(QStringLiteral("colour_and_weight_background"))));
    _fontbarHeight = _fontBar->height();
    addChild(_fontBar);
    for (const FontSection &section : fontSections()) {
        Sprite *label =
            createToolbarImage(texture(section.label), section.labelX, _fontBar, QStringLiteral("graphic"), _fontbarHeight);
        if (!section.tooltipRecord.isEmpty())
            if (const std::optional<ButtonConfig> record = buttonRecord(section.tooltipRecord); record && record->visible)
                attachTooltip(label, section.tooltipRecord, 0);
        for (const OptionButton &button : section.buttons)
            _mainBarButtons.insert(button.id, createToolbarButton(texture(button.texture), button.x, _fontBar,
                                                                  button.id, _fontbarHeight, {}, {}, {}));
    }
}

void Toolbar::handleOptionsBar(const QString &tool)
{
    const DrawOptions *row = drawOptionsOf(tool);
    if (row && row->bar == OptionsBar::Draw) {
        if (!_drawbarRaised)
            raiseOptionsBar(_drawBar, _drawBar->height(), _drawbarRaised);
        if (_fontbarRaised)
            lowerOptionsBar(_fontBar, _fontbarRaised);
    } else if (row && row->bar == OptionsBar::Font) {
        if (_drawbarRaised)
            lowerOptionsBar(_drawBar, _drawbarRaised);
        if (!_fontbarRaised)
            raiseOptionsBar(_fontBar, _fontbarHeight, _fontbarRaised);
    } else {
        if (_drawbarRaised)
            lowerOptionsBar(_drawBar, _drawbarRaised);
        if (_fontbarRaised)
            lowerOptionsBar(_fontBar, _fontbarRaised);
    }
}

void Toolbar::raiseOptionsBar(Sprite *bar, double height, bool &raised)
{
    raised = true;
    slideBar(bar, -height);
}

void Toolbar::lowerOptionsBar(Sprite *bar, bool &raised)
{
    raised = false;
    slideBar(bar, 0);
}

void Toolbar::slideBar(Sprite *bar, double y)
{
    platform::anim::FrameClock &clock = platform::anim::FrameClock::instance();
    clock.cancel(_slides.value(bar));
    platform::anim::TweenOptions options;
    options.easing = QStringLiteral("easeOutQuad");
    _slides.insert(bar, clock.tween(bar, SlideMs, {{"y", y}}, options));
}

void Toolbar::removeGlow(const QString &id)
{
    if (!id.isEmpty())
        _glows.remove(element(id));
}

void Toolbar::addOptionGlow(const QString &id)
{
    _glows.set(element(id), QColor::fromRgb(OptionGlowColor), 1);
}

bool Toolbar::selectDrawOption(OptionGroup optionGroup, const QString &id)
{
    // Every draw tool's choice of the group loses its glow: the bar shows one tool's at a time.
    for (const DrawOptions &row : drawOptions())
        for (const RememberedOption &option : row.options)
            if (option.group == optionGroup)
                removeGlow(this->*option.choice);
    const RememberedOption *option = optionOf(_selectedTool, optionGroup);
    if (!option)
        return false;
    this->*option->choice = id;
    addOptionGlow(id);
    return true;
}

void Toolbar::selectDrawWeight(const QString &weight)
{
    selectDrawOption(OptionGroup::Weight, weight);
}

void Toolbar::selectDrawColour(const QString &colour)
{
    if (selectDrawOption(OptionGroup::Colour, colour) && _selectedTool == TOOL_MARKER2)
        Console::line(QStringLiteral("defaultMarker2Color = ") + colour);
}

void Toolbar::selectFontColour(const QString &colour, bool applyToOverlayGadgets)
{
    // A text box whose colour is none of the bar's converts to no id: the choice stays as it was.
    if (!isFontButton(0, colour)) {
        Console::line(kName + QStringLiteral(", not a font colour: ") + colour);
        return;
    }
    removeGlow(defaultFontColour);
    defaultFontColour = colour;
    addOptionGlow(colour);
    _activeOverlay->setFontColour(colour, applyToOverlayGadgets);
}

void Toolbar::selectFontBackgroundColour(const QString &colour, bool applyToOverlayGadgets)
{
    if (!isFontButton(1, colour)) {
        Console::line(kName + QStringLiteral(", not a font background colour: ") + colour);
        return;
    }
    removeGlow(defaultFontBackgroundColour);
    defaultFontBackgroundColour = colour;
    addOptionGlow(colour);
    _activeOverlay->setFontBackgroundColour(colour, applyToOverlayGadgets);
}

void Toolbar::selectFontWeight(const QString &weight)
{
    _activeOverlay->setFontWeight(weight);
}

} // namespace toolbar::core
