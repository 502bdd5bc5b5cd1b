#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace UnitTypes {

// The page classes of the book, family by family: a family "Unit" with 8 classes names
// "UnitTypes.Unit.Unit1" to "UnitTypes.Unit.Unit8". The registry of page classes holds exactly these.
class PageFamilies
{
public:
    PageFamilies() = delete;

    struct Family
    {
        QString name;
        int classes;
    };

    static const QList<Family> &all();
    // "UnitTypes.", the family, ".", the family and the number.
    static QString qualifiedName(const QString &family, int number);
    static QStringList qualifiedNames();
};

} // namespace UnitTypes
