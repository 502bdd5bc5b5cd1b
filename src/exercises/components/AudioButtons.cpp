#include "exercises/components/AudioButtons.h"

#include "exercises/components/ItemFaces.h"
#include "exercises/components/LivingItems.h"

#include "Utilities/Dispose.h"

#include "platform/console/Console.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/TouchEvent.h"

namespace exercises::components {

void AudioButtons::setXY(const QList<QPointF> &points)
{
    _records.clear();
    for (const QPointF &point : points)
        _records.append({nullptr, point.x(), point.y(), 1});
}

void AudioButtons::setPercent(const QList<double> &factors)
{
    for (qsizetype i = 0; i < factors.size() && i < _records.size(); ++i)
        _records[i].percent = factors.at(i);
}

void AudioButtons::build(platform::display::Sprite &parent, const platform::display::TextureAtlas &atlas,
                         const QString &prefix, const QString &exerciseName, QObject *owner,
                         const TouchHandler &onTouch)
{
    using platform::display::FrameClip;
    const QList<platform::display::Texture> frames = atlas.textures(prefix);
    if (frames.isEmpty() && !_records.isEmpty())
        platform::console::Console::line(exerciseName + QStringLiteral(", button frames not found : ") + prefix);
    for (qsizetype i = 0; i < _records.size() && !frames.isEmpty(); ++i) {
        Record &record = _records[i];
        auto *clip = new FrameClip(frames);
        clip->setLoop(false);
        clip->setName(prefix + QString::number(i));
        clip->setXY(record.x, record.y);
        ItemFaces::scaleBy(*clip, record.percent);
        ItemFaces::showFace(clip, 0);
        clip->setUseHandCursor(true);
        clip->addEventListener(platform::display::EventType::Touch, clip,
                               [onTouch, clip](platform::display::Event &event) { onTouch(clip, event); }, owner);
        parent.addChild(clip);
        record.clip = clip;
    }
}

QList<platform::display::FrameClip *> AudioButtons::clips() const
{
    return livingItems(_records, &Record::clip);
}

platform::display::FrameClip *AudioButtons::clip(qsizetype index) const
{
    return _records.value(index).clip.data();
}

void AudioButtons::showIdleFaces() const
{
    ItemFaces::showFace(clips(), 0);
}

void AudioButtons::dispose()
{
    for (Record &record : _records) {
        Utilities::Dispose::frameAnimation(record.clip);
        record.clip = nullptr;
    }
}

} // namespace exercises::components
