// bare-window PICTURE [PICTURE...]: the least a Qt 6 program does to decode pictures and show
// the first full screen, a floor to set the program's first content beside
// (bench/first-content.sh, bench/intro-memory.sh). With one picture it only shows it; with ten
// of the book's pages it is the floor of a program that decodes ten pages before it shows one.

#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <vector>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 64;
    // Every picture is decoded and kept before the window shows, as pages ready to turn to.
    std::vector<QImage> pages;
    for (int index = 1; index < argc; ++index)
        pages.emplace_back(QString::fromLocal8Bit(argv[index]));
    QGraphicsScene scene;
    scene.addItem(new QGraphicsPixmapItem(QPixmap::fromImage(pages.front())));
    QGraphicsView view(&scene);
    view.setFrameShape(QFrame::NoFrame);
    // The screen's size as well: without a window manager full screen is only a wish.
    view.setGeometry(QGuiApplication::primaryScreen()->geometry());
    view.showFullScreen();
    return app.exec();
}
