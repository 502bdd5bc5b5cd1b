/*
 * Builds the update dialog's window from the base window's pieces and turns clicks on its buttons
 * into one callback that carries the button's name. The constructor adds the message and the
 * buttons, `buttonsTrigger` attaches the callback, `silenceButtons` detaches it again, and
 * `unload` ends the window's use. The button pointers double as the record of what was offered: a
 * null one means that choice is not on show.
 */
#include "iwb/updater/gui/UpdaterGuiAlert.h"

#include "iwb/updater/gui/UpdaterGUI.h"
#include "iwb/updater/utils/Dispose.h"
#include "platform/display/TextField.h"

namespace iwb::updater::gui {

namespace {
constexpr double kButtonWidth = 150;
constexpr double kButtonHeight = 40;
// Centre line of the buttons within the content area. At a height of 40 they cover 280 to 320,
// just below the message box, which ends at 10 + 257 = 267.
constexpr double kButtonsY = 300;
constexpr double kManualX = 90;
// Both outer positions are fixed centres, while "auto" follows the window's width. At a width of
// 512 the buttons cover 15 to 165, 181 to 331 and 347 to 497, with gaps of 16.
constexpr double kSkipX = 422;
} // namespace

// The base gets an empty close action, so no close button is made and `closeTexture` is not drawn.
// "skip" is added unconditionally, which leaves at least one button whatever the two flags say.
UpdaterGuiAlert::UpdaterGuiAlert(const BookID &entry, const QString &title, const QString &message, double width,
                                 double height, bool addManualButton, bool addAutoButton,
                                 const platform::display::Texture &headerTexture,
                                 const platform::display::Texture &windowTexture,
                                 const platform::display::Texture &closeTexture,
                                 const platform::display::Texture &buttonEnabledTexture,
                                 const platform::display::Texture &buttonDisabledTexture)
    : UpdaterGuiWindow(title, width, height, {}, headerTexture, windowTexture, closeTexture)
{
    _text = createScrollText(message, 10, 10, 480, 257, UpdaterGUI::fontName(), 16, 0x222222);
    _text->textField()->setHtml(true);
    if (addManualButton)
        _manualButton = addButton(ManualName, UpdaterGUI::labelOr(entry.manualLabel(), UpdaterGUI::LABEL_MANUAL),
                                  kManualX, buttonEnabledTexture, buttonDisabledTexture);
    if (addAutoButton)
        _autoButton = addButton(AutoName, UpdaterGUI::labelOr(entry.autoLabel(), UpdaterGUI::LABEL_AUTO), width / 2,
                                buttonEnabledTexture, buttonDisabledTexture);
    _skipButton = addButton(SkipName, UpdaterGUI::labelOr(entry.skipLabel(), UpdaterGUI::LABEL_SKIP), kSkipX,
                            buttonEnabledTexture, buttonDisabledTexture);
    guiCenter();
}

UpdaterGuiButton *UpdaterGuiAlert::addButton(const QString &name, const QString &label, double centreX,
                                             const platform::display::Texture &enabled,
                                             const platform::display::Texture &disabled)
{
    UpdaterGuiButton *button = createButton(label, centreX, kButtonsY, kButtonWidth, kButtonHeight, enabled, disabled,
                                            true, UpdaterGUI::fontName(), 20, UpdaterGuiButton::EnabledLabelColor);
    // The name has to be set before `buttonsTrigger` runs, because the listener there copies it
    // once. `enable` then replaces the font passed above with the dialog's button font.
    button->setName(name);
    button->enable(true);
    return button;
}

QList<UpdaterGuiButton *> UpdaterGuiAlert::shownButtons() const
{
    QList<UpdaterGuiButton *> buttons;
    for (UpdaterGuiButton *button : {_manualButton, _autoButton, _skipButton})
        if (button)
            buttons.append(button);
    return buttons;
}

void UpdaterGuiAlert::buttonsTrigger(ButtonHandler handler)
{
    _handler = std::move(handler);
    for (UpdaterGuiButton *button : shownButtons()) {
        // Registered under this window, which is what lets `silenceButtons` find it. The listener
        // reads `_handler` when the event arrives, so a cleared handler makes it do nothing.
        button->addEventListener(platform::display::EventType::Triggered, this,
                                 [this, name = button->name()](platform::display::Event &) {
                                     if (_handler)
                                         _handler(name);
                                 });
    }
}

// Only the "triggered" listeners held for this window go. The buttons stay enabled and keep their
// own touch listener, so they still shrink when pressed.
void UpdaterGuiAlert::silenceButtons()
{
    for (UpdaterGuiButton *button : shownButtons())
        button->removeEventListener(platform::display::EventType::Triggered, this);
}

void UpdaterGuiAlert::unload()
{
    // The pieces are freed and their pointers cleared before the base call, which disposes of the
    // window itself and so has to come last.
    if (_text) {
        _text->setVisible(false);
        _text->unload();
    }
    for (UpdaterGuiButton *button : {_skipButton, _autoButton, _manualButton})
        utils::Dispose::sprite(button);
    _text = nullptr;
    _skipButton = _autoButton = _manualButton = nullptr;
    _handler = {};
    UpdaterGuiWindow::unload();
}

} // namespace iwb::updater::gui
