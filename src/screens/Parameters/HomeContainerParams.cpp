/*
 * Fills the home table with one book, its cover centred at (512, 318), and builds cover texture
 * names such as home_book_1.
 */
#include "screens/Parameters/HomeContainerParams.h"

namespace screens::Parameters {

HomeContainerParams::Record HomeContainerParams::getParameters()
{
    Record record;
    record.booksNo = 1;
    record.autoLoadBook1 = false;
    record.loaderVisible = false;
    // One point per book, so the length goes with booksNo.
    record.booksXY = {QPointF(512, 318)};
    record.timerDelay = 0;
    return record;
}

QString HomeContainerParams::coverTexture(int bookNumber)
{
    return QStringLiteral("home_book_") + QString::number(bookNumber);
}

} // namespace screens::Parameters
