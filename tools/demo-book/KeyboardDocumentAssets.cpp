#include "DemoBookError.h"
#include "DemoBookWriter.h"

#include "toolbar/gadgets/keyboard/KeyboardDocuments.h"

namespace demobook {

// The on-screen keyboard's parameters and layouts, as built into the program, beside the
// toolbar's pictures, for a start that loads the toolbar's assets from the book's folder.
void keyboardDocumentAssets(DemoBookWriter &writer)
{
    using toolbar::gadgets::keyboard::KeyboardDocuments;
    for (const QString &name : {KeyboardDocuments::PARAMS, KeyboardDocuments::LAYOUTS}) {
        const QByteArray document = KeyboardDocuments::builtIn(name);
        if (document.isEmpty())
            throw DemoBookError(QStringLiteral("the keyboard's document %1 is not built into the program").arg(name));
        writer.writeText(QStringLiteral("assets/toolbar/") + name + QStringLiteral(".xml"), QString::fromUtf8(document));
    }
}

} // namespace demobook
