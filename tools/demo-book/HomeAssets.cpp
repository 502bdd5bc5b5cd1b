/*
 * Writes the pictures of the home screen and of the book menus. File, atlas and region names come
 * from the same parameter classes that the screens use, so a renamed texture or a new link is
 * followed here without an edit.
 */
#include "DemoBookWriter.h"

#include "screens/Parameters/BookContainerParams.h"
#include "screens/Parameters/HomeContainerParams.h"

namespace demobook {

namespace {

using screens::Parameters::BookContainerParams;
using screens::Parameters::HomeContainerParams;

const QSize pageSize(1024, 582);
const QSize coverSize(260, 340);
// Unit buttons stand 223 points apart and rows 104 apart: a button fits in that cell.
const QSize menuButtonSize(200, 90);

void homeScreen(DemoBookWriter &writer)
{
    const QString folder = HomeContainerParams::AssetFolder + QLatin1Char('/');
    writer.writeTexture(folder + HomeContainerParams::BackgroundTexture + QStringLiteral(".png"), pageSize);
    QList<AtlasRegion> covers;
    // Books count from 1 up to and including booksNo. The menus follow bookNumbers() instead, so
    // the two ranges are set independently.
    for (int book = 1; book <= HomeContainerParams::getParameters().booksNo; ++book)
        covers.append({HomeContainerParams::coverTexture(book), coverSize});
    writer.writeAtlas(folder + HomeContainerParams::AtlasName, covers);
}

void bookMenu(DemoBookWriter &writer, int book)
{
    const QString folder = BookContainerParams::assetFolder(book) + QLatin1Char('/');
    writer.writeTexture(folder + BookContainerParams::BackgroundTexture + QStringLiteral(".png"), pageSize);
    // The record is held in a local because the loop below keeps pointers to its two link lists.
    const BookContainerParams::Record table = BookContainerParams::getParameters(book);
    QList<AtlasRegion> buttons;
    // Unit buttons and work buttons go into one atlas with one prefix, so a link needs to be
    // unique across both lists to have a region name of its own.
    for (const QStringList *links : {&table.unitButtons.links, &table.workButtons.links})
        for (const QString &link : *links)
            buttons.append({BookContainerParams::ButtonTexturePrefix + link, menuButtonSize});
    writer.writeAtlas(folder + BookContainerParams::AtlasName, buttons);
}

} // namespace

// The home screen's covers and each book's menu, from the tables the screens read.
void homeAssets(DemoBookWriter &writer)
{
    homeScreen(writer);
    for (int book : BookContainerParams::bookNumbers())
        bookMenu(writer, book);
}

} // namespace demobook
