/*
 * Two tables keyed by id drive the toolbar: one gives what a tap on a button does, the other what
 * a command runs. A tap's action first takes off page effects such as the zoom or the spotlight
 * where the command or tool calls for it, then hands the id to `selectTool`, `doCommand` or one of
 * the option selectors. Page work goes through the bar's active overlay, while windows are opened
 * and closed through the `ToolbarMain` singleton. No window state is kept here: the facade's
 * visibility flags are read afresh on each tap.
 */
#include "toolbar/core/Toolbar.h"

#include "toolbar/core/ActiveOverlay.h"
#include "toolbar/core/ToolbarMain.h"
#include "toolbar/core/ToolbarRows.h"

#include "platform/anim/FrameClock.h"

#include <QList>

// What the toolbar's buttons and commands do, keyed by id.
namespace toolbar::core {

namespace {

// The zoom slides out before a tool that needs the whole page; true when it was zoomed.
bool zoomOutIfZoomed(ActiveOverlay &overlay)
{
    // The result matters to Zoom, which must not select its tool again after zooming out, and to
    // Print, which must wait for the slide; other callers ignore it.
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
    // Members are named by pointer, so one loop serves all gadgets and a further gadget needs only
    // a further row.
    bool ToolbarMain::*visible;
    void (ToolbarMain::*show)(bool);
};

const QList<GadgetToggle> &gadgetToggles()
{
    // Built on the first call, so the id constants it copies need not be ready before this file's
    // own static data.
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
    // An id without a row does nothing. The show function gets the opposite of the present flag:
    // with `timerVisible` true, the Timer button calls `showTimer(false)`.
    for (const GadgetToggle &gadget : gadgetToggles())
        if (gadget.tool == tool)
            (facade.*gadget.show)(!(facade.*gadget.visible));
}

// Save and Load share one window: the tool of the mode shown closes it, the other one swaps the mode.
void toggleSaveLoadWindow(bool save)
{
    ToolbarMain &facade = ToolbarMain::instance();
    // Both flags are read before any window call, so hiding one mode cannot change the decision
    // about the other.
    const bool thisModeShown = save ? facade.saveWindowVisible : facade.loadWindowVisible;
    const bool otherModeShown = save ? facade.loadWindowVisible : facade.saveWindowVisible;
    if (thisModeShown) {
        facade.hideSaveLoadWindow(save);
        return;
    }
    // Example: Save tapped while the Load window is up gives `thisModeShown` false and
    // `otherModeShown` true, so `hideSaveLoadWindow(false)` runs, then `showSaveLoadWindow(true)`.
    if (otherModeShown)
        facade.hideSaveLoadWindow(!save);
    facade.showSaveLoadWindow(save);
}

} // namespace

const QHash<QString, Toolbar::Command> &Toolbar::commands()
{
    // The lambdas capture nothing, as `Action` is a plain function pointer; the bar comes in as an
    // argument and one table serves every toolbar. Print alone sets `cueFirst`.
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

const QHash<QString, Toolbar::Action> &Toolbar::buttonActions()
{
    static const QHash<QString, Action> table = [] {
        const Action select = [](Toolbar &bar, const QString &id) { bar.selectTool(id); };
        const Action command = [](Toolbar &bar, const QString &id) { bar.doCommand(id); };
        // The command runs at once, without waiting for the zoom to slide out; Print is the entry
        // that waits.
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
                 // The result is ignored: the screen is cleared whether or not the spotlight was
                 // on.
                 spotlightOffIfOn(bar.activeOverlay());
                 bar.doCommand(id);
             }},
            {TOOL_SAVE,
             [](Toolbar &bar, const QString &id) {
                 zoomOutIfZoomed(bar.activeOverlay());
                 bar.doCommand(id);
                 // The Mouse tool follows the window command, with its audio off so that it adds
                 // no cue of its own.
                 bar.selectTool(TOOL_MOUSE, false);
             }},
            {TOOL_ANNOTATIONS, commandUnzoomed},
            {TOOL_PRINT,
             [](Toolbar &bar, const QString &id) {
                 // The paper shows the page unzoomed: the zoom slides out first and the print follows.
                 if (zoomOutIfZoomed(bar.activeOverlay())) {
                     // The lambda runs after this action has returned, so it names `TOOL_PRINT`
                     // instead of capturing the reference `id`. It does keep a reference to the
                     // bar, which must still exist then.
                     platform::anim::FrameClock::instance().delayedCall(&bar, SlideMs,
                                                                        [&bar] { bar.doCommand(TOOL_PRINT); });
                 } else {
                     bar.doCommand(id);
                 }
             }},
        };
        // Load can share Save's action because that action passes on the id it is given. The copy
        // must come after the table's initial rows: `value` would give a null function for an id
        // not yet present.
        actions.insert(TOOL_LOAD, actions.value(TOOL_SAVE));
        // Gadget taps bypass `commands()` and `selectTool`, so they play their cue here.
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
        // The sections are told apart by position alone: 0 text colours, 1 backgrounds, 2
        // attributes. Reordering `fontSections()` without changing these indexes would send taps
        // to the wrong selector.
        addOptions(fontSections().at(0).buttons, [](Toolbar &bar, const QString &id) { bar.selectFontColour(id, true); });
        addOptions(fontSections().at(1).buttons,
                   [](Toolbar &bar, const QString &id) { bar.selectFontBackgroundColour(id, true); });
        addOptions(fontSections().at(2).buttons, [](Toolbar &bar, const QString &id) { bar.selectFontWeight(id); });
        return actions;
    }();
    return table;
}

} // namespace toolbar::core
