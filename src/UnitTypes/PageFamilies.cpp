/*
 * Holds the table of page families and derives every page's qualified name from it, so names are
 * spelled in one place.
 */
#include "UnitTypes/PageFamilies.h"

namespace UnitTypes {

const QList<PageFamilies::Family> &PageFamilies::all()
{
    // Built on the first call and shared afterwards, which is why a reference can be returned.
    static const QList<Family> families{
        {QStringLiteral("Game"), 8},       {QStringLiteral("GrammarVideo"), 1}, {QStringLiteral("Poster"), 6},
        {QStringLiteral("SingMake"), 4},   {QStringLiteral("Revision"), 1},     {QStringLiteral("RevisionWork"), 1},
        {QStringLiteral("Song"), 1},       {QStringLiteral("Unit"), 8},         {QStringLiteral("Work"), 8},
    };
    return families;
}

QString PageFamilies::qualifiedName(const QString &family, int number)
{
    return QStringLiteral("UnitTypes.") + family + QLatin1Char('.') + family + QString::number(number);
}

QStringList PageFamilies::qualifiedNames()
{
    QStringList names;
    for (const Family &family : all()) {
        // Class numbers start at 1 and include the count: "Song" with 1 gives just
        // "UnitTypes.Song.Song1".
        for (int number = 1; number <= family.classes; ++number)
            names.append(qualifiedName(family.name, number));
    }
    return names;
}

} // namespace UnitTypes
