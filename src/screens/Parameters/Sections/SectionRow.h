#pragma once

#include <QList>
#include <QPointF>
#include <QString>

namespace screens::Parameters::Sections {

// One section of the book: its unit buttons and whether the screen shows them or opens its only
// unit at once. The section screen is built from it; the demo-book generator reads it too.
struct SectionRow
{
    enum class OnLoad { OpensItsUnit, ShowsButtons };

    // A link names a unit type and a unit number joined by "_" ("singMake_2").
    struct UnitButton
    {
        QString link;
        QPointF centre;  // points of the page area; unused by a section that opens its unit
    };

    int number = 0;
    QString unitType;
    QList<UnitButton> unitButtons;  // in button order
    OnLoad onLoad = OnLoad::OpensItsUnit;
    QList<int> inactiveUnitButtons;  // places counted from 1

    // The qualified class name the section is created by.
    QString className() const { return classNameFor(number); }
    static QString classNameFor(int number);
    // "section_" and the link: the name of a button's texture and image.
    static QString buttonName(const QString &link);
};

} // namespace screens::Parameters::Sections
