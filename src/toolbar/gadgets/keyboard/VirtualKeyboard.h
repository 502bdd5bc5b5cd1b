#pragma once

#include "toolbar/gadgets/keyboard/VirtualKeyboardKey.h"
#include "toolbar/gadgets/keyboard/VirtualKeyboardLanguagePopUp.h"
#include "toolbar/gadgets/keyboard/VirtualKeyboardLayout.h"
#include "toolbar/gadgets/keyboard/VirtualKeyboardParams.h"
#include "toolbar/gadgets/keyboard/VirtualKeyboardSlider.h"

#include "platform/anim/FrameClock.h"
#include "platform/display/Sprite.h"

#include <QDomDocument>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class ToolbarAssetsBase;

namespace platform::controls {
class Label;
class TextInput;
} // namespace platform::controls

namespace toolbar::gadgets::keyboard {

class VirtualKeyboardKeyEvent;

// The on-screen keyboard: a background with a top strip (a preview line that mirrors the text
// being edited, an opacity and a size slider) and the keys of the current layout in rows. Its
// keys type into the text input that last held the focus while the focus watch ran (the
// current text input), and its language key opens the pop-up that switches the layout.
class VirtualKeyboard : public platform::display::Sprite
{
    Q_OBJECT
public:
    // Codes the keyboard acts on.
    static constexpr quint32 KEY_LANGUAGE = 0;
    static constexpr quint32 KEY_BACKSPACE = 8;
    static constexpr quint32 KEY_TAB = 9;
    static constexpr quint32 KEY_ENTER = 13;
    static constexpr quint32 KEY_SHIFT = 16;
    static constexpr quint32 KEY_CTRL = 17;
    static constexpr quint32 KEY_ALT = 18;
    static constexpr quint32 KEY_CAPS = 20;
    static constexpr quint32 KEY_ESCAPE = 27;
    // Where the key block starts below the top strip.
    static constexpr double KeysTop = 34;
    // The event a character key sends its input before typing; the data holds "charCode",
    // "keyCode", "keyLocation", "ctrlKey", "altKey" and "shiftKey".
    static inline const QString KEY_UP = QStringLiteral("keyUp");

    explicit VirtualKeyboard(ToolbarAssetsBase *assets, std::function<void()> windowResizeHandler = {});
    ~VirtualKeyboard() override;

    // The text input the keys edit, one for the whole program. Setting another input shows its
    // text in the preview line; setting none empties it.
    static platform::controls::TextInput *currentTextInput();
    static void setCurrentTextInput(platform::controls::TextInput *input);
    // The preview line of the keyboard built last, none before one is built.
    static platform::controls::Label *previewLine();

    // True runs the focus watch on every display frame; false stops it.
    void setFocusSearchActive(bool active);
    bool focusSearchActive() const { return _focusWatch != 0; }

    // Builds the keys of that layout and words the pop-up for it.
    void applyLayout(const QString &layoutID);
    // The pop-up's confirm: builds another layout; the current one's id changes nothing.
    void changeLayout(const QString &layoutID);

    // The keyboard's size as drawn: its parameters' size times its scale.
    double drawnWidth() const;
    double drawnHeight() const;

    const VirtualKeyboardParams &params() const { return *_params; }
    const QMap<QString, VirtualKeyboardLayout> &layouts() const { return _layouts; }
    const QStringList &layoutIDs() const { return _layoutIDs; }
    const VirtualKeyboardLayout *currentLayout() const;
    const QList<QPointer<VirtualKeyboardKey>> &keys() const { return _keys; }
    // The keys that share a code with at least one other key of the layout.
    QList<VirtualKeyboardKey *> linkedKeys(quint32 keyCode) const;
    bool shiftPressed() const { return _shiftPressed; }
    bool ctrlPressed() const { return _ctrlPressed; }
    bool altPressed() const { return _altPressed; }
    bool capsPressed() const { return _capsPressed; }
    VirtualKeyboardSlider *alphaSlider() const { return _alphaSlider.data(); }
    VirtualKeyboardSlider *scaleSlider() const { return _scaleSlider.data(); }
    platform::display::Sprite *rowContainer() const { return _rowContainer.data(); }
    VirtualKeyboardLanguagePopUp *languagePopUp() const { return _popUp.data(); }

    // Test-only: no current input and no preview line.
    static void resetStatics();

private:
    void readDocuments();
    void onKeyPressed(VirtualKeyboardKeyEvent &event);
    void typeCharacter(const VirtualKeyboardKey &key, platform::controls::TextInput &input);
    void applySpecialKey(quint32 keyCode, platform::controls::TextInput &input);
    void onModifierChanged(VirtualKeyboardKey &key);
    void refreshLabels(const QString &kind, bool held);
    void onSliderChanged(VirtualKeyboardSlider &slider);
    void layOutKeys();
    void clearKeys();
    void watchFocus();

    ToolbarAssetsBase *_assets;
    std::function<void()> _windowResizeHandler;
    std::unique_ptr<VirtualKeyboardParams> _params;
    QMap<QString, VirtualKeyboardLayout> _layouts;
    QStringList _layoutIDs;
    QString _currentLayout;
    QList<QPointer<VirtualKeyboardKey>> _keys;
    QHash<quint32, QList<QPointer<VirtualKeyboardKey>>> _multipleKeys;
    QList<QPointer<platform::display::Sprite>> _rows;
    bool _shiftPressed = false;
    bool _ctrlPressed = false;
    bool _altPressed = false;
    bool _capsPressed = false;
    platform::anim::WorkId _focusWatch = 0;
    QPointer<VirtualKeyboardSlider> _alphaSlider;
    QPointer<VirtualKeyboardSlider> _scaleSlider;
    QPointer<platform::display::Sprite> _rowContainer;
    QPointer<VirtualKeyboardLanguagePopUp> _popUp;
};

} // namespace toolbar::gadgets::keyboard
