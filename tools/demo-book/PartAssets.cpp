#include "DemoBookWriter.h"

#include "screens/Parameters/PartContainerParams.h"

namespace demobook {

// The object buttons of the part screens: one picture per kind that the part table names, in
// the book's shared "exButtons" folder. A rotating kind is square so that it turns in place.
void partAssets(DemoBookWriter &writer)
{
    const QString folder = QStringLiteral("assets/books/book1/exButtons/");
    for (const QString &kind : screens::Parameters::PartContainerParams::buttonKinds())
        writer.writeTexture(folder + kind + QStringLiteral(".png"), QSize(64, 64));
}

} // namespace demobook
