/*
 * Runs a scene in which numbered objects, each tied to pictures and texts through links, are
 * highlighted one at a time by the main audio's position or by a tap. The parameter record is read
 * first, display objects are built from it, and only then are the links resolved against them.
 * After that both the frame check and the tap handler choose an index into the object list, held
 * in _highlighted, and leave the look of the linked things to the object's own highlight and
 * reset. _listening records whether taps are being taken.
 */
#include "exercises/Karaoke/KaraokeImageExercise2.h"
#include "exercises/Karaoke/FollowedAudio.h"

#include "exercises/Karaoke/ObjectLinkType.h"

#include "Utilities/Dispose.h"
#include "Utilities/Tools.h"
#include "Utilities/XMLTools.h"

#include "platform/anim/FrameClock.h"
#include "platform/assets/AssetQueue.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SoundChannel.h"
#include "platform/console/Console.h"
#include "platform/display/AlphaHitArea.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

#include <cmath>

namespace exercises::Karaoke {

using platform::console::Console;
using platform::display::DisplayObject;
using platform::display::Image;

namespace {

// A picture's `name` as the number links refer to it by; none unless it reads as a whole number.
std::optional<int> linkNumberOf(const QString &name)
{
    if (name.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<double> number = Utilities::XMLTools::readNumber(name);
    // The range test has to come before the cast, since converting a double that doesn't fit an
    // int is undefined. A name read as 2.5 fails the trunc test and gives none; 3 passes and gives
    // 3.
    if (!number || !std::isfinite(*number) || *number != std::trunc(*number) || std::abs(*number) > 2147483647.0)
        return std::nullopt;
    return static_cast<int>(*number);
}

} // namespace

KaraokeImageExercise2::KaraokeImageExercise2(const OptionalNotificationList &list, const QString &text)
    : ExerciseBase(staticMetaObject, list, text)
{
    loadAssets();
}

const KaraokeObjectParams *KaraokeImageExercise2::highlighted() const
{
    // Covers -1 for nothing highlighted as well as a record that was never read, so callers need
    // only test the pointer.
    if (!_params || _highlighted < 0 || _highlighted >= _params->karaokeObjects().size())
        return nullptr;
    return &_params->karaokeObjects().at(_highlighted);
}

KaraokeObjectParams *KaraokeImageExercise2::objectAt(int index)
{
    if (!_params || index < 0 || index >= _params->karaokeObjects().size())
        return nullptr;
    return &_params->karaokeObjects()[index];
}

void KaraokeImageExercise2::addToStage()
{
    _params = readObjectRecord<KaraokeImageExercise2Params>(ParamsName);
    if (_params) {
        _imageGlowColor = _params->imageGlowColor();
        _textHighlightColor = _params->textHighlightColor();
        _handleHtmlTexts = _params->handleHtmlTexts();
        for (const KaraokeObjectParams &object : std::as_const(_params->karaokeObjects()))
            reportUnusableWindows(name() + QStringLiteral(", object ") + QString::number(object.id()), object.times());
    }
    setParametersAndPlace(_params, _backgrounds);
    presentExercise();
}

void KaraokeImageExercise2::presentExercise()
{
    if (isUnloaded())
        return;
    initCustomTxts();
    if (_params) {
        for (Params::ImageParams &image : _params->karaokeImagesParams()) {
            if (!assets().hasTexture(image.textureName())) {
                Console::line(name() + QStringLiteral(", texture not found : ") + image.textureName());
                // No placeholder is kept here: links look pictures up by number, not by position,
                // and assignLinkedObjects skips one without a display object.
                continue;
            }
            const platform::display::Texture texture = assets().texture(image.textureName());
            auto *picture = static_cast<Image *>(image.assignToDisplayObject(assets(), Params::ImageParams::IMAGE));
            picture->alignPivotToCenter();
            picture->setName(image.textureName() + QLatin1Char('_') + image.name());
            // Taps count only on the picture's own opaque pixels.
            picture->setHitArea(platform::display::alphaHitArea(texture, AlphaThreshold));
            addChild(picture);
        }
        for (Params::TextParams &text : _params->karaokeTextsParams()) {
            platform::display::TextField *field = text.assignToDisplayObject();
            field->setName(QStringLiteral("text_") + QString::number(text.id()));
            addChild(field);
        }
        // Has to follow both loops, because a link only matches a picture or text whose display
        // object exists.
        assignLinkedObjects(*_params);
    }
    // Only the flag is set, as assignLinkedObjects has already passed the tap handler to the
    // things it found.
    _listening = true;
    _mainAudio.take();
    platform::anim::FrameClock::instance().onFrame(this, [this](double) { highlightObject(); });
    ExerciseBase::presentExercise();
}

void KaraokeImageExercise2::assignLinkedObjects(KaraokeImageExercise2Params &params)
{
    const auto tapHandler = [this](platform::display::Event &event) { thingTouched(event); };
    for (KaraokeObjectParams &object : params.karaokeObjects()) {
        for (ObjectLink &link : object.objectLinks()) {
            Params::DisplayObjectParams *found = nullptr;
            QString kind;
            if (link.type() == ObjectLinkType::IMAGE) {
                kind = QStringLiteral("Image");
                for (Params::ImageParams &image : params.karaokeImagesParams()) {
                    // With duplicate numbers the first picture in file order is kept. A name that
                    // isn't a whole number gives none, which equals no link id.
                    if (!found && image.displayObject() && linkNumberOf(image.name()) == link.id())
                        found = &image;
                }
            } else if (link.type() == ObjectLinkType::TEXT) {
                kind = QStringLiteral("Text");
                for (Params::TextParams &text : params.karaokeTextsParams()) {
                    if (!found && text.displayObject() && text.id() == link.id())
                        found = &text;
                }
            }
            if (!found)
                continue;
            Console::line(QStringLiteral("Karaoke Object ") + QString::number(object.id()) + QStringLiteral(", ") + kind +
                          QStringLiteral(" with nameID '") + QString::number(link.id()) + QStringLiteral("' found."));
            // found points at an element of a list inside params, so those lists mustn't grow,
            // shrink or be replaced while the links are in use.
            link.linkedObjectParams = found;
            link.initLinkedObject(this, tapHandler);
        }
    }
}

void KaraokeImageExercise2::setListening(bool listening)
{
    if (_params) {
        const auto tapHandler = [this](platform::display::Event &event) { thingTouched(event); };
        for (const KaraokeObjectParams &object : std::as_const(_params->karaokeObjects())) {
            if (listening)
                object.addListeners(this, tapHandler);
            else
                object.removeListeners(this);
        }
    }
    _listening = listening;
}

void KaraokeImageExercise2::resetHighlighted()
{
    // The object is looked up through _highlighted, so it has to be reset before the index goes
    // back to -1.
    if (const KaraokeObjectParams *object = highlighted())
        object->reset();
    _highlighted = -1;
}

void KaraokeImageExercise2::highlightObject()
{
    if (isUnloaded())
        return;
    if (!followMainAudio(_mainAudio, _listening, [this] { resetHighlighted(); },
                         [this](bool listening) { setListening(listening); }))
        return;
    int target = -1;
    const double position = _mainAudio.position();
    // Stops at the first object in file order that holds the position: if indexes 1 and 3 both do,
    // target is 1. With no match it stays -1, which clears the highlight below.
    for (qsizetype index = 0; _params && index < _params->karaokeObjects().size() && target < 0; ++index) {
        if (anyHolds(_params->karaokeObjects().at(index).times(), position))
            target = static_cast<int>(index);
    }
    // Highlight and reset run only on a change of object, not on each frame of the same window.
    if (target == _highlighted)
        return;
    resetHighlighted();
    _highlighted = target;
    if (const KaraokeObjectParams *object = highlighted())
        object->highlight(_textHighlightColor, _imageGlowColor, _handleHtmlTexts);
}

void KaraokeImageExercise2::thingTouched(platform::display::Event &event)
{
    auto *touch = dynamic_cast<platform::display::TouchEvent *>(&event);
    DisplayObject *thing = event.currentTarget();
    if (isUnloaded() || !_params || !touch || !thing || !touch->touch(thing, platform::display::TouchPhase::Ended))
        return;
    // Checked before the search, so a thing shared by two objects doesn't switch away from the one
    // already highlighted, and its sound isn't restarted.
    if (const KaraokeObjectParams *current = highlighted(); current && current->hasLinkedTouchableObject(thing))
        return;
    int chosen = -1;
    for (qsizetype index = 0; index < _params->karaokeObjects().size() && chosen < 0; ++index) {
        // A thing linked to several objects picks the one that comes first in the file.
        if (_params->karaokeObjects().at(index).hasLinkedTouchableObject(thing))
            chosen = static_cast<int>(index);
    }
    if (chosen < 0)
        return;
    resetHighlighted();
    _highlighted = chosen;
    const KaraokeObjectParams &object = _params->karaokeObjects().at(chosen);
    Console::line(QStringLiteral("Object ") + thing->name() + QStringLiteral(" Clicked, id = ") +
                  QString::number(object.id()));
    // Stops the former object's sound so that its completed handler can't reset the object chosen
    // now.
    if (soundChannel)
        soundChannel->stop();
    // Sounds go by the object's id, not its index: an object with id 4 plays sound_4 wherever it
    // stands in the list.
    const QString soundName = QStringLiteral("sound_") + QString::number(object.id());
    if (!assets().hasSound(soundName))
        return;
    object.highlight(_textHighlightColor, _imageGlowColor, _handleHtmlTexts);
    soundChannel = platform::audio::Audio::play(assets().sound(soundName));
    if (!soundChannel)
        return;
    connect(soundChannel.data(), &platform::audio::SoundChannel::completed, this, [this] { resetHighlighted(); });
}

void KaraokeImageExercise2::unloadOwnParts(Utilities::UnloadSteps &steps)
{
    steps.run([this] { _mainAudio.stop(); });
    steps.run([this] {
        if (_params)
            for (const KaraokeObjectParams &object : std::as_const(_params->karaokeObjects()))
                object.unload();
        // _params outlives this step, so the index is dropped to keep highlighted() from returning
        // an unloaded object.
        _highlighted = -1;
    });
    steps.run([this] {
        for (const QPointer<Image> &picture : std::as_const(_backgrounds))
            Utilities::Dispose::image(picture);
        _backgrounds.clear();
    });
    ExerciseBase::unloadOwnParts(steps);
}

} // namespace exercises::Karaoke
