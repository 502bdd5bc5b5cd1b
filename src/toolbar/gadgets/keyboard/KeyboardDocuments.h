#pragma once

#include <QByteArray>
#include <QString>

namespace toolbar::gadgets::keyboard {

// The keyboard's parameters and layouts documents as they are built into the program, for the
// keyboard to fall back on and for the demo book to copy into its asset folder.
class KeyboardDocuments
{
public:
    static inline const QString PARAMS = QStringLiteral("keyboard_params");
    static inline const QString LAYOUTS = QStringLiteral("keyboard_layouts");

    KeyboardDocuments() = delete;

    // The document's bytes, empty for any other name. Also makes the documents visible to the
    // toolbar's asset provider, which serves them by the same names.
    static QByteArray builtIn(const QString &name);
    static void initResources();
};

} // namespace toolbar::gadgets::keyboard
