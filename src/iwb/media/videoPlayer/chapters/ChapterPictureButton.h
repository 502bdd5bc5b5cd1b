#pragma once

#include "iwb/media/videoPlayer/chapters/IChapterButton.h"

#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

#include <QPointer>

namespace platform::display {
class Image;
class TouchEvent;
}

namespace iwb::media::videoPlayer::chapters {

// A chapter button drawn from four pictures (up, down, over, disabled), exactly one shown at a
// time by its state. It starts disabled. A press shows the down picture until the pointer leaves
// or the state is set again; the click listener runs on a full click.
class ChapterPictureButton : public platform::display::Sprite, public IChapterButton
{
    Q_OBJECT
public:
    static inline const QString STATE_ENABLED = QStringLiteral("enabled");
    static inline const QString STATE_OVER = QStringLiteral("over");
    static inline const QString STATE_DOWN = QStringLiteral("down");
    static inline const QString STATE_DISABLED = QStringLiteral("disabled");

    ChapterPictureButton(platform::display::Texture up, platform::display::Texture down,
                         platform::display::Texture over, platform::display::Texture disabled);

    // Enabled: the pointer over, leaving and pressing changes the picture, the hand cursor shows
    // and a click calls the listener. Disabled: none of this. Enabling twice listens once.
    void setEnabled(bool enabled) override;
    bool enabled() const override { return _enabled; }
    QString name() const override { return Sprite::name(); }
    void setX(double x) override { Sprite::setX(x); }
    void setY(double y) override { Sprite::setY(y); }
    // The size scales the whole button, all four pictures alike.
    void setWidth(double width) override { Sprite::setWidth(width); }
    void setHeight(double height) override { Sprite::setHeight(height); }
    void setVisible(bool visible) override { Sprite::setVisible(visible); }
    // Takes effect at the next enabling.
    void setClickListener(std::function<void()> listener) override { _pendingListener = std::move(listener); }
    QObject *object() override { return this; }

    const QString &state() const { return _state; }
    // Shows the picture of the state; any text that is no other state shows the disabled one.
    void setState(const QString &state);

private:
    void onTouch(platform::display::TouchEvent &event);

    QPointer<platform::display::Image> _up;
    QPointer<platform::display::Image> _down;
    QPointer<platform::display::Image> _over;
    QPointer<platform::display::Image> _disabled;
    QString _state;
    bool _enabled = false;
    bool _pressed = false;
    std::function<void()> _pendingListener;
    std::function<void()> _clickListener;
};

} // namespace iwb::media::videoPlayer::chapters
