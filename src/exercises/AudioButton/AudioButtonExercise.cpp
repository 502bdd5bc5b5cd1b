#include "exercises/AudioButton/AudioButtonExercise.h"
#include "exercises/components/LivingItems.h"

#include "Utilities/Dispose.h"
#include "exercises/Karaoke/MainAudio.h"

#include "exercises/components/ItemFaces.h"
#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"

namespace exercises::AudioButton {

namespace {

using exercises::components::ItemFaces;
using platform::console::Console;
using platform::display::FrameClip;

const QString LinePrefix = QStringLiteral("Audio Button Exercise, ");

} // namespace

AudioButtonExercise::AudioButtonExercise(const OptionalNotificationList &list, const QString &text)
    : ExerciseBase(staticMetaObject, list, text), _sound(*this)
{
    setUpType(FilesPrefix, Answers::None, SharedFolder);
}

void AudioButtonExercise::setAudioButtonsXY(const QList<QPointF> &points)
{
    _buttons.clear();
    for (const QPointF &point : points)
        _buttons.append({nullptr, point.x(), point.y(), 1});
}

void AudioButtonExercise::setAudioButtonsPercent(const QList<double> &factors)
{
    for (qsizetype i = 0; i < factors.size() && i < _buttons.size(); ++i)
        _buttons[i].percent = factors.at(i);
}

bool AudioButtonExercise::offers(Operation operation) const
{
    return operation == Operation::ResetAudioButtons || ExerciseBase::offers(operation);
}

QList<FrameClip *> AudioButtonExercise::buttons() const
{
    return components::livingItems(_buttons, &ButtonRecord::clip);
}

void AudioButtonExercise::addToStage()
{
    setParameters(assets());
    addRubrik();
    if (platform::display::Image *background = addBackground())
        setChildIndex(background, 0);
    _atlas = assets().atlas(AtlasName);
    presentExercise();
}

void AudioButtonExercise::presentExercise()
{
    if (isUnloaded())
        return;
    initCustomTxts();
    const QList<platform::display::Texture> frames = _atlas.textures(ButtonPrefix);
    if (frames.isEmpty() && !_buttons.isEmpty())
        Console::line(name() + QStringLiteral(", button frames not found : ") + ButtonPrefix);
    for (qsizetype i = 0; i < _buttons.size() && !frames.isEmpty(); ++i) {
        ButtonRecord &record = _buttons[i];
        auto *clip = new FrameClip(frames);
        clip->setLoop(false);
        clip->setName(ButtonPrefix + QString::number(i));
        clip->setXY(record.x, record.y);
        clip->setWidth(clip->width() * record.percent);
        clip->setHeight(clip->height() * record.percent);
        ItemFaces::showFace(clip, 0);
        clip->setUseHandCursor(true);
        clip->addEventListener(platform::display::EventType::Touch, clip,
                               [this, clip](platform::display::Event &event) { buttonTouched(clip, event); }, this);
        addChild(clip);
        record.clip = clip;
    }
    ExerciseBase::presentExercise();
}

void AudioButtonExercise::showIdleFaces()
{
    ItemFaces::showFace(buttons(), 0);
}

void AudioButtonExercise::buttonTouched(FrameClip *button, platform::display::Event &event)
{
    if (isUnloaded())
        return;
    const std::optional<int> pressed = ItemFaces::releasedButton(button, event, LinePrefix);
    if (!pressed)
        return;
    const int index = *pressed;
    const QString soundName = SoundPrefix + QString::number(index);
    const platform::audio::Sound sound = assets().sound(soundName);
    // The tap always silences the page: the main audio and the previous button's sound.
    Karaoke::MainAudio mainAudio;
    mainAudio.take();
    mainAudio.stop();
    _sound.stop();
    showIdleFaces();
    const QPointer<FrameClip> guard(button);
    if (!_sound.play(sound, [guard, index] {
            ItemFaces::showFace(guard, 0);
            Console::line(LinePrefix + QStringLiteral("sound ") + QString::number(index + 1) +
                          QStringLiteral(" played."));
        })) {
        Console::line(name() + QStringLiteral(", sound not found : ") + soundName);
        return;
    }
    ItemFaces::showFace(button, 1);
}

void AudioButtonExercise::resetAudioButtons()
{
    _sound.stop();
    showIdleFaces();
}

void AudioButtonExercise::unloadOwnParts(Utilities::UnloadSteps &steps)
{
    steps.run([this] { _sound.stop(); });
    steps.run([this] { Utilities::Dispose::atlas(_atlas); });
    steps.run([this] {
        for (ButtonRecord &record : _buttons) {
            Utilities::Dispose::frameAnimation(record.clip);
            record.clip = nullptr;
        }
    });
    ExerciseBase::unloadOwnParts(steps);
}

} // namespace exercises::AudioButton
