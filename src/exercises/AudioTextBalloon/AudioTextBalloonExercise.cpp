/*
 * Runs a tap-driven sequence in which a balloon glides to its target and numbered texts then
 * appear one by one with their sounds. buttonTouched clears the previous tap's display and either
 * starts the sequence at once or hands it to the balloon tween's completion. playStep then chains
 * itself through the sound's completion callback until the button's turn is used up. Each tap,
 * reset or unload changes _tapNumber, and delayed callbacks carry the number they were made with,
 * so outdated ones do nothing. setTexts and setBalloonsXY should precede the setters that refine
 * their records.
 */
#include "exercises/AudioTextBalloon/AudioTextBalloonExercise.h"
#include "exercises/components/LivingItems.h"

#include "Utilities/Dispose.h"

#include "exercises/components/ItemFaces.h"
#include "platform/anim/FrameClock.h"
#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

#include <cmath>

namespace exercises::AudioTextBalloon {

namespace {

using exercises::components::ItemFaces;
using platform::console::Console;
using platform::display::FrameClip;
using platform::display::Image;
using platform::display::TextField;

const QString LinePrefix = QStringLiteral("Audio Text Balloon Exercise, ");

} // namespace

AudioTextBalloonExercise::AudioTextBalloonExercise(const QString &font, const OptionalNotificationList &list,
                                                   const QString &text)
    : ExerciseBase(staticMetaObject, list, text), _sound(*this)
{
    Q_UNUSED(font);
    _format.color = QColor::fromRgb(0x0000FF);
    _format.align = platform::display::HorizontalAlign::Center;
    // setTextsFormat leaves the vertical alignment alone, so texts stay vertically centred
    // whatever format is set later.
    _format.verticalAlign = platform::display::VerticalAlign::Center;
    setUpType(FilesPrefix, Answers::None);
}

void AudioTextBalloonExercise::setTextsFormat(const QString &font, double size, quint32 color, bool bold,
                                              const QString &horizontalAlign)
{
    _format.fontName = font;
    _format.size = size;
    _format.color = QColor::fromRgb(color & 0xFFFFFFu);
    _format.bold = bold;
    _format.align = platform::display::horizontalAlignFromName(horizontalAlign);
}

void AudioTextBalloonExercise::setTexts(const QStringList &texts)
{
    // New texts start with zero positions and sizes, so setTextsXY and setTextsDimensions have to
    // follow this call.
    _texts.clear();
    for (const QString &text : texts)
        _texts.append({nullptr, text});
}

void AudioTextBalloonExercise::setTextsXY(const QList<QPointF> &points)
{
    // The shorter list decides: extra points are ignored, and texts without a point stay at 0, 0.
    for (qsizetype i = 0; i < points.size() && i < _texts.size(); ++i) {
        _texts[i].x = points.at(i).x();
        _texts[i].y = points.at(i).y();
    }
}

void AudioTextBalloonExercise::setTextsDimensions(const QList<QSizeF> &sizes)
{
    for (qsizetype i = 0; i < sizes.size() && i < _texts.size(); ++i) {
        _texts[i].width = sizes.at(i).width();
        _texts[i].height = sizes.at(i).height();
    }
}

void AudioTextBalloonExercise::setAudioButtonsXY(const QList<QPointF> &points)
{
    _buttons.setXY(points);
}

void AudioTextBalloonExercise::setAudioButtonsPercent(const QList<double> &factors)
{
    _buttons.setPercent(factors);
}

void AudioTextBalloonExercise::setBalloonsXY(const QList<QPointF> &points)
{
    components::placeAt(_balloons, points);
}

void AudioTextBalloonExercise::setBalloonsPercent(const QList<double> &factors)
{
    components::setPercents(_balloons, factors);
}

void AudioTextBalloonExercise::setBalloonsMovement(const QList<BalloonMove> &moves)
{
    _moves.clear();
    // Targets lie on whole points.
    for (const BalloonMove &move : moves)
        _moves.append({move.balloon, QPointF(std::trunc(move.target.x()), std::trunc(move.target.y()))});
}

void AudioTextBalloonExercise::setTextsTurn(const QList<QList<int>> &turns)
{
    _turns = turns;
}

bool AudioTextBalloonExercise::offers(Operation operation) const
{
    return operation == Operation::ResetAudioButtons || ExerciseBase::offers(operation);
}

QList<FrameClip *> AudioTextBalloonExercise::buttons() const
{
    return _buttons.clips();
}

QList<Image *> AudioTextBalloonExercise::balloons() const
{
    return components::livingItems(_balloons, &components::PlacedItem<Image>::item);
}

QList<TextField *> AudioTextBalloonExercise::texts() const
{
    return components::livingItems(_texts, &TextRecord::field);
}

void AudioTextBalloonExercise::addToStage()
{
    setParameters(assets());
    addRubrik();
    // Added after the rubric, so the background lies above it.
    addBackground();
    _atlas = atlasOrLine(AtlasName);
    presentExercise();
}

void AudioTextBalloonExercise::presentExercise()
{
    if (isUnloaded())
        return;
    initCustomTxts();
    for (qsizetype i = 0; i < _balloons.size(); ++i) {
        // Texture names count from 0 while BalloonMove counts from 1, so balloon 1 uses
        // atb_balloon_0.
        const QString textureName = BalloonPrefix + QString::number(i);
        // A balloon without a texture keeps its record with a null item. Later balloons therefore
        // keep their numbers, and a button that would move the missing one goes straight to its
        // sounds.
        if (!_atlas.contains(textureName)) {
            Console::line(name() + QStringLiteral(", texture not found : ") + textureName);
            continue;
        }
        components::PlacedItem<Image> &record = _balloons[i];
        auto *balloon = new Image(_atlas.texture(textureName));
        balloon->setName(textureName);
        balloon->setXY(record.x, record.y);
        ItemFaces::scaleBy(*balloon, record.percent);
        addChild(balloon);
        record.item = balloon;
    }
    _buttons.build(*this, _atlas, ButtonPrefix, name(), this,
                   [this](FrameClip *clip, platform::display::Event &event) { buttonTouched(clip, event); });
    // The texts are added after the balloons and so lie above them where they overlap.
    initTexts();
    if (helpOn.on) {
        for (int number : std::as_const(helpOn.texts)) {
            // Adding a field that is already a child brings it to the front. A number outside the
            // list yields an empty record, whose null field is skipped.
            if (TextField *field = _texts.value(number - 1).field)
                addChild(field);
        }
    }
    ExerciseBase::presentExercise();
}

void AudioTextBalloonExercise::initTexts()
{
    for (TextRecord &record : _texts) {
        auto *field = new TextField(record.width, record.height, record.text, _format);
        field->setAutoScale(true);
        field->setXY(record.x, record.y);
        field->setBorder(showTextFieldBorder);
        // A text lying over a button must not take the button's taps.
        field->setTouchable(false);
        addChild(field);
        // Fields start hidden, and playStep shows each one when its turn comes.
        field->setVisible(false);
        record.field = field;
    }
}

void AudioTextBalloonExercise::buttonTouched(FrameClip *button, platform::display::Event &event)
{
    if (isUnloaded())
        return;
    const std::optional<int> pressed = ItemFaces::releasedButton(button, event, LinePrefix);
    if (!pressed)
        return;
    const int index = *pressed;
    for (TextField *field : texts())
        field->setVisible(false);
    // All buttons go idle before the pressed one gets its second face. In the reverse order the
    // pressed button would be reset too.
    _buttons.showIdleFaces();
    _sound.stop();
    ItemFaces::showFace(button, 1);
    // The new number outdates whatever an earlier tap left waiting, such as a balloon move that
    // has not finished.
    const quint64 tap = ++_tapNumber;
    if (uniqueBalloon) {
        startSequence(index, tap);
        return;
    }
    // A button without a move gets the default balloon 0. That looks up index -1, finds no image,
    // and so the sequence starts without a move.
    const BalloonMove move = _moves.value(index);
    Image *balloon = _balloons.value(move.balloon - 1).item;
    if (!balloon) {
        Console::line(name() + QStringLiteral(", no balloon to move for button ") + QString::number(index + 1));
        startSequence(index, tap);
        return;
    }
    // A balloon's earlier move gives way to this one; the move takes its full time even when the
    // balloon is already in place.
    auto &clock = platform::anim::FrameClock::instance();
    clock.killTweensOf(balloon);
    platform::anim::TweenOptions options;
    // The exercise may be destroyed during the one-second move, so the callback checks a guarded
    // pointer before using it.
    const QPointer<AudioTextBalloonExercise> self(this);
    options.onComplete = [self, index, tap] {
        if (self)
            self->startSequence(index, tap);
    };
    // The sequence starts from this tween's completion, so the first text appears only once the
    // balloon has arrived.
    clock.tween(balloon, BalloonMoveMs, {{"x", move.target.x()}, {"y", move.target.y()}}, options);
}

void AudioTextBalloonExercise::startSequence(int button, quint64 tap)
{
    playStep(button, 0, tap);
}

void AudioTextBalloonExercise::playStep(int button, qsizetype step, quint64 tap)
{
    // Callbacks may arrive late. If tap 5 comes while tap 4's balloon is still moving, the call
    // carrying 4 stops here and only tap 5's sequence plays.
    if (isUnloaded() || tap != _tapNumber)
        return;
    const QList<int> turn = _turns.value(button);
    // With a turn of {3, 1}, step 0 shows the third text with atb_sound_2, step 1 shows the first
    // with atb_sound_0, and step 2 returns the button to its idle face. An empty or missing turn
    // ends at step 0 without the closing console line.
    if (step >= turn.size()) {
        // Nothing (more) to play.
        ItemFaces::showFace(_buttons.clip(button), 0);
        if (step > 0)
            Console::line(QStringLiteral("All sounds played"));
        return;
    }
    _sound.stop();
    const int soundIndex = turn.at(step) - 1;
    Console::line(LinePrefix + QStringLiteral("playing sound ") + QString::number(soundIndex) + QStringLiteral("."));
    TextField *field = _texts.value(soundIndex).field;
    if (!field) {
        Console::line(name() + QStringLiteral(", no text ") + QString::number(soundIndex + 1));
        return;
    }
    field->setVisible(true);
    const QString soundName = SoundPrefix + QString::number(soundIndex);
    // The next step is requested only when this sound plays to its end. The captured tap number
    // travels along the chain, so every step is checked against the latest tap.
    const bool started = _sound.play(assets().sound(soundName), [this, button, step, tap, soundIndex] {
        Console::line(LinePrefix + QStringLiteral("sound ") + QString::number(soundIndex) + QStringLiteral(" played."));
        playStep(button, step + 1, tap);
    });
    if (!started)
        Console::line(name() + QStringLiteral(", sound not found : ") + soundName);
}

void AudioTextBalloonExercise::resetAudioButtons()
{
    // A reset silences the exercise: a sequence waiting for its balloon's move starts no more.
    ++_tapNumber;
    _sound.stop();
    _buttons.showIdleFaces();
}

void AudioTextBalloonExercise::unloadOwnParts(Utilities::UnloadSteps &steps)
{
    steps.run([this] {
        // A balloon move may still complete after this point, and the changed number keeps it from
        // starting a sequence on released parts.
        ++_tapNumber;
        _sound.stop();
    });
    steps.run([this] { Utilities::Dispose::atlas(_atlas); });
    steps.run([this] { _buttons.dispose(); });
    steps.run([this] {
        for (TextRecord &record : _texts) {
            Utilities::Dispose::displayObj(record.field);
            // Clearing the pointer leaves no record referring to a disposed field.
            record.field = nullptr;
        }
    });
    steps.run([this] {
        for (components::PlacedItem<Image> &record : _balloons) {
            Utilities::Dispose::image(record.item);
            record.item = nullptr;
        }
    });
    ExerciseBase::unloadOwnParts(steps);
}

} // namespace exercises::AudioTextBalloon
