/*
 * Builds texts and clickable picture areas, then switches between two ways of colouring the texts.
 * Setters fill records before presentation, and presentExercise turns those records into stage
 * children and registers a per-frame check. That check compares the main audio's state with
 * _areasAnswer: while the audio is in use the time windows drive the colours, otherwise a tap
 * plays one area's sound and colours its linked texts. setClickAreasXY must come before the
 * setters for sizes and links, because it creates the records they fill.
 */
#include "exercises/AudioText/AudioTextExercise.h"

#include "Utilities/Dispose.h"

#include "exercises/components/ItemFaces.h"
#include "platform/anim/FrameClock.h"
#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

namespace exercises::AudioText {

namespace {

using exercises::components::ItemFaces;
using platform::console::Console;
using platform::display::Image;

const QString LinePrefix = QStringLiteral("Audio Text Exercise, ");

} // namespace

AudioTextExercise::AudioTextExercise(const OptionalNotificationList &list, const QString &text)
    : ExerciseBase(staticMetaObject, list, text), _sound(*this)
{
    setUpType(FilesPrefix, Answers::None, SharedFolder);
}

AudioTextExercise::~AudioTextExercise()
{
    Karaoke::deleteUnplacedTexts(_texts);
}

void AudioTextExercise::setKaraokeTexts(const QString &text, double x, double y, double width, double height,
                                        const QString &font, double fontSize, quint32 color, bool bold,
                                        const QString &hAlign, const QString &vAlign)
{
    _texts.append(Karaoke::KaraokeText::create(text, x, y, width, height, font, fontSize, color, bold, hAlign, vAlign));
}

void AudioTextExercise::setAfterFormat(const QString &font, double size, quint32 color, bool bold, bool italic,
                                       const QString &hAlign, const QString &vAlign)
{
    // The mask keeps the 24 colour bits, so 0xFF123456 is stored as 0x123456.
    _afterFormat = {font, size, color & 0xFFFFFFu, bold, italic, hAlign, vAlign};
}

void AudioTextExercise::setKaraokeTimes(const Karaoke::KaraokeTimes &times)
{
    _karaokeTimes = times;
    for (const Karaoke::TimeWindows &windows : times)
        Karaoke::reportUnusableWindows(name(), windows);
}

void AudioTextExercise::setClickAreasXY(const QList<QPointF> &points)
{
    // Starting over drops earlier sizes and text links as well, so those have to be set again
    // after new points.
    _clickAreas.clear();
    for (const QPointF &point : points) {
        ClickArea area;
        area.x = point.x();
        area.y = point.y();
        _clickAreas.append(area);
    }
}

void AudioTextExercise::setClickAreasDimensions(const QList<QSizeF> &sizes)
{
    // Sizes beyond the last area are ignored, and areas without a size keep 0 by 0.
    for (qsizetype i = 0; i < sizes.size() && i < _clickAreas.size(); ++i) {
        _clickAreas[i].width = sizes.at(i).width();
        _clickAreas[i].height = sizes.at(i).height();
    }
}

void AudioTextExercise::connectClickAreasWithTexts(const QList<QList<int>> &texts)
{
    for (qsizetype i = 0; i < texts.size() && i < _clickAreas.size(); ++i)
        _clickAreas[i].texts = texts.at(i);
}

bool AudioTextExercise::offers(Operation operation) const
{
    return operation == Operation::ResetAudioButtons || ExerciseBase::offers(operation);
}

QList<Image *> AudioTextExercise::clickAreas() const
{
    QList<Image *> images;
    for (const ClickArea &area : _clickAreas) {
        // The pointer is null before presentation and after the image is gone, so the result can
        // be shorter than _clickAreas.
        if (area.image)
            images.append(area.image);
    }
    return images;
}

void AudioTextExercise::addToStage()
{
    setParameters(assets());
    if (Image *background = addBackground())
        setChildIndex(background, 0);
    addRubrik();
    _atlas = assets().atlas(AtlasName);
    presentExercise();
}

void AudioTextExercise::presentExercise()
{
    if (isUnloaded())
        return;
    initCustomTxts();
    for (const Karaoke::KaraokeText &text : std::as_const(_texts)) {
        if (!text.textField)
            continue;
        text.textField->setBorder(showTextFieldBorder);
        // Texts take no touches themselves, so they can't catch a tap meant for something else.
        text.textField->setTouchable(false);
        addChild(text.textField);
    }
    const platform::display::Texture clickTexture = _atlas.texture(ClickTexture);
    // A missing texture is reported only when there are areas to draw. The areas are still created
    // and keep their configured positions.
    if (clickTexture.isNull() && !_clickAreas.isEmpty())
        Console::line(name() + QStringLiteral(", texture not found : ") + ClickTexture);
    for (qsizetype i = 0; i < _clickAreas.size(); ++i) {
        ClickArea &area = _clickAreas[i];
        auto *image = new Image(clickTexture);
        // Names count from 0: the third area is at_click_2, and its sound is at_sound_2.
        image->setName(ClickPrefix + QString::number(i));
        image->setXY(area.x, area.y);
        image->setWidth(area.width);
        image->setHeight(area.height);
        image->setAlpha(helpOn ? 1 : 0);
        addChild(image);
        area.image = image;
    }
    // This has to follow the loop, since it reaches the areas through the image pointers stored
    // there.
    setAreasAnswering(true);
    _player.take();
    // The callback is registered under this exercise as owner, which is how unloadOwnParts cancels
    // it.
    platform::anim::FrameClock::instance().onFrame(this, [this](double) { highlightTxt(); });
    ExerciseBase::presentExercise();
}

void AudioTextExercise::setAreasAnswering(bool answering)
{
    _areasAnswer = answering;
    for (Image *image : clickAreas()) {
        image->setUseHandCursor(answering);
        // The image serves as the listener's key as well as its target, so the removal below finds
        // exactly the listener added here.
        if (answering)
            image->addEventListener(platform::display::EventType::Touch, image,
                                    [this, image](platform::display::Event &event) { areaTouched(image, event); },
                                    this);
        else
            image->removeEventListener(platform::display::EventType::Touch, image);
    }
}

void AudioTextExercise::highlightTxt()
{
    if (isUnloaded())
        return;
    if (_player.inUse()) {
        // Listeners are switched only when the state changes, not on every frame, while the
        // colours follow the audio position each frame.
        if (_areasAnswer)
            setAreasAnswering(false);
        Karaoke::highlightTexts(_texts, _karaokeTimes, _player.position(), _afterFormat.color);
    } else if (!_areasAnswer) {
        // This branch runs once after the main audio stops. Restoring the colours on every idle
        // frame would wipe out the highlight that a tapped area has just set.
        setAreasAnswering(true);
        Karaoke::showOwnColors(_texts);
    }
}

void AudioTextExercise::colorTexts(const QList<int> &numbers, bool highlighted)
{
    for (int number : numbers) {
        // Text numbers start at 1. With three texts, 0 and 4 are skipped and 3 selects index 2.
        if (number < 1 || number > _texts.size())
            continue;
        const Karaoke::KaraokeText &text = _texts.at(number - 1);
        text.showColor(highlighted ? _afterFormat.color : text.ownColor);
    }
}

void AudioTextExercise::areaTouched(Image *area, platform::display::Event &event)
{
    const auto *touch = dynamic_cast<platform::display::TouchEvent *>(&event);
    // Only a touch that ends on this area counts as a tap.
    if (!touch || !touch->touch(area, platform::display::TouchPhase::Ended) || isUnloaded())
        return;
    const int index = ItemFaces::indexOf(*area);
    Console::line(LinePrefix + QStringLiteral("Button ") + QString::number(index + 1) + QStringLiteral(" pressed"));
    _sound.stop();
    // Stopping a sound early never runs its callback, so the texts coloured by the previous tap
    // are restored here.
    Karaoke::showOwnColors(_texts);
    // The links are copied into the callback, so it restores the same texts that this tap
    // coloured. An unknown index gives an empty list.
    const QList<int> linked = _clickAreas.value(index).texts;
    const QString soundName = SoundPrefix + QString::number(index);
    // For the area with index 1 and links {1, 3}, the console says "Button 2 pressed", at_sound_1
    // starts, and the first and third texts take the highlight colour until the sound ends.
    if (!_sound.play(assets().sound(soundName), [this, index, linked] {
            Console::line(LinePrefix + QStringLiteral("sound ") + QString::number(index + 1) +
                          QStringLiteral(" played."));
            colorTexts(linked, false);
        })) {
        Console::line(name() + QStringLiteral(", sound not found : ") + soundName);
        return;
    }
    // Colouring waits until the sound has started, so a missing sound leaves the texts in their
    // own colours with no callback needed to restore them.
    colorTexts(linked, true);
}

void AudioTextExercise::resetAudioButtons()
{
    _sound.stop();
    Karaoke::showOwnColors(_texts);
}

void AudioTextExercise::unloadOwnParts(Utilities::UnloadSteps &steps)
{
    // The frame check is cancelled first, so it can't touch the texts and images released by the
    // later steps.
    steps.run([this] { platform::anim::FrameClock::instance().cancelOwner(this); });
    steps.run([this] { _player.stop(); });
    steps.run([this] { _sound.stop(); });
    steps.run([this] { Utilities::Dispose::atlas(_atlas); });
    steps.run([this] {
        for (ClickArea &area : _clickAreas) {
            Utilities::Dispose::image(area.image);
            area.image = nullptr;
        }
    });
    steps.run([this] { Karaoke::freeTexts(_texts); });
    // The base's parts are unloaded after this class has released its own.
    ExerciseBase::unloadOwnParts(steps);
}

} // namespace exercises::AudioText
