/*
 * Lights karaoke texts in time with the main audio and lets a tap on a text play it when that
 * audio is idle. presentExercise places the texts and registers highlightTxt for every frame. That
 * method switches between the two modes: while the audio is in use the texts take no taps and are
 * coloured by its position, and afterwards taps return and the texts regain their own colours. The
 * touch listeners themselves record the current mode, so setTextsListening must treat all texts
 * alike.
 */
#include "exercises/Karaoke/KaraokeExercise.h"

#include "exercises/Karaoke/KaraokeTextTap.h"

#include "Utilities/Dispose.h"

#include "platform/anim/FrameClock.h"
#include "platform/assets/AssetQueue.h"
#include "platform/audio/SoundChannel.h"
#include "platform/console/Console.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

namespace exercises::Karaoke {

using platform::console::Console;
namespace EventType = platform::display::EventType;

KaraokeExercise::KaraokeExercise(const QString &fontName, const OptionalNotificationList &list, const QString &text)
    : ExerciseBase(staticMetaObject, list, text)
{
    Q_UNUSED(fontName);
    setUpType(FilesPrefix, Answers::None);
}

// Text fields are made by setKaraokeTexts but join the display list only in presentExercise, so an
// exercise destroyed before that still has fields without a parent to free.
KaraokeExercise::~KaraokeExercise()
{
    deleteUnplacedTexts(txtKaraokeArray);
}

void KaraokeExercise::setKaraokeTexts(const QString &text, double x, double y, double width, double height,
                                      const QString &fontName, double fontSize, quint32 color, bool bold,
                                      const QString &hAlign, const QString &vAlign)
{
    txtKaraokeArray.append(KaraokeText::create(text, x, y, width, height, fontName, fontSize, color, bold, hAlign, vAlign));
}

void KaraokeExercise::setAfterFormat(const QString &fontName, double size, quint32 color, bool bold, bool italic,
                                     const QString &hAlign, const QString &vAlign)
{
    // The mask keeps the low 24 bits, the red, green and blue parts: 0xFF3366CC becomes 0x3366CC.
    _afterFormat = {fontName, size, color & 0xFFFFFF, bold, italic, hAlign, vAlign};
}

void KaraokeExercise::setKaraokeTimes(const KaraokeTimes &times)
{
    _times = times;
    // Windows are checked as soon as they are set, and the report counts texts from 1, so index 0
    // appears as "text 1".
    for (qsizetype number = 0; number < _times.size(); ++number)
        reportUnusableWindows(name() + QStringLiteral(", text ") + QString::number(number + 1), _times.at(number));
}

bool KaraokeExercise::offers(Operation operation) const
{
    return operation == Operation::ResetAudioButtons || ExerciseBase::offers(operation);
}

void KaraokeExercise::addToStage()
{
    setParameters(assets());
    // Index 0 puts the background beneath everything already on the exercise.
    if (platform::display::Image *background = addBackground())
        setChildIndex(background, 0);
    addRubrik();
    presentExercise();
}

void KaraokeExercise::presentExercise()
{
    if (isUnloaded())
        return;
    initCustomTxts();
    for (const KaraokeText &text : std::as_const(txtKaraokeArray)) {
        if (!text.textField)
            continue;
        text.textField->setBorder(showTextFieldBorder);
        addChild(text.textField);
    }
    setTextsListening(true);
    _mainAudio.take();
    // Registered after the texts are placed and listening, so the first frame finds them ready and
    // in idle mode.
    platform::anim::FrameClock::instance().onFrame(this, [this](double) { highlightTxt(); });
    ExerciseBase::presentExercise();
}

// The first text stands for all, because setTextsListening switches them together. With no texts,
// or no first field, the answer is false.
bool KaraokeExercise::textsListen() const
{
    const platform::display::TextField *first =
        txtKaraokeArray.isEmpty() ? nullptr : txtKaraokeArray.constFirst().textField.data();
    return first && first->hasEventListener(EventType::Touch);
}

void KaraokeExercise::setTextsListening(bool listening)
{
    for (const KaraokeText &text : std::as_const(txtKaraokeArray)) {
        if (!text.textField)
            continue;
        if (listening)
            text.textField->addEventListener(EventType::Touch, this, &KaraokeExercise::textTouched);
        else
            text.textField->removeEventListener(EventType::Touch, this, &KaraokeExercise::textTouched);
        text.textField->setUseHandCursor(listening);
    }
}

void KaraokeExercise::highlightTxt()
{
    if (isUnloaded() || txtKaraokeArray.isEmpty())
        return;
    if (_mainAudio.inUse()) {
        // Listeners are removed only on the first frame of playback, while the highlight below is
        // renewed on each frame, since the position keeps moving.
        if (textsListen())
            setTextsListening(false);
        highlightTexts(txtKaraokeArray, _times, _mainAudio.position(), _afterFormat.color);
        return;
    }
    // Only the first idle frame after the audio was in use: a line lit by a tap keeps its colour.
    if (!textsListen()) {
        // Turning the listeners on makes textsListen true, so the following idle frames skip this
        // block.
        setTextsListening(true);
        showOwnColors(txtKaraokeArray);
    }
}

void KaraokeExercise::textTouched(platform::display::TouchEvent &event)
{
    if (isUnloaded())
        return;
    // A tapped text is lit in the same after-colour that highlightTxt uses for the main audio.
    KaraokeTextTap::play(*this, txtKaraokeArray, KaraokeTextTap::tappedNumber(txtKaraokeArray, event),
                         _afterFormat.color, ConsoleName);
}

// Ends a playing sound and returns to idle at once. Because the texts listen again, the next idle
// frame does not repeat the reset; if the main audio is in use, that frame turns the taps off
// again.
void KaraokeExercise::resetAudioButtons()
{
    if (soundChannel)
        soundChannel->stop();
    setTextsListening(true);
    showOwnColors(txtKaraokeArray);
}

void KaraokeExercise::unloadOwnParts(Utilities::UnloadSteps &steps)
{
    // The main audio is stopped before the texts it lights are freed, and the base class's parts
    // come last.
    steps.run([this] { _mainAudio.stop(); });
    steps.run([this] { freeTexts(txtKaraokeArray); });
    ExerciseBase::unloadOwnParts(steps);
}

} // namespace exercises::Karaoke
