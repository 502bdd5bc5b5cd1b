#include "toolbar/gadgets/keyboard/KeyboardDocuments.h"

#include <QFile>

// The documents sit in a static library: name them once so the linker keeps them.
static void initKeyboardResources()
{
    Q_INIT_RESOURCE(KeyboardAssets);
}

namespace toolbar::gadgets::keyboard {

void KeyboardDocuments::initResources()
{
    initKeyboardResources();
}

QByteArray KeyboardDocuments::builtIn(const QString &name)
{
    initResources();
    if (name != PARAMS && name != LAYOUTS)
        return {};
    QFile file(QStringLiteral(":/toolbar/") + name + QStringLiteral(".xml"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace toolbar::gadgets::keyboard
