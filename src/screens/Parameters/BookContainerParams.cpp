/*
 * Supplies the menu table of a book and the path of its menu assets; book 1 is the only one with a
 * table.
 */
#include "screens/Parameters/BookContainerParams.h"

#include "platform/console/Console.h"

namespace screens::Parameters {

namespace {

BookContainerParams::Record firstBook()
{
    BookContainerParams::Record record;
    record.unitTitles = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                         QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")};
    record.unitDetails = {QStringLiteral("GOOD MORNING"), QStringLiteral("MY CLASSROOM"), QStringLiteral("COLOURS"),
                          QStringLiteral("HAPPY BIRTHDAY"), QStringLiteral("MY BODY"), QStringLiteral("MY PETS"),
                          QStringLiteral("FRUIT"), QStringLiteral("ANIMALS")};
    // Places and links pair up by index: the button at (302, 100) opens section_23, the one at
    // (525, 100) section_2. The grid has nine buttons while unitTitles has eight entries, so an
    // index into one list does not carry over to the other.
    record.unitButtons.xy = {{302, 100}, {525, 100}, {748, 100}, {302, 210}, {525, 210},
                             {748, 210}, {302, 321}, {525, 321}, {748, 321}};
    record.unitButtons.links = {QStringLiteral("section_23"), QStringLiteral("section_2"), QStringLiteral("section_3"),
                                QStringLiteral("section_4"),  QStringLiteral("section_5"), QStringLiteral("section_6"),
                                QStringLiteral("section_7"),  QStringLiteral("section_8"), QStringLiteral("section_9")};
    // Paired by index as well, six and six. `inactive` stays empty in both groups.
    record.workButtons.xy = {{432, 411}, {429, 515}, {658, 411}, {658, 515}, {229, 465}, {845, 465}};
    record.workButtons.links = {QStringLiteral("section_20"), QStringLiteral("section_50"), QStringLiteral("section_22"),
                                QStringLiteral("section_19"), QStringLiteral("section_18"), QStringLiteral("section_21")};
    return record;
}

} // namespace

BookContainerParams::Record BookContainerParams::getParameters(int num)
{
    if (num == 1)
        return firstBook();
    platform::console::Console::line(QStringLiteral("Book Parameters Error !!!"));
    // The default record still has its 150 ms and 0.3 s; its lists are empty, so a loop over the
    // buttons runs zero times.
    return {};
}

// Must name just the numbers getParameters() has a table for, so a new book is added in both
// places.
QList<int> BookContainerParams::bookNumbers()
{
    return {1};
}

QString BookContainerParams::assetFolder(int num)
{
    return QStringLiteral("assets/books/book") + QString::number(num) + QStringLiteral("/book_menu");
}

} // namespace screens::Parameters
