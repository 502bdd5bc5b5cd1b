/*
 * Shows the pictures of a scene and lets one at a time glow, chosen either by the position of the
 * main audio or by a tap. Data goes from the object's parameter record into _params, then into
 * _pictures, which has one entry per karaoke image, so the same index reaches a picture and its
 * windows. The frame callback and the touch handler share _highlighted, which holds the current
 * picture and is cleared before another takes its place. addToStage has to fill _params before
 * presentExercise builds the pictures.
 */
#include "exercises/Karaoke/KaraokeImageExercise.h"
#include "exercises/Karaoke/FollowedAudio.h"

#include "Utilities/Dispose.h"
#include "Utilities/Tools.h"

#include "platform/anim/FrameClock.h"
#include "platform/assets/AssetQueue.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SoundChannel.h"
#include "platform/console/Console.h"
#include "platform/display/Filters.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"

namespace exercises::Karaoke {

using platform::console::Console;
namespace EventType = platform::display::EventType;
using platform::display::Image;

KaraokeImageExercise::KaraokeImageExercise(const OptionalNotificationList &list, const QString &text)
    : ExerciseBase(staticMetaObject, list, text)
{
    loadAssets();
}

QList<Image *> KaraokeImageExercise::karaokePictures() const
{
    QList<Image *> pictures;
    // Entries are null where the texture was missing or the picture has since been destroyed, so
    // positions in the returned list can differ from those in the file.
    for (const QPointer<Image> &picture : _pictures)
        if (picture)
            pictures.append(picture.data());
    return pictures;
}

QList<Image *> KaraokeImageExercise::backgroundPictures() const
{
    QList<Image *> pictures;
    for (const QPointer<Image> &picture : _backgrounds)
        if (picture)
            pictures.append(picture.data());
    return pictures;
}

void KaraokeImageExercise::addToStage()
{
    _params = readObjectRecord<KaraokeImageExerciseParams>(ParamsName);
    if (_params) {
        _glowColor = _params->glowColor();
        for (qsizetype index = 0; index < _params->karaokeImages().size(); ++index) {
            const KaraokeImageParams &image = _params->karaokeImages().at(index);
            reportUnusableWindows(name() + QStringLiteral(", image ") + image.textureName(), image.times());
        }
    }
    setParametersAndPlace(_params, _backgrounds);
    presentExercise();
}

void KaraokeImageExercise::presentExercise()
{
    if (isUnloaded())
        return;
    initCustomTxts();
    if (_params) {
        for (KaraokeImageParams &image : _params->karaokeImages()) {
            if (!assets().hasTexture(image.textureName())) {
                Console::line(name() + QStringLiteral(", texture not found : ") + image.textureName());
                // The null entry keeps _pictures in step with karaokeImages(). With three images
                // and the second texture missing, the third picture must still sit at index 2, or
                // highlightTxt would light it by the second image's windows.
                _pictures.append(nullptr);
                continue;
            }
            Image *picture = image.toImage(assets());
            picture->alignPivotToCenter();
            picture->setName(image.textureName());
            addChild(picture);
            _pictures.append(picture);
        }
    }
    setPicturesListening(true);
    _mainAudio.take();
    platform::anim::FrameClock::instance().onFrame(this, [this](double) { highlightTxt(); });
    ExerciseBase::presentExercise();
}

void KaraokeImageExercise::setPicturesListening(bool listening)
{
    for (const QPointer<Image> &picture : std::as_const(_pictures)) {
        if (!picture)
            continue;
        if (listening)
            picture->addEventListener(EventType::Touch, this, &KaraokeImageExercise::pictureTouched);
        else
            picture->removeEventListener(EventType::Touch, this, &KaraokeImageExercise::pictureTouched);
        picture->setUseHandCursor(listening);
    }
    _listening = listening;
}

void KaraokeImageExercise::glow(Image *picture) const
{
    if (!picture)
        return;
    QColor color = QColor::fromRgb(static_cast<QRgb>(_glowColor));
    color.setAlphaF(1);
    picture->setFilter(platform::display::GlowFilter{color, GlowBlur, 1});
}

void KaraokeImageExercise::removeGlow()
{
    // The filter is disposed of while _highlighted still points to the picture; clearing first
    // would lose the record of which one glows.
    if (_highlighted)
        Utilities::Dispose::filter(_highlighted);
    _highlighted.clear();
}

void KaraokeImageExercise::highlightTxt()
{
    if (isUnloaded())
        return;
    if (!followMainAudio(_mainAudio, _listening, [this] { removeGlow(); },
                         [this](bool listening) { setPicturesListening(listening); }))
        return;
    Image *target = nullptr;
    const double position = _mainAudio.position();
    // The first match in file order wins, as a found target ends the loop: if indexes 1 and 2 both
    // hold the position, 1 glows. Null entries are passed over, so a missing picture doesn't hide
    // a later one.
    for (qsizetype index = 0; _params && index < _pictures.size() && !target; ++index) {
        if (_pictures.at(index) && anyHolds(_params->karaokeImages().at(index).times(), position))
            target = _pictures.at(index).data();
    }
    // An unchanged target, including none after none, leaves the filter alone instead of
    // rebuilding it on each frame.
    if (target == _highlighted.data())
        return;
    removeGlow();
    _highlighted = target;
    if (target && std::holds_alternative<std::monostate>(target->filter()))
        glow(target);
}

void KaraokeImageExercise::pictureTouched(platform::display::TouchEvent &event)
{
    if (isUnloaded())
        return;
    Image *picture = nullptr;
    for (const QPointer<Image> &candidate : std::as_const(_pictures))
        if (candidate && !picture && event.touch(candidate, platform::display::TouchPhase::Ended))
            picture = candidate.data();
    // A tap on the picture already highlighted is dropped, so its sound doesn't start again while
    // it plays.
    if (!picture || picture == _highlighted.data())
        return;
    removeGlow();
    _highlighted = picture;
    const std::optional<int> number = KaraokeImageParams::numberOf(picture->name());
    Console::line(QStringLiteral("Image ") + picture->name() + QStringLiteral(" Clicked, id = ") +
                  (number ? QString::number(*number) : QStringLiteral("NaN")));
    // The earlier sound is stopped first; left running, its completed handler would take the glow
    // off the newly tapped picture.
    if (soundChannel)
        soundChannel->stop();
    // The name gives the sound: a picture named scene_7_b has number 7 and plays sound_7. Without
    // a number or such a sound the picture stays in _highlighted but doesn't glow.
    const QString soundName = QStringLiteral("sound_") + (number ? QString::number(*number) : QString());
    if (!number || !assets().hasSound(soundName))
        return;
    glow(picture);
    soundChannel = platform::audio::Audio::play(assets().sound(soundName));
    if (!soundChannel)
        return;
    connect(soundChannel.data(), &platform::audio::SoundChannel::completed, this, [this] { removeGlow(); });
}

void KaraokeImageExercise::unloadOwnParts(Utilities::UnloadSteps &steps)
{
    steps.run([this] { _mainAudio.stop(); });
    steps.run([this] {
        for (const QPointer<Image> &picture : std::as_const(_pictures))
            Utilities::Dispose::image(picture);
        for (const QPointer<Image> &picture : std::as_const(_backgrounds))
            Utilities::Dispose::image(picture);
        _pictures.clear();
        _backgrounds.clear();
    });
    ExerciseBase::unloadOwnParts(steps);
}

} // namespace exercises::Karaoke
