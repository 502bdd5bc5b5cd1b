#pragma once

#include <QDomElement>
#include <QString>
#include <QStringList>

namespace toolbar::gadgets::keyboard {

// One look of an on-screen key: the kinds of state it serves ("normal", "shift", ...), the label
// shown and typed in it, whether it is also shown small in the key's corner, and an icon.
class VirtualKeyboardKeyStateParams
{
public:
    static inline const QString TYPE_NORMAL = QStringLiteral("normal");
    static inline const QString TYPE_PRESSED = QStringLiteral("pressed");
    static inline const QString TYPE_SHIFT = QStringLiteral("shift");
    static inline const QString TYPE_CAPS = QStringLiteral("caps");

    VirtualKeyboardKeyStateParams(QStringList types, QString label, bool visible = true, QString icon = {},
                                  QString iconAlign = QStringLiteral("center"), double labelOffsetX = 0,
                                  double labelOffsetY = 0);
    // Every attribute is read as it stands: an absent `visible` is false, an absent icon "".
    explicit VirtualKeyboardKeyStateParams(const QDomElement &xml);

    // True when one of the kinds equals `type` exactly (kinds are not trimmed).
    bool hasType(const QString &type) const;

    const QStringList &types() const { return _types; }
    const QString &label() const { return _label; }
    bool visible() const { return _visible; }
    const QString &icon() const { return _icon; }
    const QString &iconAlign() const { return _iconAlign; }
    double labelOffsetX() const { return _labelOffsetX; }
    double labelOffsetY() const { return _labelOffsetY; }

private:
    QStringList _types;
    QString _label;
    bool _visible;
    QString _icon;
    QString _iconAlign;
    double _labelOffsetX;
    double _labelOffsetY;
};

} // namespace toolbar::gadgets::keyboard
