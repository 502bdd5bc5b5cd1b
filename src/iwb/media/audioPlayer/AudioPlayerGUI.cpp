/*
 * Builds and runs the bar: its buttons, seek bar, tapescript panel, minimising, restoring and
 * dragging. The children are created once the textures have loaded; until then the state, the
 * tapescript and a request to disable the buttons are remembered, and applyPendingCalls replays
 * them. Media button presses go out through the handler given at construction, and seek touches as
 * an event, while the owner calls back with states and positions. The slots of the buttons carry
 * state of their own: the tapescript button's up slot tells whether the panel is open.
 */
#include "iwb/media/audioPlayer/AudioPlayerGUI.h"

#include "Utilities/Dispose.h"
#include "Utilities/Tools.h"
#include "iwb/media/audioPlayer/AudioPlayerButton.h"
#include "iwb/media/audioPlayer/AudioPlayerEvent.h"
#include "iwb/media/audioPlayer/AudioPlayerState.h"

#include "platform/anim/FrameClock.h"
#include "platform/assets/AssetQueue.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

#include <cmath>

namespace iwb::media::audioPlayer {

using platform::anim::FrameClock;
using platform::display::Button;
using platform::display::Image;
using platform::display::Texture;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

constexpr double kRestoreHoverScale = 1.05;
const QColor kGreyedOut(0x77, 0x77, 0x77);

// The look of the three playback buttons for one state word.
struct ButtonLook
{
    bool enabled;
    const QString *word;  // enabled: the up slot; disabled: the disabled slot
};
// A row holds the addresses of the words, not copies; the strings are read when setState and
// applyLook follow them.
struct StateLook
{
    const QString *state;
    ButtonLook play;
    ButtonLook pause;
    ButtonLook stop;
};
// The button of the current state is disabled with its pressed picture, so it looks held down:
// while playing, play is held and pause and stop can be pressed. When stopped, pause and stop show
// the disabled picture instead.
const StateLook kStateLooks[] = {
    {&AudioPlayerState::PLAYING,
     {false, &AudioPlayerButton::Pressed},
     {true, &AudioPlayerButton::Active},
     {true, &AudioPlayerButton::Active}},
    {&AudioPlayerState::PAUSED,
     {true, &AudioPlayerButton::Active},
     {false, &AudioPlayerButton::Pressed},
     {true, &AudioPlayerButton::Active}},
    {&AudioPlayerState::STOPPED,
     {true, &AudioPlayerButton::Active},
     {false, &AudioPlayerButton::Disabled},
     {false, &AudioPlayerButton::Disabled}},
};

// Changes the slot that is about to be shown and leaves the other as it was. A null button, as
// before the bar is built, is skipped.
void applyLook(AudioPlayerButton *button, const ButtonLook &look)
{
    if (!button)
        return;
    const Texture &texture = button->getStateTexture(*look.word);
    if (look.enabled)
        button->setUpSlot(texture);
    else
        button->setDisabledSlot(texture);
    button->setEnabled(look.enabled);
}

// Looks at the up slot, even when the button is disabled and shows its other slot.
bool showsPressed(const AudioPlayerButton *button)
{
    return button && button->upWord() == AudioPlayerButton::Pressed;
}

} // namespace

AudioPlayerGUI::AudioPlayerGUI(platform::display::Sprite *container, double restoreX, double restoreY,
                               ButtonHandler onMediaButton)
    : _container(container), _restoreSpot(restoreX, restoreY), _onMediaButton(std::move(onMediaButton)),
      _assets(std::make_unique<platform::assets::AssetQueue>()), _displayState(AudioPlayerState::NORMAL)
{
    setName(QStringLiteral("iwb.media.audioPlayer.AudioPlayerGUI"));
    _assets->setVerbose(false);
    _assets->enqueueFolder(Utilities::Tools::appFilePath(AssetFolder));
    // The child pointers stay null until the progress callback reports a ratio of 1, so the
    // methods below test them, or _built, before use.
    _assets->load(this, [this](double ratio) { onAssetsProgress(ratio); });
}

AudioPlayerGUI::~AudioPlayerGUI()
{
    // The restore button, the panel and the drag reference live outside the bar.
    delete _restore.data();
    delete _tapeScript.data();
    delete _moveReference.data();
}

void AudioPlayerGUI::onAssetsProgress(double ratio)
{
    // Partial progress is ignored, and so is a further report of completion, which would otherwise
    // create the children twice.
    if (ratio < 1 || _built)
        return;
    // Set before the pending calls are replayed, because loadScriptTexture and disableButtons test
    // it and would otherwise merely store their request again.
    _built = true;
    build();
    applyPendingCalls();
}

// The name serves twice: "play" selects the textures player_play_active, player_play_pressed and
// player_play_disabled, and it is the word by which AudioPlayer recognises the press. The button
// starts disabled, until a state or a tapescript enables it.
AudioPlayerButton *AudioPlayerGUI::makeMediaButton(const QString &name, double x)
{
    const QString prefix = QStringLiteral("player_") + name;
    auto *button = new AudioPlayerButton(_assets->texture(prefix + QStringLiteral("_active")),
                                         _assets->texture(prefix + QStringLiteral("_pressed")),
                                         _assets->texture(prefix + QStringLiteral("_disabled")));
    button->setName(name);
    button->DisplayObject::setXY(x, 23);
    button->setEnabled(false);
    addChild(button);
    button->addEventListener(platform::display::EventType::Triggered, button,
                             [this, button](platform::display::Event &) {
                                 if (_onMediaButton)
                                     _onMediaButton(*button);
                             });
    return button;
}

void AudioPlayerGUI::build()
{
    auto texture = [this](const char *name) { return _assets->texture(QString::fromLatin1(name)); };

    _background = new Image(texture("player_BG"));
    addChild(_background);

    _seekBar = new Image(texture("player_seekbar"));
    _seekBar->DisplayObject::setXY(10, 7);
    _seekBar->setUseHandCursor(true);
    _seekBar->addEventListener(platform::display::EventType::Touch, this, &AudioPlayerGUI::onSeekBarTouch);
    addChild(_seekBar);

    _seekHandle = new Image(texture("player_soundhandle"));
    // The pivot at half the width makes the handle's x its centre, so at position 0 the centre
    // lies on the left end of the seek bar.
    _seekHandle->setPivotX(_seekHandle->width() / 2);
    _seekHandle->DisplayObject::setXY(10, 7);
    // Lets a touch on the handle reach the seek bar, which has the listener.
    _seekHandle->setTouchable(false);
    addChild(_seekHandle);

    _play = makeMediaButton(QStringLiteral("play"), 5);
    _pause = makeMediaButton(QStringLiteral("pause"), 52);
    _stop = makeMediaButton(QStringLiteral("stop"), 96);
    _tapescriptBtn = makeMediaButton(QStringLiteral("tapescript"), 138);

    _minimize = new Button(texture("player_minimize"));
    _minimize->setName(QStringLiteral("minimize"));
    _minimize->DisplayObject::setXY(139, 4);
    _minimize->addEventListener(platform::display::EventType::Triggered, _minimize.data(),
                                [this](platform::display::Event &) { minimize(); });
    addChild(_minimize);

    _move = new Button(texture("player_move"));
    _move->setName(QStringLiteral("move"));
    _move->alignPivotToCenter();
    _move->DisplayObject::setXY(170, 14);
    _move->setScaleWhenDown(1);
    _move->addEventListener(platform::display::EventType::Touch, this, &AudioPlayerGUI::onMoveTouch);
    addChild(_move);

    // Without a container the bar has no parent, and neither the restore button nor the move area
    // is created.
    if (!_container)
        return;
    _container->addChild(this);

    _restore = new Button(texture("player_restore"));
    _restore->setName(QStringLiteral("restore"));
    // With the pivot on the right edge, x is where the button ends. For a restore spot at x 1000
    // and a width of 40, the waiting place x 1040 covers 1000 to 1040, and the slid-in place x
    // 1000 covers 960 to 1000.
    _restore->setPivotX(_restore->width());
    _restore->setVisible(false);
    _restore->setEnabled(false);
    _restore->DisplayObject::setXY(_restoreSpot.x() + _restore->width(), _restoreSpot.y());
    _restore->addEventListener(platform::display::EventType::Triggered, _restore.data(),
                               [this](platform::display::Event &) { restoreBar(); });
    _restore->addEventListener(platform::display::EventType::Touch, this, &AudioPlayerGUI::onRestoreTouch);
    _container->addChild(_restore);

    if (auto *stage = platform::display::Stage::current()) {
        _moveReference = new platform::display::Quad(MoveRectangle.width(), MoveRectangle.height());
        _moveReference->setAlpha(0);
        _moveReference->setTouchable(false);
        _moveReference->setName(QStringLiteral("audioPlayerMoveArea"));
        stage->addChild(_moveReference);
    }
}

// Replays what was asked for before the children existed. Disabling comes last, so that the looks
// it saves already include the state and the tapescript button.
void AudioPlayerGUI::applyPendingCalls()
{
    if (_stateGiven)
        setState(_state);
    else
        _state = AudioPlayerState::STOPPED;  // the word alone: every media button stays disabled
    if (_pendingScript) {
        loadScriptTexture(_pendingScript);
        _pendingScript.release();
    }
    if (_deactivatedBtns) {
        // Cleared first because disableButtons saves the looks when the flag is not yet set;
        // without saved looks, enableButtons would have nothing to restore.
        _deactivatedBtns = false;
        disableButtons();
    }
}

// The order matters: disableButtons and enableButtons pair each button with the saved look at the
// same index.
std::array<AudioPlayerButton *, 4> AudioPlayerGUI::mediaButtons() const
{
    return {_play.data(), _pause.data(), _stop.data(), _tapescriptBtn.data()};
}

AudioPlayerButton *AudioPlayerGUI::play() const { return _play.data(); }
AudioPlayerButton *AudioPlayerGUI::pause() const { return _pause.data(); }
AudioPlayerButton *AudioPlayerGUI::stop() const { return _stop.data(); }
AudioPlayerButton *AudioPlayerGUI::tapescriptBtn() const { return _tapescriptBtn.data(); }
Image *AudioPlayerGUI::seekBar() const { return _seekBar.data(); }
Image *AudioPlayerGUI::seekHandle() const { return _seekHandle.data(); }
Button *AudioPlayerGUI::minimizeButton() const { return _minimize.data(); }
Button *AudioPlayerGUI::moveButton() const { return _move.data(); }
Button *AudioPlayerGUI::restore() const { return _restore.data(); }
Image *AudioPlayerGUI::tapeScript() const { return _tapeScript.data(); }

void AudioPlayerGUI::setXY(double x, double y)
{
    // The first position given becomes the home that reset returns to. Internal moves call
    // DisplayObject::setXY directly, so a drag or a reset cannot set it.
    if (!_initialPosition)
        _initialPosition = QPointF(x, y);
    DisplayObject::setXY(x, y);
}

void AudioPlayerGUI::initTapescriptXY(double x, double y)
{
    // The first anchor is kept for every panel loaded later; a later call moves just the panel
    // that exists now.
    if (!_initialTapescriptAnchor)
        _initialTapescriptAnchor = QPointF(x, y);
    if (_tapeScript)
        _tapeScript->setXY(x, y);
}

// Before the bar is built this records the word alone, for applyPendingCalls. A word that is not
// in the table is stored but changes no button.
void AudioPlayerGUI::setState(const QString &state)
{
    _state = state;
    _stateGiven = true;
    for (const StateLook &look : kStateLooks) {
        if (*look.state != state)
            continue;
        applyLook(_play, look.play);
        applyLook(_pause, look.pause);
        applyLook(_stop, look.stop);
    }
}

void AudioPlayerGUI::setAudioPosition(double positionMs, double lengthMs)
{
    if (!_seekBar || !_seekHandle)
        return;
    // A length that is zero or not a number puts the handle at the start. With a seek bar at x 10
    // and 160 wide, 30000 of 120000 ms gives 0.25 and places the handle at 10 + 40 = 50.
    const double fraction = std::isfinite(lengthMs) && lengthMs != 0 && std::isfinite(positionMs)
                                ? positionMs / lengthMs
                                : 0;
    _seekHandle->setX(_seekBar->x() + _seekBar->width() * fraction);
}

void AudioPlayerGUI::onSeekBarTouch(TouchEvent &event)
{
    // Seeking waits for the end of the touch, so dragging along the bar causes one seek and not
    // many.
    const platform::display::Touch *touch = event.touch(_seekBar, TouchPhase::Ended);
    if (!touch || !_seekBar || _seekBar->width() <= 0)
        return;
    // In the bar's own coordinates: the stage x less the bar's and the seek bar's x.
    _seekBarTouchXPercent = (touch->locationIn(this).x() - _seekBar->x()) / _seekBar->width();
    // Sent after the value is stored, since the listener reads it back. Despite its name it is a
    // fraction: x 50 on a bar at 10 that is 160 wide gives 0.25, and x 0 gives -0.0625, which
    // AudioPlayer clamps.
    dispatchEventWith(AudioPlayerEvent::SEEKBAR_TOUCH);
}

// ---- Tapescript

void AudioPlayerGUI::loadScriptTexture(const Texture &texture)
{
    // Without an anchor there is nowhere to place the panel, so the texture is dropped and the
    // button is left as it is.
    if (!_initialTapescriptAnchor)
        return;
    if (!_built) {
        _pendingScript = texture;
        return;
    }
    if (_tapeScript)
        Utilities::Dispose::image(_tapeScript);
    auto *panel = new Image(texture);
    panel->setName(QStringLiteral("tapescript"));
    // The pivot is the bottom right corner, so the panel extends up and to the left of its anchor:
    // 300 by 200 at (500, 400) covers x 200 to 500 and y 200 to 400.
    panel->setPivotX(panel->width());
    panel->setPivotY(panel->height());
    panel->setXY(_initialTapescriptAnchor->x(), _initialTapescriptAnchor->y());
    panel->setSmoothing(true);
    panel->setTouchable(false);
    panel->setVisible(false);
    _tapeScript = panel;
    if (_tapescriptBtn) {
        // The new panel is hidden, so the button must show its active picture; handleTapescript
        // takes that as closed.
        _tapescriptBtn->setUpSlot(_tapescriptBtn->getStateTexture(AudioPlayerButton::Active));
        _tapescriptBtn->setEnabled(true);
    }
    if (_container) {
        // Inserting at the bar's own index pushes the bar one place up, so the panel lies behind
        // it. If the bar is not in the container, the panel goes to the end.
        const int barIndex = _container->childIndex(this);
        _container->addChildAt(panel, barIndex < 0 ? _container->numChildren() : barIndex);
    }
}

void AudioPlayerGUI::handleTapescript()
{
    if (!_tapescriptBtn)
        return;
    // The picture in the up slot is the record of open or closed: active means closed, so this
    // press opens the panel, and pressed means the next one closes it.
    const bool open = _tapescriptBtn->upWord() == AudioPlayerButton::Active;
    _tapescriptBtn->setUpSlot(_tapescriptBtn->getStateTexture(open ? AudioPlayerButton::Pressed
                                                                   : AudioPlayerButton::Active));
    if (_tapeScript)
        _tapeScript->setVisible(open);
}

// Acts just for a panel that the user has open, and needs the tapescript button enabled. That
// fixes its place in both callers: before the button is disabled, and after it is enabled again.
void AudioPlayerGUI::showPanelIfPressed(bool shown)
{
    if (_tapescriptBtn && _tapescriptBtn->enabled() && showsPressed(_tapescriptBtn) && _tapeScript)
        _tapeScript->setVisible(shown);
}

// ---- Reset, greying out

void AudioPlayerGUI::reset()
{
    // A minimise or restore under way would undo what follows when it ends.
    auto &clock = FrameClock::instance();
    // Both targets need it, as the bar's movement and the restore button's slide each have a
    // completion step that shows or hides something.
    clock.killTweensOf(this);
    if (_restore)
        clock.killTweensOf(_restore);
    setVisible(false);
    if (_initialPosition)
        DisplayObject::setXY(_initialPosition->x(), _initialPosition->y());
    _displayState = AudioPlayerState::NORMAL;
    _panelShownWhenMinimized = false;
    _pendingScript.release();
    if (_tapeScript)
        Utilities::Dispose::image(_tapeScript);
    _tapeScript = nullptr;
    // Back to the waiting place used in build, so the next minimise slides the button in from
    // there.
    if (_restore) {
        _restore->setEnabled(false);
        _restore->setVisible(false);
        _restore->setScale(1);
        _restore->DisplayObject::setXY(_restoreSpot.x() + _restore->width(), _restoreSpot.y());
    }
}

void AudioPlayerGUI::disableButtons()
{
    // Before the build there are no looks to save, so the flag alone is kept and applyPendingCalls
    // carries the request out.
    if (!_built) {
        _deactivatedBtns = true;
        return;
    }
    // A second call greys out again but keeps the looks saved by the first, the ones to restore.
    if (!_deactivatedBtns) {
        const auto buttons = mediaButtons();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (AudioPlayerButton *button = buttons[i])
                _savedLooks[i] = {button->enabled(), button->upWord(), button->disabledWord()};
        }
        _looksSaved = true;
    }
    _deactivatedBtns = true;
    for (AudioPlayerButton *button : {_play.data(), _pause.data(), _stop.data()})
        applyLook(button, {false, &AudioPlayerButton::Disabled});
    // Has to run while the tapescript button is still enabled, or an open panel would stay visible
    // over a disabled bar.
    showPanelIfPressed(false);
    applyLook(_tapescriptBtn, {false, &AudioPlayerButton::Disabled});
    if (_seekBar) {
        _seekBar->setUseHandCursor(false);
        _seekBar->setColor(kGreyedOut);
    }
}

void AudioPlayerGUI::enableButtons()
{
    // Cleared even before the build, which cancels a disabling that is still waiting.
    _deactivatedBtns = false;
    if (!_built || !_looksSaved)
        return;
    const auto buttons = mediaButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        AudioPlayerButton *button = buttons[i];
        if (!button)
            continue;
        const SavedLook &look = _savedLooks[i];
        // Both slots are put back by their words before the enabled state chooses which of them is
        // shown.
        button->setUpSlot(button->getStateTexture(look.upWord));
        button->setDisabledSlot(button->getStateTexture(look.disabledWord));
        button->setEnabled(look.enabled);
    }
    showPanelIfPressed(true);
    if (_seekBar) {
        _seekBar->setUseHandCursor(true);
        _seekBar->setColor(Qt::white);
    }
}

// ---- Minimise, restore, dragging

void AudioPlayerGUI::minimize()
{
    minimizeTo(pos());
}

// The return position is where restoreBar will bring the bar: its present place when the minimise
// button was pressed, or its home when it was dragged out of bounds.
void AudioPlayerGUI::minimizeTo(const QPointF &returnPosition)
{
    _returnPosition = returnPosition;
    _displayState = AudioPlayerState::MINIMIZED;
    if (_tapeScript) {
        // Remembered so that restoreBar can reopen the panel. The button goes back to its active
        // picture along with the panel, as that picture is what marks it closed.
        _panelShownWhenMinimized = _tapeScript->isVisible();
        if (_panelShownWhenMinimized) {
            if (_tapescriptBtn)
                _tapescriptBtn->setUpSlot(_tapescriptBtn->getStateTexture(AudioPlayerButton::Active));
            _tapeScript->setVisible(false);
        }
    }
    platform::anim::TweenOptions options;
    // The steps are chained: the bar reaches the restore spot and is hidden, then the restore
    // button appears and slides in, and it can be pressed once the slide has ended.
    options.onComplete = [this] {
        setVisible(false);
        if (!_restore)
            return;
        _restore->setVisible(true);
        slideRestoreButton(_restoreSpot.x(), [this] {
            if (_restore)
                _restore->setEnabled(true);
        });
    };
    FrameClock::instance().tween(this, MinimizeMs, {{"x", _restoreSpot.x()}, {"y", _restoreSpot.y()}},
                                 std::move(options));
}

void AudioPlayerGUI::restoreBar()
{
    // Shown before the movement starts, so the bar is seen returning. The restore button is
    // disabled at once, so a second press cannot start the movement again.
    setVisible(true);
    _displayState = AudioPlayerState::NORMAL;
    if (_restore)
        _restore->setEnabled(false);
    platform::anim::TweenOptions options;
    options.onComplete = [this] {
        if (_tapeScript && _panelShownWhenMinimized) {
            if (_tapescriptBtn)
                _tapescriptBtn->setUpSlot(_tapescriptBtn->getStateTexture(AudioPlayerButton::Pressed));
            _tapeScript->setVisible(true);
        }
        if (!_restore)
            return;
        // Slides back to the waiting place, one button width to the right of the spot, and is
        // hidden there when the slide ends.
        slideRestoreButton(_restoreSpot.x() + _restore->width(), [this] {
            if (_restore)
                _restore->setVisible(false);
        });
    };
    FrameClock::instance().tween(this, RestoreMs, {{"x", _returnPosition.x()}, {"y", _returnPosition.y()}},
                                 std::move(options));
}

void AudioPlayerGUI::slideRestoreButton(double toX, std::function<void()> onComplete)
{
    platform::anim::TweenOptions options;
    options.onComplete = std::move(onComplete);
    FrameClock::instance().tween(_restore, RestoreButtonSlideMs, {{"x", toX}}, std::move(options));
}

void AudioPlayerGUI::onMoveTouch(TouchEvent &event)
{
    const platform::display::Touch *touch = event.touch(_move);
    if (!touch)
        return;
    switch (touch->phase) {
    case TouchPhase::Began:
        // The grabbed point is kept in the bar's own coordinates, which move with the bar.
        _dragAnchor = touch->locationIn(this);
        break;
    case TouchPhase::Moved: {
        // With the anchor at (170, 14) and the touch now at (175, 12), the shift is (5, -2). After
        // the bar has moved by that much, the touch lies on the anchor again, so the next shift
        // starts from zero.
        const QPointF shift = touch->locationIn(this) - _dragAnchor;
        DisplayObject::setXY(x() + shift.x(), y() + shift.y());
        break;
    }
    case TouchPhase::Ended: {
        // The move handle's centre on the stage; the rectangle's edges count as inside.
        const QPointF centre = localToGlobal(QPointF(170, 14));
        const bool inside = centre.x() >= MoveRectangle.left() && centre.x() <= MoveRectangle.right() &&
                            centre.y() >= MoveRectangle.top() && centre.y() <= MoveRectangle.bottom();
        // A bar dropped outside is minimised with its home as the return position, so it does not
        // come back out of bounds. If no position was ever given through setXY, the present one is
        // used.
        if (!inside)
            minimizeTo(_initialPosition.value_or(pos()));
        break;
    }
    case TouchPhase::Stationary:
    case TouchPhase::Hover:
        break;
    }
}

void AudioPlayerGUI::onRestoreTouch(TouchEvent &event)
{
    if (!_restore || event.touch().phase != TouchPhase::Hover)
        return;
    // Enlarged while the hovering pointer is on the button, and back to normal size when the event
    // holds no touch on it.
    _restore->setScale(event.touch(_restore) ? kRestoreHoverScale : 1.0);
}

} // namespace iwb::media::audioPlayer
