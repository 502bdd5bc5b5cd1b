/*
 * Presents a page of picture buttons that each play one sound, with at most one sound of the
 * exercise running at a time. addToStage prepares the page and the atlas, and presentExercise
 * builds the buttons from it and routes their touches to buttonTouched. The one shared sound
 * player and the button faces are kept in step: face 1 while a sound plays, face 0 otherwise.
 */
#include "exercises/AudioButton/AudioButtonExercise.h"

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
    _buttons.setXY(points);
}

void AudioButtonExercise::setAudioButtonsPercent(const QList<double> &factors)
{
    _buttons.setPercent(factors);
}

bool AudioButtonExercise::offers(Operation operation) const
{
    return operation == Operation::ResetAudioButtons || ExerciseBase::offers(operation);
}

QList<FrameClip *> AudioButtonExercise::buttons() const
{
    return _buttons.clips();
}

void AudioButtonExercise::addToStage()
{
    setParameters(assets());
    addRubrik();
    // Index 0 puts the background beneath the rubric, which was added before it.
    if (platform::display::Image *background = addBackground())
        setChildIndex(background, 0);
    // Must come before presentExercise, which builds the button pictures from this atlas.
    _atlas = assets().atlas(AtlasName);
    presentExercise();
}

void AudioButtonExercise::presentExercise()
{
    if (isUnloaded())
        return;
    initCustomTxts();
    _buttons.build(*this, _atlas, ButtonPrefix, name(), this,
                   [this](FrameClip *clip, platform::display::Event &event) { buttonTouched(clip, event); });
    ExerciseBase::presentExercise();
}

void AudioButtonExercise::buttonTouched(FrameClip *button, platform::display::Event &event)
{
    if (isUnloaded())
        return;
    // Empty when the event was not a completed press of this button, and then nothing on the page
    // changes.
    const std::optional<int> pressed = ItemFaces::releasedButton(button, event, LinePrefix);
    if (!pressed)
        return;
    const int index = *pressed;
    // Sound names count from 0 and the console line below from 1, so the button with index 2 plays
    // the sound ending in "2" and reports "sound 3 played".
    const QString soundName = SoundPrefix + QString::number(index);
    const platform::audio::Sound sound = assets().sound(soundName);
    // The tap always silences the page: the main audio and the previous button's sound.
    Karaoke::MainAudio mainAudio;
    mainAudio.take();
    mainAudio.stop();
    _sound.stop();
    _buttons.showIdleFaces();
    // The callback runs later, when the button may already be gone, so it holds a weak pointer.
    const QPointer<FrameClip> guard(button);
    if (!_sound.play(sound, [guard, index] {
            ItemFaces::showFace(guard, 0);
            Console::line(LinePrefix + QStringLiteral("sound ") + QString::number(index + 1) +
                          QStringLiteral(" played."));
        })) {
        // By now the other audio is silent and all faces are idle, so a missing sound leaves a
        // quiet page with no button lit.
        Console::line(name() + QStringLiteral(", sound not found : ") + soundName);
        return;
    }
    // Set only after the sound has started, and after showIdleFaces, which would otherwise clear
    // it again.
    ItemFaces::showFace(button, 1);
}

void AudioButtonExercise::resetAudioButtons()
{
    _sound.stop();
    _buttons.showIdleFaces();
}

void AudioButtonExercise::unloadOwnParts(Utilities::UnloadSteps &steps)
{
    // The sound stops before the atlas and the buttons go, and the base class's parts come last.
    steps.run([this] { _sound.stop(); });
    steps.run([this] { Utilities::Dispose::atlas(_atlas); });
    steps.run([this] { _buttons.dispose(); });
    ExerciseBase::unloadOwnParts(steps);
}

} // namespace exercises::AudioButton
