/*
 * Joins fixed prefixes to their argument: 4 gives "screens.Parameters.Sections.Section4", "game_3"
 * gives "section_game_3".
 */
#include "screens/Parameters/Sections/SectionRow.h"

namespace screens::Parameters::Sections {

QString SectionRow::classNameFor(int number)
{
    return QStringLiteral("screens.Parameters.Sections.Section") + QString::number(number);
}

QString SectionRow::buttonName(const QString &link)
{
    return QStringLiteral("section_") + link;
}

} // namespace screens::Parameters::Sections
