#pragma once

#include "toolbar/gadgets/keyboard/VirtualKeyboardKeyParams.h"
#include "toolbar/params/TextFormatParams.h"

#include "platform/controls/Label.h"
#include "platform/display/Sprite.h"

#include <QPointer>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

class ToolbarAssetsBase;

namespace platform::display {
class Image;
class TouchEvent;
} // namespace platform::display

namespace toolbar::gadgets::keyboard {

// One key of the on-screen keyboard: nine-slice skins for released, pressed and hovered, its
// label (and icon) of its initial state, a small corner label of its second state, and, for a
// latching key, a held state that each press flips.
class VirtualKeyboardKey : public platform::display::Sprite
{
    Q_OBJECT
public:
    using Listener = std::function<void(VirtualKeyboardKey &)>;

    VirtualKeyboardKey(ToolbarAssetsBase *assets, const QRectF &rect, VirtualKeyboardKeyParams params,
                       Listener triggerListener = {},
                       std::optional<params::TextFormatParams> defaultTextFormat = std::nullopt,
                       std::optional<params::TextFormatParams> pressedTextFormat = std::nullopt,
                       std::optional<params::TextFormatParams> secondStateTextFormat = std::nullopt);

    const VirtualKeyboardKeyParams &params() const { return _params; }
    // The kind of state whose label the key shows: "normal", "shift" or "caps".
    const QString &keyState() const { return _keyState; }
    // The label shown large, which a character key types.
    QString label() const;
    // The small corner label, "" without one.
    QString secondaryLabel() const;
    bool hasSecondaryLabel() const { return static_cast<bool>(_secondaryLabel); }

    // Latching keys only: held or released. Setting it calls the held-state listener on a change.
    bool isSelected() const { return _selected; }
    void setSelected(bool selected);
    void setHeldStateListener(Listener listener) { _heldStateListener = std::move(listener); }

    // Shows the state of kind `primary` large and, in the corner, the one of kind `secondary`.
    void changeStates(const QString &primary, const QString &secondary);
    // Replaces the key's label and its label colour and effects (the language key's).
    void setLabel(const QString &text, std::optional<quint32> color = std::nullopt,
                  const QList<platform::display::Filter> &filters = {});
    // Puts a picture on the key in place of its state's icon, scaled and centred by the caller.
    void setIcon(platform::display::Image *icon);

    // Presses the key as a tap does: flips a latching key, then reports the press.
    void press();
    // Frees the corner label and the key itself; errors are ignored. Safe to call twice.
    void unload();

private:
    enum class Look { Up, Down, Hover };
    void onTouch(platform::display::TouchEvent &event);
    void showLook(Look look);
    void refreshLook();
    void showIconFor(bool held);

    VirtualKeyboardKeyParams _params;
    Listener _triggerListener;
    Listener _heldStateListener;
    ToolbarAssetsBase *_assets;
    QString _keyState = QStringLiteral("normal");
    QString _iconName;
    bool _selected = false;
    bool _isDown = false;
    bool _hovered = false;
    bool _unloaded = false;
    QPointer<platform::display::DisplayObject> _upSkin;
    QPointer<platform::display::DisplayObject> _downSkin;
    QPointer<platform::display::DisplayObject> _hoverSkin;
    QPointer<platform::display::Image> _icon;
    QPointer<platform::controls::Label> _label;
    QPointer<platform::controls::Label> _secondaryLabel;
};

} // namespace toolbar::gadgets::keyboard
