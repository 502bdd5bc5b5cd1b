/*
 * Shows a page's reward as a white sheet, a clip and a spoken praise, steered by one state field.
 * Construction starts a placeholder conversion whose result, in onConverted, becomes the clip.
 * showBravo moves Idle to Waiting and has a second converter render the real frames, playAll moves
 * on to Shown, and hideBravo goes back to Idle and drops those frames. The two conversions may
 * finish in either order, so each handler checks the state and what the other has left.
 * releaseResources sets Freed, which ends the cycle for good.
 */
#include "components/BravoBase.h"

#include "components/BravoClip.h"
#include "components/BravoConverter.h"
#include "Utilities/Dispose.h"
#include "Utilities/Tools.h"

#include "platform/audio/Audio.h"
#include "platform/audio/SoundChannel.h"
#include "platform/console/Console.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"

#include <QFile>

#include <algorithm>
#include <utility>

// The resources live in a static library: naming them here keeps the linker from dropping them.
static void registerBravoResources()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, hence this function at global scope.
    Q_INIT_RESOURCE(bravo);
}

namespace components {

using platform::anim::FrameClock;
using platform::console::Console;
namespace EventType = platform::display::EventType;
using platform::display::TouchPhase;

namespace {

QByteArray builtInAnimation()
{
    // The static initialiser runs the registration once, before the first attempt to open the
    // resource.
    static const bool registered = (registerBravoResources(), true);
    Q_UNUSED(registered);
    QFile file(BravoBase::BuiltInAnimation);
    if (!file.open(QIODevice::ReadOnly))
        return {};  // the conversion reports it
    return file.readAll();
}

} // namespace

BravoBase::BravoBase(BravoNavigation navigation, platform::display::DisplayObject *parent)
    : BravoBase(std::move(navigation), builtInAnimation(), parent)
{
}

BravoBase::BravoBase(BravoNavigation navigation, const QByteArray &zippedAnimation,
                     platform::display::DisplayObject *parent)
    : Sprite(parent)
    , _navigation(std::move(navigation))
    , _zippedAnimation(zippedAnimation)
    , _converter(new BravoConverter(this))
    , _frameRenderer(new BravoConverter(this))
{
    setName(DisplayName);
    _bg = new platform::display::Quad(PageWidth, PageHeight, QColor(0xFFFFFF));
    addChild(_bg);
    setVisible(false);
    addEventListener(EventType::Touch, this, &BravoBase::bravoTouched);
    setUseHandCursor(true);

    pickSound();

    connect(_converter, &BravoConverter::converted, this, &BravoBase::onConverted);
    connect(_converter, &BravoConverter::failed, this, &BravoBase::onError);
    connect(_frameRenderer, &BravoConverter::converted, this, &BravoBase::onFramesRendered);
    _converter->convert(zippedAnimation, BravoConverter::Frames::Placeholders);
}

BravoBase::~BravoBase()
{
    // Deleted without an unload (its page went at once): the praise must not outlive it.
    if (_soundChannel)
        _soundChannel->stop();
}

void BravoBase::pickSound()
{
    // The first name of the shuffled list wins: with "bravo4" in front, the file is
    // assets/bravo/sounds/bravo4.mp3. The list must hold at least one name.
    const QStringList shuffled = Utilities::Tools::randomiseArray(soundFilenames);
    _sound = platform::audio::Sound::fromFile(
        Utilities::Tools::appFilePath(SoundFolder + shuffled.first() + QStringLiteral(".mp3")));
}

bool BravoBase::isConverting() const
{
    return _converter && _converter->isConverting();
}

void BravoBase::onConverted(const BravoTimeline &timeline)
{
    if (_state == State::Freed)
        return;
    _timeline = timeline;
    // The rendered frames may have arrived before the placeholders, and the clip then starts on
    // them. With 60 placeholders and nothing rendered yet, 0 differs from 60 and the placeholders
    // are taken.
    auto *clip = new BravoClip(_renderedFrames.numFrames() == _timeline.numFrames() ? _renderedFrames : _timeline);
    clip->setLoop(false);
    clip->stop();
    // Index 1 puts the clip above the sheet, which is child 0.
    addChildAt(clip, 1);
    _bravoAnim = clip;
    // Ready while already shown: it joins the praise from its first frame.
    if (_state == State::Shown)
        clip->play();
}

void BravoBase::onFramesRendered(const BravoTimeline &timeline)
{
    // Frames that arrive when no show is pending or running are dropped, so an idle reward holds
    // none.
    if (_state != State::Waiting && _state != State::Shown)
        return;
    _renderedFrames = timeline;
    if (_bravoAnim)
        _bravoAnim->replaceFrames(_renderedFrames.frames());
}

void BravoBase::letFramesGo()
{
    // Cancelled first, so that no late rendering refills what is released below.
    if (_frameRenderer)
        _frameRenderer->cancel();
    // The clip returns to the placeholders before the release; otherwise it would go on holding
    // the rendered textures.
    if (_bravoAnim)
        _bravoAnim->replaceFrames(_timeline.frames());
    _renderedFrames.releaseTextures();
    _renderedFrames = BravoTimeline();
}

void BravoBase::onError(const QString &message)
{
    _conversionFailed = true;
    Console::line(QStringLiteral("Bravo animation error: %1").arg(message));
}

void BravoBase::showBravo(int delayMs)
{
    if (_state != State::Idle)
        return;
    // Each hook may be empty, so both are tested before the call.
    if (_navigation.audioState && _navigation.audioState() == QLatin1String("isPlaying") && _navigation.stopAudio)
        _navigation.stopAudio();
    setNavigationActive(false);
    _state = State::Waiting;
    // A failed conversion has said so once; rendering the same document would fail again.
    if (!_conversionFailed && _frameRenderer)
        _frameRenderer->convert(_zippedAnimation, BravoConverter::Frames::Rendered);
    // A negative delay counts as none: -50 becomes 0, while 2000 stays 2000. The id is kept so
    // that hideBravo can cancel the wait.
    _timer = FrameClock::instance().delayedCall(this, std::max(delayMs, 0), [this] { playAll(); });
}

void BravoBase::playAll()
{
    _timer = 0;
    if (_state != State::Waiting)
        return;
    _state = State::Shown;
    setVisible(true);
    initBravo();
    if (_bravoAnim)
        _bravoAnim->play();
}

void BravoBase::initBravo()
{
    if (_state == State::Freed)
        return;
    stopPraise();
    _soundChannel = platform::audio::Audio::play(_sound);
    // The end of the praise closes the reward. The connection is kept so that stopPraise can cut
    // it.
    if (_soundChannel)
        _praiseCompletion = connect(_soundChannel, &platform::audio::SoundChannel::completed, this,
                                    [this] { hideBravo(); });
    if (_bravoAnim)
        _bravoAnim->stop();  // paused on the first frame
}

void BravoBase::bravoTouched(platform::display::TouchEvent &event)
{
    if (!event.touch(this, TouchPhase::Ended))
        return;
    Console::line(QStringLiteral("Notification Pressed"));
    hideBravo();
}

void BravoBase::hideBravo()
{
    if (_state != State::Waiting && _state != State::Shown)
        return;
    // Clears the stored id as it cancels, so a hide during the wait keeps playAll from running
    // later.
    FrameClock::instance().cancel(std::exchange(_timer, 0));
    stopPraise();
    setVisible(false);
    if (_bravoAnim)
        _bravoAnim->pause();
    letFramesGo();
    _state = State::Idle;
    setNavigationActive(true);
}

void BravoBase::stopPraise()
{
    // Disconnected before the stop, so that a completion raised by stopping cannot call hideBravo,
    // for instance when initBravo restarts the praise.
    disconnect(_praiseCompletion);
    if (_soundChannel)
        _soundChannel->stop();
    _soundChannel = nullptr;
}

void BravoBase::setNavigationActive(bool active) const
{
    if (_navigation.listenersActive)
        _navigation.listenersActive(active);
}

void BravoBase::unload()
{
    if (_state == State::Freed)
        return;
    // Runs before the sheet and clip are freed, because letFramesGo still has to reach the clip.
    releaseResources();
    Utilities::Dispose::displayObj(_bg);
    Utilities::Dispose::frameAnimation(_bravoAnim);
    // The reward leaves its page with what is left of it.
    Utilities::Dispose::sprite(this);
}

void BravoBase::dispose()
{
    if (isDisposed())
        return;
    // Also reached when the page frees its children without our unload.
    releaseResources();
    Sprite::dispose();
}

void BravoBase::releaseResources()
{
    if (_state == State::Freed)
        return;
    // Set before anything is released: a later call, such as dispose after unload, returns at
    // once, and onConverted and onFramesRendered ignore late results.
    _state = State::Freed;
    FrameClock::instance().cancelOwner(this);
    _timer = 0;
    if (_converter)
        _converter->cancel();
    stopPraise();
    letFramesGo();
    _timeline.releaseTextures();
}

} // namespace components
