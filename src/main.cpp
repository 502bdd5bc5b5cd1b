#include "AppDescriptor.h"
#include "platform/anim/FrameClock.h"
#include "platform/audio/Audio.h"
#include "platform/audio/QtAudioBackend.h"
#include "platform/console/Console.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/StageView.h"
#include "platform/runtime/Runtime.h"
#include "platform/video/QtVideoBackend.h"

#include <QApplication>
#include <QDir>
#include <QResizeEvent>

#include <memory>

namespace {

using platform::display::StageView;

// Keeps the stage at 4:3, centred, with even sides, whatever the window's size.
class LetterboxKeeper : public QObject
{
public:
    explicit LetterboxKeeper(StageView &view) : QObject(&view), _view(view) { view.installEventFilter(this); }

    static QRect centred(const QSize &window)
    {
        int width = window.width();
        int height = window.height();
        if (height * 4 < width * 3)
            width = height * 4 / 3;
        else
            height = width * 3 / 4;
        width -= width % 2;
        height -= height % 2;
        return {(window.width() - width) / 2, (window.height() - height) / 2, width, height};
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &_view && event->type() == QEvent::Resize)
            _view.setViewportRectangle(centred(static_cast<QResizeEvent *>(event)->size()));
        return false;
    }

private:
    StageView &_view;
};

} // namespace

int main(int argc, char **argv)
{
    platform::video::QtVideoBackend::prepareEnvironment();
    QApplication app(argc, argv);

    auto &runtime = platform::runtime::Runtime::instance();
    runtime.setDescriptor(AppDescriptor::compiledIn());
    platform::audio::Audio::setBackend(std::make_unique<platform::audio::QtAudioBackend>());
    platform::anim::FrameClock::instance().startRealTime();

    platform::display::Stage stage(1024, 768);
    platform::display::Stage::setCurrent(&stage);
    StageView view(stage);
    view.setWindowTitle(runtime.descriptor().name);
    new LetterboxKeeper(view);
    runtime.setWindow(&view);

    const QString placeholder = QDir(runtime.programFolder()).filePath(QStringLiteral("assets/books/placeholder.png"));
    const auto texture = platform::display::Texture::fromFile(placeholder);
    if (texture.isNull())
        platform::console::Console::line(QStringLiteral("Main, missing picture : ") + placeholder);
    auto *picture = new platform::display::Image(texture);
    picture->setY(70);
    stage.addChild(picture);

    runtime.enterFullScreen();
    const int result = app.exec();
    platform::audio::Audio::reset();
    return result;
}
