#pragma once

#include "components/BravoTimeline.h"

#include "platform/work/BackgroundWork.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

#include <atomic>

namespace components {

// Turns the zipped reward animation (a gzip-compressed vector animation document) into a
// timeline. The work runs off the main thread, as the platform's background work: unzipping,
// checking that the document is the animation "bravo" with the timeline "rootTimeline", and
// rendering that timeline's frames. The outcome arrives on the main loop, once, as `converted` or `failed`; after `cancel` (or the
// converter's end) nothing arrives. One rendering serves every converter of the same animation
// that asks while it runs. Rendered frames take about 60 MB and are kept only by the timelines
// that hold them; a timeline of placeholders (every frame one transparent pixel standing for the
// whole frame) costs nothing, is kept for later pages, and lets a reward be built without the
// frames until it shows.
class BravoConverter : public QObject
{
    Q_OBJECT
public:
    static inline const QString animationName = QStringLiteral("bravo");
    static inline const QString timelineName = QStringLiteral("rootTimeline");

    // The frames as rendered off the main thread; pictures become textures on the main thread.
    struct Rendering
    {
        QList<QImage> pictures;        // each trimmed to what it draws
        QList<QPoint> offsets;         // where each trimmed picture sits in the frame
        QSize frameSize;
        double frameRate = 0;
        QString error;                 // empty when the rendering succeeded
    };

    enum class Frames { Rendered, Placeholders };

    explicit BravoConverter(QObject *parent = nullptr);
    ~BravoConverter() override;

    // Starts converting; a conversion already running is cancelled first.
    void convert(const QByteArray &zippedAnimation, Frames frames = Frames::Rendered);
    void cancel();
    bool isConverting() const;

    // The whole work, on the calling thread; `cancelled` is polled between frames.
    static Rendering render(const QByteArray &zippedAnimation, const std::atomic_bool &cancelled,
                            Frames frames = Frames::Rendered);
    // Test-only: forgets the frames kept for later conversions and the renderings under way.
    static void forgetRenderings();
    // The gzip stream inflated; empty with `error` set when it is not a whole gzip stream.
    static QByteArray gunzip(const QByteArray &zipped, QString *error);

signals:
    void converted(const components::BravoTimeline &timeline);
    void failed(const QString &message);

private:
    void deliver(const Rendering &rendering);
    // On the main loop: hands one shared rendering to every converter still waiting for it.
    static void finishSharedRendering(const QByteArray &zippedAnimation, Frames frames, quint64 generation,
                                      const Rendering &rendering);
    static BravoTimeline timelineFrom(const Rendering &rendering);

    platform::work::BackgroundWork::JobId _job = 0;
    bool _waiting = false;  // for a rendering that another converter started
};

} // namespace components
