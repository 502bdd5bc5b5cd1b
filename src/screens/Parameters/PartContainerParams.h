#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

namespace screens::Parameters {

// The object buttons of every part screen, as one table: where each button stands, which picture
// of the book's "exButtons" folder it shows and how it pulses. The part screen reads a row; the
// demo-book generator reads the kinds, so that every picture a row names exists.
class PartContainerParams
{
public:
    PartContainerParams() = delete;

    // The pulse of every object button, the same in every row.
    struct ExButtonsParams
    {
        double startScale = 0.666;
        double endScale = 1;
        int zoom1DurationMS = 1000;
        int zoom2DurationMS = 1000;
        int pauseDurationMS = 4000;
    };

    // One row. A missing row leaves both button lists empty.
    struct Record
    {
        int delayTimer = 150;     // ms between the starts of two button fades
        double delayTween = 0.3;  // s, length of one fade
        bool loaderVisible = false;
        ExButtonsParams exButtonsParams;
        QList<QPointF> exButtonsXY;  // button centres in object order; their count is the button count
        QStringList exButtonsType;   // kinds by position; may be longer or shorter than the centres
    };

    static inline const QString MissingUnitLine = QStringLiteral("Parts Unit No Parameters Error !!!");
    static inline const QString MissingTypeLine = QStringLiteral("Parts Unit Type Parameters Error !!!");
    // The look of a button whose row names no kind for it.
    static inline const QString DefaultKind = QStringLiteral("exButton");

    // The row of the unit for part `partNo`; a missing row writes one console line.
    static Record getParameters(const QString &unitType, int unitNo, int partNo);

    // Every kind that some row names, sorted, each once.
    static QStringList buttonKinds();
};

} // namespace screens::Parameters
