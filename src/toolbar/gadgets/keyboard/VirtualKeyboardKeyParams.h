#pragma once

#include "toolbar/gadgets/keyboard/VirtualKeyboardKeyStateParams.h"

#include <QDomElement>
#include <QList>
#include <QString>

#include <optional>

namespace toolbar::gadgets::keyboard {

// One key of a keyboard layout: its size, its kind ("normal" keys type their label, "special"
// keys act by their code), its desktop key code, whether it latches, and its looks.
class VirtualKeyboardKeyParams
{
public:
    static inline const QString TYPE_NORMAL = QStringLiteral("normal");
    static inline const QString TYPE_SPECIAL = QStringLiteral("special");

    VirtualKeyboardKeyParams(double width, double height, QString type, quint32 keyCode, bool toggle,
                             QList<VirtualKeyboardKeyStateParams> states);
    // Absent numbers read as not-a-number, an absent key code as 0 (the language key's).
    explicit VirtualKeyboardKeyParams(const QDomElement &xml);

    // One record per `key` child of a row, in order.
    static QList<VirtualKeyboardKeyParams> vectorFromXML(const QDomElement &xml);

    // The first state, in document order, of that kind.
    std::optional<VirtualKeyboardKeyStateParams> getState(const QString &state) const;
    // The "normal" state, else the "pressed" one.
    std::optional<VirtualKeyboardKeyStateParams> getInitState() const;

    double width() const { return _width; }
    double height() const { return _height; }
    const QString &type() const { return _type; }
    quint32 keyCode() const { return _keyCode; }
    bool toggle() const { return _toggle; }
    const QList<VirtualKeyboardKeyStateParams> &states() const { return _states; }

private:
    double _width;
    double _height;
    QString _type;
    quint32 _keyCode;
    bool _toggle;
    QList<VirtualKeyboardKeyStateParams> _states;
};

} // namespace toolbar::gadgets::keyboard
