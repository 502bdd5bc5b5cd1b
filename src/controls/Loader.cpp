/*
 * Shows loading progress as a ring and hands over to the level when loading is complete. The
 * frames are painted into one sheet and cut into an atlas, from which a stopped clip is made. Each
 * progress report is mapped to a frame number or to -1, which runs the completion callback and
 * then unloads the loader. The completion is given up before it is called, so it can run only
 * once.
 */
#include "controls/Loader.h"

#include "Utilities/Dispose.h"
#include "Utilities/UnloadStep.h"
#include "platform/anim/FrameClock.h"

#include <QImage>
#include <QPainter>

#include <array>
#include <utility>

namespace controls {

using platform::display::FrameClip;
using platform::display::Quad;
using platform::display::Texture;
using platform::display::TextureAtlas;

namespace {
// Where each frame starts; the last step is short so the full ring shows before completion.
constexpr std::array<double, Loader::FrameCount> kFrameStarts{0.1, 0.2, 0.3, 0.4, 0.5, 0.6,
                                                               0.7, 0.8, 0.9, 0.98, 1.0};
constexpr int kFrameSize = 100;
constexpr double kRingWidth = 12;
const QColor kTrackColor(0xDD, 0xDD, 0xDD);
const QColor kFillColor(0x33, 0x66, 0xCC);

// A ring that fills clockwise from the top, one tenth per frame.
void drawFrame(QPainter &painter, int frame)
{
    // The pen is centred on the outline, so half of its 12 pixels lies outside. The inset of 6 + 2
    // = 8 leaves a ring 84 pixels across with a 2-pixel margin, which keeps it from painting into
    // the neighbouring frame.
    const double inset = kRingWidth / 2 + 2;
    const QRectF ring(frame * kFrameSize + inset, inset, kFrameSize - 2 * inset, kFrameSize - 2 * inset);
    painter.setPen(QPen(kTrackColor, kRingWidth));
    painter.drawEllipse(ring);
    if (frame == 0)
        return;
    painter.setPen(QPen(kFillColor, kRingWidth, Qt::SolidLine, Qt::FlatCap));
    // Qt measures arcs in sixteenths of a degree, starts at three o'clock and counts
    // anticlockwise. Frame 5 gives 16 * 360 * 5 / 10 = 2880, or 180 degrees; the start of 90
    // degrees puts it at the top and the minus sign turns it clockwise.
    const int sixteenthsOfDegree = 16 * 360 * frame / (Loader::FrameCount - 1);
    painter.drawArc(ring, 90 * 16, -sixteenthsOfDegree);
}
} // namespace

// Counts the thresholds reached: 0.25 passes 0.1 and 0.2 and gives frame 2, 0.98 gives frame 10,
// and 1.0 passes all eleven and gives -1.
int Loader::frameFor(double ratio)
{
    int frame = 0;
    for (const double start : kFrameStarts) {
        // Written as a negation so that a NaN ratio, which fails every comparison, stops at once
        // and gives frame 0.
        if (!(ratio >= start))
            break;
        ++frame;
    }
    return frame == FrameCount ? -1 : frame;
}

TextureAtlas Loader::buildAtlas()
{
    QImage sheet(kFrameSize * FrameCount, kFrameSize, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    {
        // The enclosing block ends the painter before the sheet is made into a texture.
        QPainter painter(&sheet);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int frame = 0; frame < FrameCount; ++frame)
            drawFrame(painter, frame);
    }
    TextureAtlas atlas(Texture::fromImage(sheet));
    // Two digits make the names sort in frame order; without the zero, "progress_10" would sort
    // before "progress_2".
    for (int frame = 0; frame < FrameCount; ++frame)
        atlas.addRegion(FramePrefix + QStringLiteral("%1").arg(frame, 2, 10, QLatin1Char('0')),
                        QRectF(frame * kFrameSize, 0, kFrameSize, kFrameSize));
    return atlas;
}

Loader::Loader(std::function<void()> onComplete, platform::display::DisplayObject *parent)
    : Sprite(parent)
    , _atlas(buildAtlas())
    , _onComplete(std::move(onComplete))
{
    setName(DisplayName);
    _loader = new FrameClip(_atlas.textures(FramePrefix));
    _loader->setLoop(false);
    _loader->stop();
    // Centres the picture on the page: a 100-pixel frame lands at (462, 241).
    _loader->setXY((PageWidth - _loader->width()) / 2, (PageHeight - _loader->height()) / 2);
    addChild(_loader);
    _bg = new Quad(PageWidth, PageHeight, Qt::white);
    _bg->setAlpha(0.5);
    // Inserted at the picture's own index, so the white page lies beneath the ring.
    addChildAt(_bg, childIndex(_loader));
}

Loader::~Loader() = default;

void Loader::setPercent(double ratio)
{
    if (_unloaded)
        return;
    const int frame = frameFor(ratio);
    if (frame >= 0) {
        if (_loader)
            _loader->setCurrentFrame(frame);
        return;
    }
    // The level builds while the loader is still its child; then the loader goes.
    const std::function<void()> complete = std::exchange(_onComplete, nullptr);
    // The completion may delete the loader, and the guarded pointer is then null. If it only
    // unloaded the loader, the second unload() returns at its flag.
    QPointer<Loader> self(this);
    if (complete)
        complete();
    if (self)
        unload();
}

void Loader::unload()
{
    if (_unloaded)
        return;
    _unloaded = true;
    // A loader unloaded early never runs its completion, and whatever the callback captured is
    // released.
    _onComplete = nullptr;
    Utilities::UnloadSteps steps(DisplayName + QStringLiteral(", unload error"));
    steps.run([this] { platform::anim::FrameClock::instance().cancelOwner(this); });
    steps.run([this] { Utilities::Dispose::frameAnimation(_loader); });
    steps.run([this] { Utilities::Dispose::atlas(_atlas); });
    steps.run([this] { Utilities::Dispose::displayObj(_bg); });
    _loader.clear();
    _bg.clear();
    steps.finish(this);
}

} // namespace controls
