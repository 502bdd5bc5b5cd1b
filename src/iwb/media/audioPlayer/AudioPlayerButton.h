#pragma once

#include "platform/display/Button.h"
#include "platform/display/Texture.h"

#include <QString>

namespace iwb::media::audioPlayer {

// A media button of the audio player bar: three textures addressed by the words "active",
// "pressed" and "disabled". Its up and disabled slots can each hold any of the three, so that a
// button that must not be pressed again can look held down (the pressed texture in the
// disabled slot, and the button disabled). A disabled button shows its disabled slot undimmed.
class AudioPlayerButton : public platform::display::Button
{
    Q_OBJECT
public:
    static inline const QString Active = QStringLiteral("active");
    static inline const QString Pressed = QStringLiteral("pressed");
    static inline const QString Disabled = QStringLiteral("disabled");

    AudioPlayerButton(platform::display::Texture active, platform::display::Texture pressed,
                      platform::display::Texture disabled, platform::display::DisplayObject *parent = nullptr);

    // The construction texture of a word; the active one for any word but the other two.
    const platform::display::Texture &getStateTexture(const QString &word) const;
    // The word of one of the three construction textures; empty for any other texture.
    QString getStateTextureName(const platform::display::Texture &texture) const;

    const platform::display::Texture &upSlot() const { return _upSlot; }
    void setUpSlot(const platform::display::Texture &texture);
    const platform::display::Texture &disabledSlot() const { return _disabledSlot; }
    void setDisabledSlot(const platform::display::Texture &texture);
    // The words of what the slots hold.
    QString upWord() const { return getStateTextureName(_upSlot); }
    QString disabledWord() const { return getStateTextureName(_disabledSlot); }

    // Hides the button's own setter so that the picture follows: up slot while enabled,
    // disabled slot while disabled.
    void setEnabled(bool value);

private:
    void showSlot();

    platform::display::Texture _active;
    platform::display::Texture _pressed;
    platform::display::Texture _disabled;
    platform::display::Texture _upSlot;
    platform::display::Texture _disabledSlot;
};

} // namespace iwb::media::audioPlayer
