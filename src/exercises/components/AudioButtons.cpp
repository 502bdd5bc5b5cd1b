/*
 * Turns a list of placed records into clips that can be tapped. Places and scales have to be in
 * the records before build, which makes one clip per record and stores it there; the lookups, the
 * reset to the idle face and the disposal then work from those same records.
 */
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
    placeAt(_records, points);
}

void AudioButtons::setPercent(const QList<double> &factors)
{
    setPercents(_records, factors);
}

void AudioButtons::build(platform::display::Sprite &parent, const platform::display::TextureAtlas &atlas,
                         const QString &prefix, const QString &exerciseName, QObject *owner,
                         const TouchHandler &onTouch)
{
    using platform::display::FrameClip;
    const QList<platform::display::Texture> frames = atlas.textures(prefix);
    // Missing frames are worth a line only when some button was wanted.
    if (frames.isEmpty() && !_records.isEmpty())
        platform::console::Console::line(exerciseName + QStringLiteral(", button frames not found : ") + prefix);
    // Without frames no clip is made and each record's item is left as it was.
    for (qsizetype i = 0; i < _records.size() && !frames.isEmpty(); ++i) {
        // Has to be a reference: the clip is stored through it below, and a copy would lose it.
        PlacedItem<FrameClip> &record = _records[i];
        auto *clip = new FrameClip(frames);
        clip->setLoop(false);
        clip->setName(prefix + QString::number(i));
        clip->setXY(record.x, record.y);
        ItemFaces::scaleBy(*clip, record.percent);
        ItemFaces::showFace(clip, 0);
        clip->setUseHandCursor(true);
        // The clip is captured by value, so the shared handler learns which button was touched.
        clip->addEventListener(platform::display::EventType::Touch, clip,
                               [onTouch, clip](platform::display::Event &event) { onTouch(clip, event); }, owner);
        parent.addChild(clip);
        record.item = clip;
    }
}

QList<platform::display::FrameClip *> AudioButtons::clips() const
{
    return livingItems(_records, &PlacedItem<platform::display::FrameClip>::item);
}

platform::display::FrameClip *AudioButtons::clip(qsizetype index) const
{
    // An index out of range gives a default record, whose item is null.
    return _records.value(index).item.data();
}

void AudioButtons::showIdleFaces() const
{
    ItemFaces::showFace(clips(), 0);
}

void AudioButtons::dispose()
{
    for (PlacedItem<platform::display::FrameClip> &record : _records) {
        Utilities::Dispose::frameAnimation(record.item);
        // Cleared so that later lookups find no clip; the records themselves stay, with their
        // places and scales.
        record.item = nullptr;
    }
}

} // namespace exercises::components
