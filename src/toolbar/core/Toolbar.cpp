/*
 * Runs the tool bar: it builds the bars, keeps the selected tool and passes the user's choices to
 * the active overlay. A triggered button is looked up by name in a table of actions. Selecting a
 * tool clears the old highlight, changes the cursor, slides the option bars, then activates and
 * highlights the new one, while a command is activated without becoming the selected tool.
 * Activation routes touches, restores the tool's remembered options or runs the command, and ends
 * by checking the Mouse button's reminder glow. Looks and glows are kept apart, so a button can be
 * marked by a picture or by a glow.
 */
#include "toolbar/core/Toolbar.h"

#include "ToolbarAssetsBase.h"
#include "toolbar/core/ActiveOverlay.h"
#include "toolbar/core/ToolbarBuilder.h"
#include "toolbar/core/ToolbarMain.h"
#include "toolbar/core/ToolbarPrint.h"
#include "toolbar/core/ToolbarRecords.h"
#include "toolbar/core/ToolbarRows.h"
#include "toolbar/mousecursor/MouseCursorSystem.h"

#include "platform/console/Console.h"
#include "platform/display/Button.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

#include <optional>
#include <utility>

namespace toolbar::core {

using platform::console::Console;
using platform::display::Button;
using platform::display::DisplayObject;
using platform::display::FrameClip;
using platform::display::Texture;

namespace {

const QString kName = QStringLiteral("Toolbar");
// Mouse notification pulse and the exists flash: delay, one play, plays, gap between plays.
const ToolbarGlow::Pulse kMousePulse{500, 500, 6, 500};
const ToolbarGlow::Pulse kExistsPulse{1000, 500, 3, 1000};
constexpr double kPulseBlur = 2;

} // namespace

Toolbar::Toolbar(int appWidth, int appHeight, const params::ToolbarParams &)
    : _appWidth(appWidth), _appHeight(appHeight), _activeOverlay(ActiveOverlay::ofCurrentPage())
{
    setName(kName);
    // Passed to the builder to connect buttons as they are made. Hover is followed just for
    // buttons that have an active look to show.
    const auto listen = [this](Button &button, bool hasActive) {
        if (hasActive)
            button.addEventListener(platform::display::EventType::Touch, this, &Toolbar::onButtonTouch);
        button.addEventListener(platform::display::EventType::Triggered, this, &Toolbar::onToolbarButtonTriggered);
    };
    ToolbarBars bars = ToolbarBuilder(*this, _looks, listen).build();
    _mainBar = bars.mainBar;
    _drawBar = bars.drawBar;
    _fontBar = bars.fontBar;
    _weightGroup = bars.weightGroup;
    _coloursGroup = bars.coloursGroup;
    _barHeight = bars.barHeight;
    _elements = std::move(bars.elements);
    _optionBars.setBars(_drawBar, _fontBar, bars.fontBarHeight);
    // Puts the bar at the bottom edge: an application 768 high with a bar of 60 gives y 708.
    setY(_appHeight - _barHeight);
}

Toolbar::~Toolbar() = default;

void Toolbar::setActiveOverlay(std::unique_ptr<ActiveOverlay> overlay)
{
    // Passing null restores the default link, so the overlay calls elsewhere in this class need no
    // null check.
    _activeOverlay = overlay ? std::move(overlay) : ActiveOverlay::ofCurrentPage();
}

DisplayObject *Toolbar::element(const QString &id) const
{
    // An unknown id gives null, which is why callers test the result before using the object.
    return _elements.value(id).data();
}

// Moves the pivot to a named point of the bounds, given as "horizontal_vertical", and shifts the
// position by the same amount. With bounds from 0 to 40 wide and a pivot at 0, "center_top" sets
// pivot x to 20 and adds 20 to x, so an unscaled, unrotated object stays where it was.
void Toolbar::alignAndKeepXY(DisplayObject *object, const QString &align)
{
    if (!object || align.isEmpty())
        return;
    const double oldPivotX = object->pivotX();
    const double oldPivotY = object->pivotY();
    const QStringList words = align.split(QLatin1Char('_'));
    const QRectF bounds = object->localBounds();
    // A missing or unknown word leaves its axis alone: "left" by itself changes just the
    // horizontal pivot.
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
    // Null once the pointer is no longer over the button, which ends the hover.
    const bool over = event.touch(button) != nullptr;
    if (_looks.setHovered(button->name(), over))
        _looks.refresh(button);
}

void Toolbar::refreshLook(const QString &id)
{
    _looks.refresh(qobject_cast<Button *>(element(id)));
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
    // Read before the glow is set, since afterwards the answer would be lost. Repeated calls with
    // true thus renew the glow without flashing or sounding again.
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
    // The same rule as for the notes indicator: the flash and its cue come with a new glow, not
    // with a renewed one.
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
    // Choosing the selected tool again does nothing: no cue, no routing and no new highlight.
    if (tool == _selectedTool)
        return;
    if (!_selectedTool.isEmpty() && element(_selectedTool)) {
        const QString previous = _selectedTool;
        // The selected mark goes before the refresh, which would otherwise draw the button as
        // still selected.
        _looks.clearSelected(previous);
        refreshLook(previous);
        _glows.remove(element(previous));
    }
    // Set before the steps below, because the option choice and the mouse reminder read the
    // selected tool from this field.
    _selectedTool = tool;
    // An id without a tool row leaves the cursor as it was.
    if (const ToolRow *row = toolRow(tool))
        changeMouseCursor(row->cursor);
    handleOptionsBar(tool);
    activateTool(tool, playAudio);
    // Comes last because activation ends with the mouse reminder, which may remove the Mouse
    // button's glow; highlighting earlier could lose the mark of a newly selected Mouse tool.
    highlightTool(tool);
}

void Toolbar::highlightTool(const QString &tool)
{
    DisplayObject *button = element(tool);
    if (!button || tool == TOOL_SAVE_EXISTS)
        return;
    ToolbarAssetsBase *assets = ToolbarMain::assets();
    // For "Pencil" the picture is "button_pencil_active". Without assets the texture is empty and
    // the glow below is tried instead.
    const Texture selected =
        assets ? assets->getTexture(QStringLiteral("button_") + tool.toLower() + QStringLiteral("_active")) : Texture();
    if (selected) {
        _looks.setSelected(tool, selected);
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

// Serves tools and commands alike, and the lookup of a tool row decides which it is. The caller's
// wish for silence counts for tools alone.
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
        // A command with cueFirst sounds before it runs and the others after, so each cue plays
        // once. An unknown id skips the run and gets its cue from the second test.
        if (known && command->cueFirst)
            playAudio(cue, true);
        if (known)
            command->run(*this, tool);
        if (!known || !command->cueFirst)
            playAudio(cue, true);
    }
    // Reached after commands too, where it still judges the selected tool, not the command just
    // run.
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
        // Run for a remembered choice as well as a fresh one, so that returning to a tool applies
        // its own options again.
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
    // Bypasses selectTool, so this step itself changes neither the selected tool nor the cursor or
    // option bars.
    activateTool(command, true);
}

void Toolbar::playAudio(const QString &name, bool play)
{
    ToolbarAssetsBase *assets = ToolbarMain::assets();
    // The sound is checked before it is played, so an id without a cue stays silent.
    if (!play || !assets || !assets->getSound(name).isValid())
        return;
    // Without a channel, the one set earlier stays in place.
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
        // Moving from one edit tool to another finds the glow already there, so the pulse is not
        // restarted.
        const bool hadNoGlow = !ToolbarGlow::has(*mouse);
        _glows.set(mouse, QColor::fromRgb(MouseNotificationColor), 0);
        if (hadNoGlow)
            _glows.pulse(mouse, kPulseBlur, kMousePulse);
    } else if (mouse && ToolbarGlow::has(*mouse)) {
        _glows.remove(mouse);
    }
}

void Toolbar::onToolbarButtonTriggered(platform::display::Event &event)
{
    DisplayObject *button = event.currentTarget();
    if (!button)
        return;
    // The button's name is its id and must match a key of the action table; for other names the
    // lookup gives an empty action and the press is ignored.
    const QString id = button->name();
    if (const Action action = buttonActions().value(id))
        action(*this, id);
}

void Toolbar::handleOptionsBar(const QString &tool)
{
    const DrawOptions *row = drawOptionsOf(tool);
    // A tool without draw options passes nothing, which lowers both bars.
    _optionBars.show(row ? std::optional<OptionsBar>(row->bar) : std::nullopt);
}

void Toolbar::printScreen()
{
    // A tool bar that is not on a stage prints the current stage instead.
    printStage(stage() ? stage() : platform::display::Stage::current());
}

// ---------------------------------------------------------------------------------------------
// Option bars

void Toolbar::removeGlow(const QString &id)
{
    // A choice is empty until its tool is first used, and then there is no glow to remove.
    if (!id.isEmpty())
        _glows.remove(element(id));
}

void Toolbar::addOptionGlow(const QString &id)
{
    _glows.set(element(id), QColor::fromRgb(OptionGlowColor), 1);
}

// Stores the id as the selected tool's choice in this group and lights it. If one tool remembers A
// and the selected one B, picking C turns off A and B and lights C, while the first tool still
// remembers A. False means the selected tool has no such group; the old glows are off by then and
// no choice has changed.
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
    // Tested after the call, so the line is written just when the colour was stored for Marker2.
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
    // The old glow is found through the old choice, so it must go before the field is overwritten.
    removeGlow(defaultFontColour);
    defaultFontColour = colour;
    addOptionGlow(colour);
    _activeOverlay->setFontColour(colour, applyToOverlayGadgets);
}

void Toolbar::selectFontBackgroundColour(const QString &colour, bool applyToOverlayGadgets)
{
    // Group 1 holds the background colours, where group 0 holds the font colours. A rejected id
    // leaves the choice, its glow and the overlay unchanged.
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
    // Passed on without a check, a glow or a remembered choice, unlike the two colours.
    _activeOverlay->setFontWeight(weight);
}

} // namespace toolbar::core
