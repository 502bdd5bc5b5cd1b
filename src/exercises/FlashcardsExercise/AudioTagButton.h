#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

#include <QPointer>

namespace platform::display {
class Button;
}

namespace exercises::FlashcardsExercise {

// One sound button beside an opened card; its button bears the sound's name, so the handler
// knows which sound to play.
class AudioTagButton : public platform::display::Sprite
{
    Q_OBJECT
public:
    static constexpr quint32 GlowColor = 0xFF6600;
    static constexpr double GlowBlur = 15;

    explicit AudioTagButton(const platform::display::Texture &texture);

    platform::display::Button *button() const { return _button.data(); }
    QString text() const;
    void setText(const QString &soundName);
    void glow();
    void disposeButtonFilter();
    bool glows() const;
    void unload();

private:
    QPointer<platform::display::Button> _button;
};

} // namespace exercises::FlashcardsExercise
