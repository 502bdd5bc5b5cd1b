// screen-grab <file.png>: saves a picture of the whole X display named by DISPLAY.
// screen-grab --pointer <x> <y>: moves the pointer there first, so that nothing under it is
// hovered while a test looks.
// Tests use it to look at what a program they started under Xvfb shows.

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "xcb");  // a grab needs the real display, never the offscreen one
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QTextStream errors(stderr);
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) {
        errors << "screen-grab: no screen\n";
        return 1;
    }
    if (arguments.size() == 4 && arguments.at(1) == QStringLiteral("--pointer")) {
        QCursor::setPos(screen, arguments.at(2).toInt(), arguments.at(3).toInt());
        QGuiApplication::sync();
        return 0;
    }
    if (arguments.size() != 2) {
        errors << "usage: screen-grab <file.png> | screen-grab --pointer <x> <y>\n";
        return 2;
    }
    const QPixmap picture = screen->grabWindow(0);
    if (picture.isNull() || !picture.save(arguments.at(1), "PNG")) {
        errors << "screen-grab: could not grab the screen into " << arguments.at(1) << '\n';
        return 1;
    }
    return 0;
}
