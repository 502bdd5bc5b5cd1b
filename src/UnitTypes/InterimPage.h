#pragma once

#include "UnitTypes/UnitTypeBase.h"

#include <QPointer>
#include <QString>

namespace platform::display {
class TextField;
}

namespace UnitTypes {

// Stands in for a page class until the real one is written: a page object like any other that
// shows, on its white sheet, which class it stands for and which object it was opened for.
class InterimPage : public UnitTypeBase
{
    Q_OBJECT
public:
    // `qualifiedName` as registered: "UnitTypes.Unit.Unit3".
    explicit InterimPage(const QString &qualifiedName);

    // Registers an interim page under every page-class name that has no class yet.
    static void registerMissing();

    const QString &className() const { return _className; }
    int objectNumber() const { return _objectNumber; }
    platform::display::TextField *label() const;

private:
    QString _className;
    int _objectNumber = 0;
    QPointer<platform::display::TextField> _label;
};

} // namespace UnitTypes
