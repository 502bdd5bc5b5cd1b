// bare-window PICTURE: the least a Qt 6 program does to show a picture full screen, a floor to
// set the program's first content beside (bench/intro-memory.sh).

#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPixmap>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 64;
    QGraphicsScene scene;
    scene.addItem(new QGraphicsPixmapItem(QPixmap(QString::fromLocal8Bit(argv[1]))));
    QGraphicsView view(&scene);
    view.setFrameShape(QFrame::NoFrame);
    // The screen's size as well: without a window manager full screen is only a wish.
    view.setGeometry(QGuiApplication::primaryScreen()->geometry());
    view.showFullScreen();
    return app.exec();
}
