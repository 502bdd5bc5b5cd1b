#pragma once

#include "toolbar/gadgets/keyboard/KeyboardButton.h"
#include "toolbar/gadgets/keyboard/LanguageSpinnerList.h"
#include "toolbar/gadgets/keyboard/PopUpWindow.h"
#include "toolbar/gadgets/keyboard/VirtualKeyboardLayout.h"
#include "toolbar/gadgets/keyboard/VirtualKeyboardParams.h"

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

#include <QMap>
#include <QPointer>
#include <QStringList>

#include <functional>

class ToolbarAssetsBase;

namespace toolbar::gadgets::keyboard {

// The keyboard's language chooser: a grey cover over the whole keyboard that takes the touches
// meant for it, and a window with a list of the layouts (flag and name), a cancel and a confirm
// button. The title and the button labels are those of the current layout.
class VirtualKeyboardLanguagePopUp : public platform::display::Sprite
{
    Q_OBJECT
public:
    using OkFunction = std::function<void(const QString &layoutId)>;
    static inline const QString DefaultTitle = QStringLiteral("Choose language");

    VirtualKeyboardLanguagePopUp(const VirtualKeyboardParams &keyboardParams, ToolbarAssetsBase *assets,
                                 const QMap<QString, VirtualKeyboardLayout> &layouts, const QStringList &layoutIDs,
                                 OkFunction okFunction);

    // Selects the first item of that id (else the selection stays) and words the window.
    void setValues(const QString &id, const QString &headerTitle, const QString &okLabel, const QString &cancelLabel);

    static KeyboardButton *getButton(const QString &label, double width, double height, ToolbarAssetsBase *assets,
                                     const QRectF &grid, const params::TextFormatParams &format,
                                     std::function<void(KeyboardButton &)> buttonListener = {});

    platform::display::Quad *bgQuad() const { return _bgQuad.data(); }
    PopUpWindow *window() const { return _window.data(); }
    LanguageSpinnerList *list() const { return _list.data(); }
    KeyboardButton *okButton() const { return _ok.data(); }
    KeyboardButton *cancelButton() const { return _cancel.data(); }

private:
    void onButton(KeyboardButton &button);

    OkFunction _okFunction;
    QPointer<platform::display::Quad> _bgQuad;
    QPointer<PopUpWindow> _window;
    QPointer<LanguageSpinnerList> _list;
    QPointer<KeyboardButton> _ok;
    QPointer<KeyboardButton> _cancel;
};

} // namespace toolbar::gadgets::keyboard
