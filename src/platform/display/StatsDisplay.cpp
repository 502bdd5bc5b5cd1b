#include "platform/display/StatsDisplay.h"

#include "platform/anim/FrameClock.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <cmath>

namespace platform::display {

namespace {
constexpr double kUpdateEveryMs = 500;
constexpr double kWidth = 90;
constexpr double kHeight = 36;
} // namespace

StatsDisplay::StatsDisplay(DisplayObject *parent) : Sprite(parent)
{
    setTouchable(false);
    auto *background = new Quad(kWidth, kHeight, Qt::black);
    background->setAlpha(0.7);
    addChild(background);
    TextFormat format;
    format.size = 11;
    format.color = Qt::white;
    _text = new TextField(kWidth - 8, kHeight - 4, QStringLiteral("FPS: -\nOBJ: -"), format);
    _text->setXY(4, 2);
    addChild(_text);
    anim::FrameClock::instance().onFrame(this, [this](double elapsedMs) { onFrame(elapsedMs); });
}

int StatsDisplay::countObjects(const DisplayObject &root)
{
    int count = 1;
    if (const auto *container = dynamic_cast<const Sprite *>(&root))
        for (const DisplayObject *child : container->children())
            count += countObjects(*child);
    return count;
}

void StatsDisplay::onFrame(double elapsedMs)
{
    ++_frames;
    _sinceUpdateMs += elapsedMs;
    if (_sinceUpdateMs < kUpdateEveryMs)
        return;
    const double fps = _frames * 1000.0 / _sinceUpdateMs;
    const Stage *onStage = stage();
    _text->setText(QStringLiteral("FPS: %1\nOBJ: %2")
                       .arg(std::lround(fps))
                       .arg(onStage ? countObjects(*onStage) : 0));
    _frames = 0;
    _sinceUpdateMs = 0;
}

} // namespace platform::display
