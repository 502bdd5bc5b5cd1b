#pragma once

#include "components/videoPlayer/skins/SkinClipSource.h"

#include <QObject>

#include <functional>

namespace platform::display {
class Event;
}

namespace components::videoPlayer::skins::button {

// A button of a skin movie: a clip whose frames 1 to 4 show the enabled, over, down and disabled
// looks. Its action runs on the press, not on the release. Disabled, it is hidden and answers
// nothing.
class SkinButton : public QObject, public SkinClipSource
{
    Q_OBJECT
public:
    using Action = std::function<void()>;

    // With an action the button starts enabled, without one disabled.
    explicit SkinButton(SkinClip *clip, Action action = {}, QObject *parent = nullptr);
    ~SkinButton() override;

    const QString &state() const { return _state; }
    // Shows the frame of the look; a name that is none of the four shows the disabled one.
    void setState(const QString &state);

    bool enabled() const;
    virtual void setEnabled(bool enabled);
    // A function replaces the action and enables the button; none changes nothing.
    void setListener(Action action);

protected:
    // The frame that shows a look.
    virtual int frameOf(const QString &state) const;
    // Listening to the pointer, with the hand cursor, or neither.
    void listen(bool on);
    void setAction(Action action) { _action = std::move(action); }

private:
    void onTouch(platform::display::Event &event);

    QString _state;
    Action _action;
    bool _listening = false;
};

} // namespace components::videoPlayer::skins::button
