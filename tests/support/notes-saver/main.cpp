// Saves one notes file over and over until it is killed, so that a test can kill it in the middle
// of a save and look at what is left: each round adds a stroke to a large book and saves it into
// the notes name "killed" (the first round writes it, the others merge into it).
//
//   notes-saver DOCUMENTS_FOLDER
#include "toolbar/savesystem/core/SaveSystem.h"
#include "toolbar/savesystem/data/ShapeData.h"
#include "toolbar/savesystem/data/core/Book.h"
#include "toolbar/savesystem/data/core/GraphicElement.h"
#include "toolbar/savesystem/data/core/Page.h"

#include "platform/anim/FrameClock.h"
#include "platform/runtime/DesktopRuntime.h"
#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <QUuid>

#include <cstdio>
#include <memory>

namespace {

using namespace toolbar::savesystem;

std::shared_ptr<data::core::GraphicElement> stroke(int serial)
{
    auto record = std::make_shared<data::ShapeData>();
    record->strokeThickness = 3;
    for (int point = 0; point < 200; ++point)
        record->lines.append(QPointF(point + serial, point * 0.5));
    return std::make_shared<data::core::GraphicElement>(record, QUuid::createUuid().toString(QUuid::WithoutBraces));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 2)
        return 2;
    auto runtime = std::make_unique<platform::runtime::DesktopRuntime>();
    runtime->setDocumentsFolder(QString::fromLocal8Bit(argv[1]));
    platform::runtime::Runtime::setInstance(std::move(runtime));
    platform::anim::FrameClock::instance().startRealTime(5);
    core::SaveSystem &saveSystem = core::SaveSystem::instance();
    saveSystem.init(QStringLiteral("Book"), QStringLiteral("Publisher"), nullptr);

    auto book = std::make_shared<data::core::Book>(QStringLiteral("killed"));
    for (int screen = 0; screen < 40; ++screen) {
        auto page = std::make_shared<data::core::Page>(QStringLiteral("0|%1").arg(screen));
        for (int serial = 0; serial < 10; ++serial)
            page->addPageElement(stroke(serial));
        book->addPage(page);
    }
    int round = 0;
    std::function<void()> saveOnce;
    saveOnce = [&] {
        book->getPage(QStringLiteral("0|0"))->addPageElement(stroke(++round));
        saveSystem.setCurrentBook(book);
        saveSystem.saveBook(QStringLiteral("killed"));
        std::printf("round %d\n", round);
        std::fflush(stdout);
        platform::anim::FrameClock::instance().delayedCall(&saveSystem, 110, saveOnce);
    };
    saveOnce();
    return application.exec();
}
