#include "AssetContributors.h"
#include "DemoBookError.h"
#include "DemoBookWriter.h"

#include "platform/console/Console.h"

#include <QGuiApplication>

using platform::console::Console;

// demo-book <programFolder>: writes or brings up to date the placeholder book in that folder.
int main(int argc, char **argv)
{
    // Pictures are drawn off screen; the generator never needs a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        Console::line(QStringLiteral("usage: demo-book <programFolder>"));
        return 2;
    }

    try {
        demobook::DemoBookWriter writer(arguments.at(1));
        demobook::writeDemoBook(writer);
        Console::line(QStringLiteral("demo-book: %1 files written, %2 kept in %3")
                          .arg(writer.filesWritten())
                          .arg(writer.filesKept())
                          .arg(writer.programFolder()));
        return 0;
    } catch (const demobook::DemoBookError &error) {
        Console::line(QStringLiteral("demo-book: ") + error.message());
        return 1;
    }
}
