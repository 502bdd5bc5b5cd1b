/*
 * Builds the texture player's control bar and turns its touches into calls on the video control.
 * The constructor lays out the background, buttons and sliders at fixed places; the captions and
 * the exit button join later, when asked for. The buttons run the action methods, which change the
 * control and then the icon, while the sliders work straight on the control's net stream. unload
 * takes the bar apart, and after it nothing more can be added through the two setters.
 */
#include "components/videoPlayer/skins/TextureVideoPlayerSkin.h"

#include "Application.h"
#include "Utilities/AppParams.h"
#include "Utilities/Scale9Image.h"
#include "components/videoPlayer/TextureVideoPlayer/VideoControl.h"
#include "components/videoPlayer/skins/TextureVideoPlayerSkinAssets.h"
#include "components/videoPlayer/skins/button/IconButton.h"
#include "components/videoPlayer/skins/button/MediaSlider.h"
#include "components/videoPlayer/subtitles/SubtitleTextField.h"

#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"

namespace components::videoPlayer::skins {

namespace {

using button::IconButton;
using button::MediaSlider;

// The controls' places and sizes in the bar.
struct Place
{
    double x;
    double y;
    double width;
    double height;
};
constexpr Place kPlayPause{17, 4, 62, 37};
constexpr Place kStop{90, 8, 31, 31};
// The navigation bar's audio player lies over the bar's right end from x 835 (it sits on a layer
// above the video's) on every page with a main audio, so the captions toggle and the volume slider
// stand left of it, in the order and with the gaps of the book's layout (906 and 954, which would
// put both under it and the slider past the stage's edge), and the seek slider ends before them.
constexpr double kAudioBarLeft = 835;
constexpr double kControlGap = 6;
// The right edge lies at 829, so x is 835 - 6 - 85 = 744.
constexpr Place kVolume{kAudioBarLeft - kControlGap - 85, 20, 85, 45};
// x is 744 - 17 - 31 = 696, which leaves 17 between the toggle and the volume slider.
constexpr Place kCaptionsToggle{kVolume.x - 17 - 31, 8, 31, 31};
// Takes what is left before the toggle: 696 - 6 - 127 = 563 wide, ending at 690.
constexpr Place kSeek{127, 10, kCaptionsToggle.x - kControlGap - 127, 30};
// The caption line stands this far above the bar's top edge.
constexpr double kCaptionGap = 4;

const QString kPlay = QStringLiteral("Play");
const QString kPause = QStringLiteral("Pause");
const QString kStopIcon = QStringLiteral("Stop");
const QString kCaptionOn = QStringLiteral("CaptionOn");
const QString kCaptionOff = QStringLiteral("CaptionOff");

// Sets the position only; the width and height of a place go to the control's constructor.
template <typename T>
void place(T *control, const Place &where)
{
    control->setXY(where.x, where.y);
}

// Takes null too, which a QPointer gives for a control that was never made or is already gone.
void free(platform::display::DisplayObject *object)
{
    if (object)
        object->removeFromParent(true);
}

} // namespace

// Only the low 24 bits of the colour count, so an alpha byte is dropped: 0xFF112233 becomes
// 0x112233.
TextureVideoPlayerSkin::TextureVideoPlayerSkin(texture::VideoControl *control, quint32 backgroundColor)
    : _control(control), _backgroundColor(backgroundColor & 0xFFFFFF),
      _atlas(TextureVideoPlayerSkinAssets::atlas())
{
    setName(QStringLiteral("TextureVideoPlayerSkin"));
    // The theme paints the stage in the configured colour; every bar makes it anew.
    if (auto *stage = platform::display::Stage::current())
        stage->setColor(QColor::fromRgb(Application::params().stageColor() & 0xFFFFFF));

    const platform::display::Texture backgroundTexture = _atlas.texture(QStringLiteral("BG"));
    if (!backgroundTexture.isNull()) {
        _background = new Utilities::Scale9Image(backgroundTexture, QRectF(12, 12, 2, 2));
        // The cast needs the enum's values to run without a gap from TopLeft to BottomRight; a
        // part that is null is skipped.
        for (int part = Utilities::Scale9Image::TopLeft; part <= Utilities::Scale9Image::BottomRight; ++part)
            if (auto *image = _background->part(static_cast<Utilities::Scale9Image::Part>(part)))
                image->setColor(QColor::fromRgb(_backgroundColor));
        addChild(_background);
    }

    _playPause = new IconButton(_atlas, kPlayPause.width, kPlayPause.height, [this] { playAction(); });
    // The bar starts out with the look of a playing video; the control's state is not asked here.
    _playPause->setIcon(kPause, FIRST_PLAY_ICON);
    place(_playPause.data(), kPlayPause);
    addChild(_playPause);

    _stop = new IconButton(_atlas, kStop.width, kStop.height, [this] { stopAction(); });
    _stop->setIcon(kStopIcon, FIRST_SMALL_ICON);
    place(_stop.data(), kStop);
    addChild(_stop);

    // Without a control the sliders get no media and merely show the fraction they are set to.
    platform::video::VideoBackend *media = _control ? _control->netStream() : nullptr;
    _seek = new MediaSlider(MediaSlider::Kind::Seek, media, kSeek.width, kSeek.height);
    place(_seek.data(), kSeek);
    addChild(_seek);
    _volume = new MediaSlider(MediaSlider::Kind::Volume, media, kVolume.width, kVolume.height);
    place(_volume.data(), kVolume);
    addChild(_volume);

    // The end of the video takes the same path as the stop button: back to the start, with the
    // Play icon showing.
    if (_control)
        _control->addEventListener(texture::VideoControl::COMPLETE, this,
                                   [this](platform::display::Event &) { stopAction(); }, this);
}

TextureVideoPlayerSkin::~TextureVideoPlayerSkin() = default;

// Falls back to the application's width when the atlas had no BG texture to make a background
// from.
double TextureVideoPlayerSkin::barWidth() const
{
    return _background ? _background->width() : Application::WIDTH;
}

// Takes one caption line for the bar's lifetime: a null field, a second one or a call after unload
// changes nothing.
void TextureVideoPlayerSkin::setSubtitlesTextField(subtitles::SubtitleTextField *field)
{
    if (!field || _unloaded || _captions)
        return;
    _captions = field;
    addChild(field);
    _captionsToggle = new IconButton(_atlas, kCaptionsToggle.width, kCaptionsToggle.height, [this] { captionAction(); });
    // The icon names what a click will do, as with Play and Pause, so CaptionOff stands for
    // captions that are showing.
    _captionsToggle->setIcon(kCaptionOff, FIRST_SMALL_ICON);
    place(_captionsToggle.data(), kCaptionsToggle);
    field->setX(barWidth() / 2);
    field->setPivotX(field->width() / 2);
    // The pivot lies below the field's bottom edge, which lifts the line above the bar: a field 20
    // high gets a pivot at 24. It is worked out from the size the field has now.
    field->setPivotY(field->height() + kCaptionGap);
    addChild(_captionsToggle);
}

// Works once; a second call, or one after unload, is ignored together with its action.
void TextureVideoPlayerSkin::addExitButton(double x, double y, Action action)
{
    if (_unloaded || _exit)
        return;
    _exit = new platform::display::Button(_atlas.texture(QStringLiteral("exit")));
    _exit->setName(QStringLiteral("exit"));
    _exit->setXY(x, y);
    _exit->addEventListener(platform::display::EventType::Triggered, this,
                            [action = std::move(action)](platform::display::Event &) {
                                if (action)
                                    action();
                            },
                            this);
    addChild(_exit);
}

void TextureVideoPlayerSkin::playAction()
{
    if (!_control || !_playPause)
        return;
    _control->togglePlayPause();
    // Read back from the control after the toggle, so the icon follows the state the control
    // reports.
    _playPause->setIcon(_control->isPlaying() ? kPause : kPlay, ICON);
}

void TextureVideoPlayerSkin::stopAction()
{
    // With no source there is nothing to rewind, and the icon stays as it is.
    if (!_control || !_control->hasSource())
        return;
    _control->seek(0);
    _control->stop();
    if (_playPause)
        _playPause->setIcon(kPlay, ICON);
}

void TextureVideoPlayerSkin::captionAction()
{
    if (!_captions || !_captionsToggle)
        return;
    _captions->setVisible(!_captions->isVisible());
    _captionsToggle->setIcon(_captions->isVisible() ? kCaptionOff : kCaptionOn, ICON);
}

void TextureVideoPlayerSkin::unload()
{
    if (_unloaded)
        return;
    // Set before the teardown starts, so a call that comes in during it returns at once.
    _unloaded = true;
    // The control is not the bar's to free: it is stopped and the listener taken off, no more.
    stopAction();
    if (_control)
        _control->removeEventListener(texture::VideoControl::COMPLETE, this);
    if (_background)
        _background->unload();
    free(_playPause);
    free(_captionsToggle);
    free(_volume);
    free(_seek);
    free(_stop);
    free(_exit);
    if (_captions)
        _captions->unload();
    // Comes after the buttons that take their textures from the atlas have been removed.
    _atlas.release();
    removeFromParent(true);
}

} // namespace components::videoPlayer::skins
