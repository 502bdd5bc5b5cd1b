/*
 * Shows karaoke lines inside a scroll pane and, once per frame, matches their colours and the
 * pane's position to the main audio. Texts, times and scroll positions are handed over first;
 * presenting then places the fields in the pane and starts the frame callback. That callback
 * switches between two states: idle, where lines can be tapped to play their own sound, and audio
 * in use, where taps are off and the windows decide colour and scrolling. Unloading stops the
 * audio and frees the lines before the pane that holds them.
 */
#include "exercises/Karaoke/KaraokeScrollExercise.h"

#include "components/MyScrollPane.h"
#include "exercises/Karaoke/KaraokeTextTap.h"

#include "platform/anim/FrameClock.h"
#include "platform/audio/SoundChannel.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

namespace exercises::Karaoke {

using platform::display::DisplayObject;
namespace EventType = platform::display::EventType;

KaraokeScrollExercise::KaraokeScrollExercise(const QString &fontName, ::components::MyScrollPane *scrollPane,
                                             const OptionalNotificationList &list, const QString &text)
    : ExerciseBase(staticMetaObject, list, text), _scrollPane(scrollPane)
{
    Q_UNUSED(fontName);
    setUpType(FilesPrefix, Answers::None);
}

DisplayObject *KaraokeScrollExercise::addChild(DisplayObject *child)
{
    if (_scrollPane && child)
        _scrollPane->addToContainer(child);
    // The child is returned even when there is no pane and it was placed nowhere.
    return child;
}

DisplayObject *KaraokeScrollExercise::addChildAt(DisplayObject *child, int index)
{
    if (_scrollPane && child)
        _scrollPane->insertItemAt(child, index);
    return child;
}

KaraokeScrollExercise::~KaraokeScrollExercise()
{
    // Fields are created by setKaraokeTexts without a parent, so those never presented have to be
    // deleted here. After an unload the pointers are already null and nothing is left to do.
    deleteUnplacedTexts(txtKaraokeArray);
}

void KaraokeScrollExercise::setKaraokeTexts(const QString &text, double x, double y, double width, double height,
                                            const QString &fontName, double fontSize, quint32 color, bool bold,
                                            const QString &hAlign, const QString &vAlign)
{
    txtKaraokeArray.append(KaraokeText::create(text, x, y, width, height, fontName, fontSize, color, bold, hAlign,
                                               vAlign, platform::display::TextMarkup::Html));
}

void KaraokeScrollExercise::setAfterFormat(const QString &fontName, double size, quint32 color, bool bold, bool italic,
                                           const QString &hAlign, const QString &vAlign)
{
    _afterFormat = {fontName, size, color & 0xFFFFFF, bold, italic, hAlign, vAlign};
}

void KaraokeScrollExercise::setKaraokeTimes(const KaraokeTimes &times)
{
    _times = times;
    // Texts are counted from 1 in these reports, while scroll groups are counted from 0.
    for (qsizetype number = 0; number < _times.size(); ++number)
        reportUnusableWindows(name() + QStringLiteral(", text ") + QString::number(number + 1), _times.at(number));
}

void KaraokeScrollExercise::setScrollTimes(const KaraokeTimes &times)
{
    _scrollTimes = times;
    for (qsizetype group = 0; group < _scrollTimes.size(); ++group)
        reportUnusableWindows(name() + QStringLiteral(", scroll group ") + QString::number(group),
                              _scrollTimes.at(group));
}

void KaraokeScrollExercise::setScrollYs(const QList<double> &positions)
{
    _scrollYs = positions;
}

bool KaraokeScrollExercise::offers(Operation operation) const
{
    // Adds resetting the audio buttons to whatever the base class offers.
    return operation == Operation::ResetAudioButtons || ExerciseBase::offers(operation);
}

void KaraokeScrollExercise::addToStage()
{
    setParameters(assets());
    // The base makes its pictures on the exercise; they belong in the pane, to scroll with the lines.
    if (platform::display::Image *background = addBackground())
        addChildAt(background, 0);
    if (platform::display::Image *rubrik = addRubrik())
        addChild(rubrik);
    presentExercise();
}

void KaraokeScrollExercise::presentExercise()
{
    if (isUnloaded())
        return;
    initCustomTxts();
    if (customTextImage)
        addChild(customTextImage);
    for (const KaraokeText &text : std::as_const(txtKaraokeArray)) {
        if (!text.textField)
            continue;
        text.textField->setBorder(showTextFieldBorder);
        addChild(text.textField);
    }
    // The main audio is taken before the frame callback is registered, because highlightTxt asks
    // it for its state on each run.
    _mainAudio.take();
    platform::anim::FrameClock::instance().onFrame(this, [this](double) { highlightTxt(); });
    ExerciseBase::presentExercise();
}

void KaraokeScrollExercise::setTextsListening(bool listening)
{
    for (const KaraokeText &text : std::as_const(txtKaraokeArray)) {
        if (!text.textField)
            continue;
        if (listening)
            text.textField->addEventListener(EventType::Touch, this, &KaraokeScrollExercise::textTouched);
        else
            text.textField->removeEventListener(EventType::Touch, this, &KaraokeScrollExercise::textTouched);
        text.textField->setUseHandCursor(listening);
    }
}

void KaraokeScrollExercise::scrollTo(double y)
{
    if (!_scrollPane)
        return;
    // The lock keeps highlightTxt from starting the same scroll again on each frame of a window.
    _scrollLock = true;
    // Scrolling is switched on before the request because an earlier call may have left it off.
    _scrollPane->setScrollable(true);
    _scrollPane->scrollTo(y, ScrollMs);
    // While the audio is in use the user cannot drag the pane; the scroll asked for still runs.
    if (_mainAudio.inUse())
        _scrollPane->setScrollable(false);
}

void KaraokeScrollExercise::scrollToRest()
{
    // Without scroll positions there is no resting place, and the pane stays where it is.
    if (!_scrollYs.isEmpty())
        scrollTo(_scrollYs.constFirst());
}

void KaraokeScrollExercise::highlightTxt()
{
    // The page shows the pane only while the exercise is on it.
    if (isUnloaded() || !isOnStage())
        return;
    if (!_mainAudio.inUse()) {
        // The flag makes this run once on entering the idle state. Repeating it each frame would
        // wipe the colour of a tapped line and pull the pane back while the user scrolls.
        if (!_idlePrepared) {
            _idlePrepared = true;
            setTextsListening(true);
            showOwnColors(txtKaraokeArray);
            scrollToRest();
        }
        return;
    }
    // Runs on the first frame with the audio in use after an idle spell. If the audio is already
    // in use on the very first frame, no listeners were added and none need removing.
    if (_idlePrepared) {
        _idlePrepared = false;
        setTextsListening(false);
        scrollToRest();
    }
    const double position = _mainAudio.position();
    highlightTexts(txtKaraokeArray, _times, position, _afterFormat.color);
    // Groups are matched by index, so windows without a position, or positions without windows,
    // are ignored: three window lists and two positions give two groups.
    const qsizetype groups = std::min(_scrollTimes.size(), _scrollYs.size());
    for (qsizetype group = 0; group < groups; ++group) {
        const double y = _scrollYs.at(group);
        for (const TimeDuration &window : _scrollTimes.at(group)) {
            if (!window.holds(position))
                continue;
            // On a first run with the resting scroll done, a window leading to 300 finds the lock
            // set and 300 differing from the last target, so it just releases the lock. The next
            // frame scrolls to 300, sets the lock and records 300; later frames of that window do
            // nothing. A window leading to 600 then repeats the two steps.
            if (!_scrollLock) {
                scrollTo(y);
                _lastWindowTarget = y;
            }
            // Entering a window that goes elsewhere frees the lock; the scroll follows next frame.
            if (_lastWindowTarget != y)
                _scrollLock = false;
        }
    }
}

void KaraokeScrollExercise::textTouched(platform::display::TouchEvent &event)
{
    if (isUnloaded())
        return;
    // A touch that ended on no line gives -1, which play ignores.
    KaraokeTextTap::play(*this, txtKaraokeArray, KaraokeTextTap::tappedNumber(txtKaraokeArray, event),
                         _afterFormat.color, ConsoleName);
}

void KaraokeScrollExercise::resetAudioButtons()
{
    if (soundChannel)
        soundChannel->stop();
    showOwnColors(txtKaraokeArray);
}

void KaraokeScrollExercise::unloadOwnParts(Utilities::UnloadSteps &steps)
{
    steps.run([this] { _mainAudio.stop(); });
    // The lines go before the pane, since their fields are its content; their pointers are cleared
    // as well, so the destructor finds nothing to delete.
    steps.run([this] { freeTexts(txtKaraokeArray); });
    steps.run([this] {
        if (_scrollPane)
            _scrollPane->unload();
        _scrollPane.clear();
    });
    ExerciseBase::unloadOwnParts(steps);
}

} // namespace exercises::Karaoke
