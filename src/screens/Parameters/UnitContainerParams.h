#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

namespace screens::Parameters {

// The part buttons of every unit screen, as one table: where each button stands and how large it
// is drawn. The unit screen reads a row; the demo-book generator reads the rows, so that every
// unit folder holds a picture for each of its parts.
class UnitContainerParams
{
public:
    UnitContainerParams() = delete;

    // One row. A missing row leaves only the three common keys: no button lists.
    struct Record
    {
        int delayTimer = 150;     // ms between the starts of two button fades
        double delayTween = 0.3;  // s, length of one fade
        bool loaderVisible = false;
        std::optional<QList<QPointF>> partButtonsXY;  // centres, one per part, in part order
        std::optional<QList<double>> partButtonsScale;
        std::optional<QList<int>> inactiveParts;  // part numbers counted from 1
    };

    // The units of one type that have a row: numbers first to last, or any number.
    struct Units
    {
        QString unitType;
        int firstNumber = 1;
        int lastNumber = 1;
        bool anyNumber = false;
        bool contains(int unitNo) const { return anyNumber || (unitNo >= firstNumber && unitNo <= lastNumber); }
    };

    static inline const QString MissingUnitLine = QStringLiteral("Parts Unit No Parameters Error !!!");
    static inline const QString MissingTypeLine = QStringLiteral("Parts Unit Type Parameters Error !!!");

    // The row of the unit; a missing row writes one console line.
    static Record getParameters(const QString &unitType, int unitNo);

    // Every type with rows, in table order.
    static QList<Units> units();
};

} // namespace screens::Parameters
