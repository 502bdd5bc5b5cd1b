/*
 * Turns a state name into three things at once: the frame of the picture, the recorded state and
 * whether the touch handler is attached. The constructor builds the picture from the atlas and
 * then goes through setState, which hands each known name to applyState. Subclasses with other
 * frame numbers can call applyState themselves. The picture is held weakly, so the methods that
 * touch it check first that it still exists.
 */
#include "controls/naviBar/NaviBarButton.h"

#include "components/ToolTip.h"

#include "platform/console/Console.h"
#include "platform/display/FrameClip.h"
#include "platform/display/TouchEvent.h"

namespace controls::naviBar {

using platform::display::EventType::Touch;

NaviBarButton::NaviBarButton(const platform::display::TextureAtlas &atlas, const QString &type, const QString &state,
                             bool pictureShown, Listener listener, const QString &toolTipText, double toolTipScaleX,
                             double toolTipScaleY, const QString &font, double fontSize, quint32 color, bool bold)
    : _type(type), _listener(std::move(listener))
{
    setName(QStringLiteral("navibar_") + type);
    const QList<platform::display::Texture> frames = atlas.textures(framePrefix(type));
    if (frames.isEmpty())
        platform::console::Console::line(QStringLiteral("NaviBarButton, no frames for ") + type + QLatin1Char('.'));
    auto *picture = new platform::display::FrameClip(frames);
    picture->setLoop(false);
    picture->stop();
    // The picture must be in its field before setState runs, because applyState sets the frame and
    // attaches the handler through that field. The call reaches this class's own setState even for
    // a subclass, as virtual calls do during base construction.
    _button = picture;
    setState(state);
    addChild(picture);
    setVisible(pictureShown);
    auto *toolTip = new components::ToolTip(this, atlas.texture(QStringLiteral("navibar_tooltip")), toolTipText,
                                            toolTipScaleX, toolTipScaleY, font, fontSize, color, bold);
    addChild(toolTip);
    _toolTip = toolTip;
}

NaviBarButton::~NaviBarButton() = default;

platform::display::FrameClip *NaviBarButton::button() const
{
    return _button.data();
}

components::ToolTip *NaviBarButton::toolTip() const
{
    return _toolTip.data();
}

QString NaviBarButton::framePrefix(const QString &type)
{
    return QStringLiteral("navibar_") + type + QLatin1Char('_');
}

void NaviBarButton::setState(const QString &state)
{
    if (state == Enabled)
        applyState(0, state, true);
    else if (state == Disabled)
        applyState(1, state, false);
    else if (state == Pressed)
        applyState(2, state, true);
    else
        platform::console::Console::line(QStringLiteral("NaviBarButton, State does not exist."));
}

void NaviBarButton::applyState(int frame, const QString &state, bool live)
{
    // A negative frame keeps the current picture while the state and the handler still change. The
    // state is recorded even when the picture is gone.
    if (_button && frame >= 0)
        _button->setCurrentFrame(frame);
    _state = state;
    if (live)
        attachListener();
    else
        detachListener();
    if (_button)
        _button->setUseHandCursor(live);
}

void NaviBarButton::setVisible(bool visible)
{
    if (_button)
        _button->setVisible(visible);
}

bool NaviBarButton::pictureVisible() const
{
    return _button && _button->isVisible();
}

void NaviBarButton::attachListener()
{
    if (!_button || !_listener)
        return;
    // The lambda carries its own copy of the handler, so a touch does not have to read it from
    // this button.
    const Listener listener = _listener;
    _button->addEventListener(
        Touch, this,
        [listener](platform::display::Event &event) {
            if (auto *touch = dynamic_cast<platform::display::TouchEvent *>(&event))
                listener(*touch);
        },
        this);
}

void NaviBarButton::detachListener()
{
    if (_button)
        _button->removeEventListener(Touch, this);
}

bool NaviBarButton::isListening() const
{
    return _button && _button->hasEventListener(Touch);
}

} // namespace controls::naviBar
