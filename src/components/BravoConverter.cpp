/*
 * Turns a gzip-compressed vector animation into a timeline of textures, with the heavy work on a
 * background thread and the results handed out on the main one. convert looks for an entry with
 * the same bytes and frame kind in a list shared by the converters: a finished entry is delivered
 * again, a running one gains a waiter, and a missing one starts a new rendering.
 * finishSharedRendering then settles the entry and passes the outcome to the waiters through
 * deliver. The shared list has no lock, so it must be touched on the main thread only; render and
 * gunzip do not use it.
 */
#include "components/BravoConverter.h"

#include "platform/runtime/StaticResets.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRect>

#include <rlottie.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>

namespace components {

namespace {

// Far above any reward animation; stops a damaged or hostile file from filling the memory.
constexpr qsizetype maximumDocumentBytes = 16 * 1024 * 1024;
// zlib's window bits plus 16: a gzip stream and nothing else.
constexpr int gzipWindowBits = 16 + MAX_WBITS;

// An empty result means the document is accepted. A root that is not an object, such as a bare
// array, is refused even though it parses.
QString documentNameError(const QByteArray &document)
{
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(document, &parseError);
    if (parseError.error != QJsonParseError::NoError || !json.isObject())
        return QStringLiteral("not an animation document (%1)").arg(parseError.errorString());
    if (json.object().value(QStringLiteral("nm")).toString() != BravoConverter::animationName)
        return QStringLiteral("no animation \"%1\" in the document").arg(BravoConverter::animationName);
    return {};
}

// The frames [first, last] of the named marker, clamped to the animation.
std::optional<std::pair<int, int>> timelineRange(const rlottie::Animation &animation)
{
    // Frame numbers start at 0, so 60 frames end at 59. A marker from 0 to 60 becomes (0, 59),
    // while one from 70 to 80 gives 70 > 59 and therefore no range. With no frames at all the last
    // is -1, which is refused in the same way.
    const int lastFrame = static_cast<int>(animation.totalFrame()) - 1;
    for (const auto &[name, start, end] : animation.markers()) {
        if (QString::fromStdString(name) != BravoConverter::timelineName)
            continue;
        const int first = std::max(start, 0);
        const int last = std::min(end, lastFrame);
        if (first > last)
            return std::nullopt;
        return std::make_pair(first, last);
    }
    return std::nullopt;
}

// The smallest rectangle holding every pixel that is not fully transparent; empty for none.
QRect drawnArea(const QImage &picture)
{
    // The limits start inside out, so the first drawn pixel sets them all and an untouched bottom
    // of -1 means a blank picture. Pixels in columns 3 to 5 of row 2 and 1 to 4 of row 7 give left
    // 1, right 5, top 2 and bottom 7: an area 5 wide and 6 high.
    int top = picture.height();
    int bottom = -1;
    int left = picture.width();
    int right = -1;
    for (int y = 0; y < picture.height(); ++y) {
        // Reading a row as 32-bit values requires a picture in a 32-bit ARGB format.
        const auto *row = reinterpret_cast<const quint32 *>(picture.constScanLine(y));
        int first = 0;
        while (first < picture.width() && qAlpha(row[first]) == 0)
            ++first;
        if (first == picture.width())
            continue;
        int last = picture.width() - 1;
        // Needs no bounds check: the row has a visible pixel at first, where the search stops at
        // the latest.
        while (qAlpha(row[last]) == 0)
            --last;
        top = std::min(top, y);
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (bottom < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The renderings of the program, shared by every converter, on the main thread: every page has
// its own reward, all of the same animation, and converting it once spares each page's opening
// that work beside the decoding of its own folder (the background threads are few).
struct SharedRendering
{
    // The bytes and the frame kind together form the key, so rewards that each read the same file
    // still share an entry.
    QByteArray zippedAnimation;
    BravoConverter::Frames frames = BravoConverter::Frames::Rendered;
    bool running = false;
    std::optional<BravoConverter::Rendering> rendering;  // kept once rendered without error
    // Guarded pointers, since a converter may be deleted while it waits.
    QList<QPointer<BravoConverter>> waiting;
};

struct SharedRenderings
{
    QList<SharedRendering> entries;
    quint64 generation = 0;  // a reset drops the renderings still under way
};

SharedRenderings &sharedRenderings()
{
    static SharedRenderings renderings;
    return renderings;
}

// The result points into the list, so it must not be used after an entry is added or removed.
SharedRendering *sharedRenderingOf(const QByteArray &zippedAnimation, BravoConverter::Frames frames)
{
    for (SharedRendering &entry : sharedRenderings().entries) {
        if (entry.frames == frames && entry.zippedAnimation == zippedAnimation)
            return &entry;
    }
    return nullptr;
}

} // namespace

BravoConverter::BravoConverter(QObject *parent) : QObject(parent) {}

BravoConverter::~BravoConverter()
{
    cancel();
}

void BravoConverter::convert(const QByteArray &zippedAnimation, Frames frames)
{
    cancel();
    auto &work = platform::work::BackgroundWork::instance();
    if (SharedRendering *entry = sharedRenderingOf(zippedAnimation, frames)) {
        if (entry->rendering) {
            // Rendered before: the frames arrive on a later turn of the loop, as always.
            _job = work.run<Rendering>(
                this, [rendering = *entry->rendering] { return rendering; },
                [this](const Rendering &rendering) {
                    _job = 0;
                    deliver(rendering);
                });
        } else {
            entry->waiting.append(this);
            _waiting = true;
        }
        return;
    }

    SharedRenderings &renderings = sharedRenderings();
    // Entered before the work starts, so that the next converter asking for the same animation
    // joins the waiters instead of rendering again.
    renderings.entries.append({zippedAnimation, frames, true, std::nullopt, {this}});
    _waiting = true;
    const quint64 generation = renderings.generation;
    // Owned by no converter: it runs to its end even when every page that asked has gone.
    work.run<Rendering>(
        nullptr,
        [zippedAnimation, frames] {
            // render wants a flag to poll; a shared rendering has one that stays false, because
            // other converters may still be waiting for it.
            static const std::atomic_bool neverCancelled{false};
            return render(zippedAnimation, neverCancelled, frames);
        },
        [zippedAnimation, frames, generation](const Rendering &rendering) {
            finishSharedRendering(zippedAnimation, frames, generation, rendering);
        });
}

void BravoConverter::finishSharedRendering(const QByteArray &zippedAnimation, Frames frames, quint64 generation,
                                           const Rendering &rendering)
{
    SharedRenderings &renderings = sharedRenderings();
    SharedRendering *entry = sharedRenderingOf(zippedAnimation, frames);
    // After a reset the same key may already belong to a newer rendering. The generation tells
    // them apart, so an old result cannot settle the new entry.
    if (renderings.generation != generation || !entry)
        return;
    // Taken out before the list changes, since the removals below may invalidate entry.
    const QList<QPointer<BravoConverter>> waiting = std::exchange(entry->waiting, {});
    const auto isThis = [&zippedAnimation, frames](const SharedRendering &other) {
        return other.frames == frames && other.zippedAnimation == zippedAnimation;
    };
    if (rendering.error.isEmpty() && frames == Frames::Placeholders) {
        // One animation's placeholders are kept, the latest.
        const SharedRendering done{zippedAnimation, frames, false, rendering, {}};
        // The entry being settled is still marked as running and survives this removal; only
        // finished placeholders go. It is then looked up afresh, because it may have moved.
        renderings.entries.removeIf([](const SharedRendering &other) {
            return !other.running && other.frames == Frames::Placeholders;
        });
        if (SharedRendering *same = sharedRenderingOf(zippedAnimation, frames))
            *same = done;
    } else {
        // Rendered frames live as long as the timelines that hold them.
        renderings.entries.removeIf(isThis);
    }
    // The list is settled by now, so a slot may call convert at once. A converter that such a slot
    // deletes or cancels is skipped, by its guarded pointer or its cleared flag.
    for (const QPointer<BravoConverter> &converter : waiting) {
        if (converter && converter->_waiting) {
            converter->_waiting = false;
            converter->deliver(rendering);
        }
    }
}

void BravoConverter::forgetRenderings()
{
    SharedRenderings &renderings = sharedRenderings();
    renderings.entries.clear();
    // Renderings under way cannot be recalled, but their captured generation no longer matches and
    // their results are ignored.
    ++renderings.generation;
}

void BravoConverter::cancel()
{
    // A job exists only when a finished rendering is being delivered again. A converter waiting
    // for a shared rendering merely leaves the queue, and the rendering goes on for the others.
    platform::work::BackgroundWork::instance().cancel(std::exchange(_job, 0));
    if (std::exchange(_waiting, false)) {
        for (SharedRendering &entry : sharedRenderings().entries)
            entry.waiting.removeAll(this);
    }
}

bool BravoConverter::isConverting() const
{
    return _job != 0 || _waiting;
}

// Callers clear _job or _waiting first, so a slot sees isConverting() as false and can start a new
// conversion.
void BravoConverter::deliver(const Rendering &rendering)
{
    if (!rendering.error.isEmpty()) {
        emit failed(rendering.error);
        return;
    }
    emit converted(timelineFrom(rendering));
}

BravoTimeline BravoConverter::timelineFrom(const Rendering &rendering)
{
    using platform::display::Texture;
    QList<Texture> frames;
    frames.reserve(rendering.pictures.size());
    for (qsizetype index = 0; index < rendering.pictures.size(); ++index) {
        const QImage &picture = rendering.pictures.at(index);
        const QPoint offset = rendering.offsets.at(index);
        // The whole frame as seen from the trimmed picture's corner. A 50 by 20 picture at offset
        // (30, 40) in a 200 by 100 frame gets (-30, -40, 200, 100), which keeps the drawing in its
        // place. A placeholder has offset (0, 0), so its single pixel reports the full frame size.
        const QRectF untrimmed(-offset.x(), -offset.y(), rendering.frameSize.width(), rendering.frameSize.height());
        frames.append(Texture::fromImage(picture).region(QRectF(QPointF(), picture.size()), untrimmed));
    }
    return BravoTimeline(std::move(frames), rendering.frameRate);
}

// Success is told by an empty error, not by the pictures: a cancelled run returns those made so
// far along with its error.
BravoConverter::Rendering BravoConverter::render(const QByteArray &zippedAnimation, const std::atomic_bool &cancelled,
                                                 Frames frames)
{
    Rendering rendering;
    const QByteArray document = gunzip(zippedAnimation, &rendering.error);
    if (!rendering.error.isEmpty())
        return rendering;
    rendering.error = documentNameError(document);
    if (!rendering.error.isEmpty())
        return rendering;

    // No cache: every conversion owns its document, whatever thread it runs on.
    const std::unique_ptr<rlottie::Animation> animation =
        rlottie::Animation::loadFromData(document.toStdString(), std::string(), std::string(), false);
    if (!animation) {
        rendering.error = QStringLiteral("the animation document cannot be read");
        return rendering;
    }
    const auto range = timelineRange(*animation);
    if (!range) {
        rendering.error = QStringLiteral("no timeline \"%1\" in the animation").arg(timelineName);
        return rendering;
    }
    size_t width = 0;
    size_t height = 0;
    animation->size(width, height);
    // The upper limit bounds the canvas: 8192 by 8192 pixels of 4 bytes are 256 MiB. It also keeps
    // the casts to int within range.
    if (width == 0 || height == 0 || width > 8192 || height > 8192) {
        rendering.error = QStringLiteral("the animation has no usable size (%1 by %2)").arg(width).arg(height);
        return rendering;
    }

    rendering.frameSize = QSize(static_cast<int>(width), static_cast<int>(height));
    rendering.frameRate = animation->frameRate();
    if (frames == Frames::Placeholders) {
        // The copies of this image share one pixel buffer, so a long timeline costs hardly more
        // than a short one.
        QImage blank(1, 1, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        // Both ends are included: (0, 59) gives 60 entries. The count must match the rendered one,
        // because the reward compares the two before it builds its clip on rendered frames.
        for (int frame = range->first; frame <= range->second; ++frame) {
            rendering.pictures.append(blank);
            rendering.offsets.append(QPoint());
        }
        return rendering;
    }
    QImage canvas(rendering.frameSize, QImage::Format_ARGB32_Premultiplied);
    for (int frame = range->first; frame <= range->second; ++frame) {
        if (cancelled) {
            rendering.error = QStringLiteral("cancelled");
            return rendering;
        }
        // A new QImage has undefined pixels and the canvas serves every frame, so it is cleared
        // before each one.
        canvas.fill(Qt::transparent);
        rlottie::Surface surface(reinterpret_cast<uint32_t *>(canvas.bits()), width, height,
                                 static_cast<size_t>(canvas.bytesPerLine()));
        animation->renderSync(static_cast<size_t>(frame), surface);
        QRect area = drawnArea(canvas);
        if (area.isEmpty())
            area = QRect(0, 0, 1, 1);  // a blank frame: one transparent pixel stands for it
        // Copies only the drawn area, so no picture keeps a full-size canvas in memory.
        rendering.pictures.append(canvas.copy(area));
        rendering.offsets.append(area.topLeft());
    }
    return rendering;
}

QByteArray BravoConverter::gunzip(const QByteArray &zipped, QString *error)
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = QStringLiteral("the zipped animation cannot be unzipped (%1)").arg(reason);
        return QByteArray();
    };
    if (zipped.isEmpty())
        return fail(QStringLiteral("no data"));
    // zlib counts its input in a uInt, and a larger size would be cut short by the cast below.
    if (zipped.size() > std::numeric_limits<uInt>::max())
        return fail(QStringLiteral("too large"));

    // Zeroed fields make zlib use its own allocator.
    z_stream stream{};
    if (inflateInit2(&stream, gzipWindowBits) != Z_OK)
        return fail(QStringLiteral("no decompressor"));
    // zlib's field is not const by default, though inflate only reads the input.
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zipped.constData()));
    stream.avail_in = static_cast<uInt>(zipped.size());

    QByteArray document;
    std::array<char, 64 * 1024> buffer{};
    QString reason;
    // Each pass empties one 64 KiB buffer into the document: 150,000 bytes arrive as 65,536,
    // 65,536 and 18,928.
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef *>(buffer.data());
        stream.avail_out = static_cast<uInt>(buffer.size());
        const int status = inflate(&stream, Z_NO_FLUSH);
        // All input is supplied at once, so a pass that can make no progress means a truncated
        // stream, which zlib reports as Z_BUF_ERROR.
        if (status != Z_OK && status != Z_STREAM_END) {
            reason = status == Z_BUF_ERROR ? QStringLiteral("the stream ends early")
                                           : QString::fromLatin1(stream.msg ? stream.msg : "damaged data");
            break;
        }
        document.append(buffer.data(), static_cast<qsizetype>(buffer.size() - stream.avail_out));
        // Checked after every pass, so the document exceeds the limit by one buffer at most before
        // the loop gives up.
        if (document.size() > maximumDocumentBytes) {
            reason = QStringLiteral("larger than %1 bytes").arg(maximumDocumentBytes);
            break;
        }
        if (status == Z_STREAM_END)
            break;
    }
    // Reached from every exit of the loop, so the decompressor's memory is released on failure as
    // well. The reason was copied into a QString beforehand, as stream.msg belongs to zlib.
    inflateEnd(&stream);
    if (!reason.isEmpty())
        return fail(reason);
    if (error)
        error->clear();
    return document;
}

// Constructed during static initialisation, which hands forgetRenderings to the reset registry
// without any call from other code.
const platform::runtime::StaticReset registeredReset(QStringLiteral("BravoConverter"), &BravoConverter::forgetRenderings);

} // namespace components
