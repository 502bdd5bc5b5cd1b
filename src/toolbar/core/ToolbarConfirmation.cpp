/*
 * Asks one question over the toolbar and carries out the answer through the ToolbarMain facade.
 * The constructor builds a centred panel with the question and two buttons, and each button leads
 * to a handler that lets only the first answer through. Both handlers close the window through the
 * facade; saving ends there, while deleting and cancelling bring back the save and load dialog in
 * its former mode.
 */
#include "toolbar/core/ToolbarConfirmation.h"

#include "platform/console/Console.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "toolbar/core/SaveLoadNotes.h"
#include "toolbar/core/SaveLoadTexts.h"
#include "toolbar/core/ToolbarMain.h"
#include "toolbar/core/ToolbarSaveLoad.h"

namespace toolbar::core {

using platform::display::Event;
namespace EventType = platform::display::EventType;

namespace {
constexpr double kButtonY = 135;
constexpr double kConfirmX = 80;
constexpr double kCancelX = 258;
} // namespace

ToolbarConfirmation::ToolbarConfirmation(bool saveMode, const QString &filename, bool isOverwrite)
    : _saveMode(saveMode), _filename(filename), _isOverwrite(isOverwrite)
{
    setName(QStringLiteral("ToolBar Confirmation Window"));
    _background = new Sprite();
    _background->addChild(SaveLoadTexts::picture(QStringLiteral("saveLoad_bg_confirm")));
    _question = SaveLoadTexts::textField(isOverwrite ? QStringLiteral("UpdateConfirmation")
                                                     : QStringLiteral("DeleteConfirmation"));
    _background->addChild(_question);
    const ToolbarMain &facade = ToolbarMain::instance();
    // Measured before the buttons are added, so the panel is centred by the picture and the
    // question alone. On an 1000 wide screen a 400 wide panel starts at x = 300.
    const QRectF size = _background->bounds(_background);
    _background->setXY((facade.appWidth() - size.width()) / 2, (facade.appHeight() - size.height()) / 2);
    addChild(_background);

    _confirmButton = SaveLoadTexts::button(isOverwrite ? QStringLiteral("SaveButton") : QStringLiteral("DeleteButton"));
    _confirmButton->setXY(kConfirmX, kButtonY);
    _confirmButton->addEventListener(EventType::Triggered, this, &ToolbarConfirmation::onConfirm);
    _background->addChild(_confirmButton);
    _cancelButton = SaveLoadTexts::button(QStringLiteral("CancelButton"));
    _cancelButton->setXY(kCancelX, kButtonY);
    _cancelButton->addEventListener(EventType::Triggered, this, &ToolbarConfirmation::onCancel);
    _background->addChild(_cancelButton);
}

void ToolbarConfirmation::onConfirm(Event &event)
{
    Q_UNUSED(event);
    if (_answered)
        return;
    // Set before anything closes, so a second trigger arriving during the work below returns at
    // once.
    _answered = true;
    // Closing drops this window: keep what the answer needs first.
    const QString name = _filename;
    const bool mode = _saveMode;
    const bool overwrite = _isOverwrite;
    ToolbarMain &facade = ToolbarMain::instance();
    // The facade completes the dialog's content before returning it; null means there is no
    // dialog, and then no notes are touched.
    ToolbarSaveLoad *dialog = facade.saveLoadWindow();
    if (overwrite) {
        if (dialog)
            dialog->notes().saveBook(name);
        facade.hideConfirmWindow();
        return;
    }
    platform::console::Console::line(QStringLiteral("NAME: ") + name);
    if (dialog)
        dialog->notes().deleteBook(name);
    facade.hideConfirmWindow();
    // The dialog comes back after the question is gone, in the mode it was asked from.
    facade.showSaveLoadWindow(mode);
}

void ToolbarConfirmation::onCancel(Event &event)
{
    Q_UNUSED(event);
    if (_answered)
        return;
    _answered = true;
    // Copied before hideConfirmWindow drops this object, since the member is needed afterwards.
    const bool mode = _saveMode;
    ToolbarMain &facade = ToolbarMain::instance();
    facade.hideConfirmWindow();
    facade.showSaveLoadWindow(mode);
}

} // namespace toolbar::core
