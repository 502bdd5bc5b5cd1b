/*
 * Wraps a button in a sprite and keeps its state on the button itself: the sound name is the
 * button's name, and the glow is its filter.
 */
#include "exercises/FlashcardsExercise/AudioTagButton.h"

#include "Utilities/Dispose.h"

#include "platform/display/Button.h"

namespace exercises::FlashcardsExercise {

AudioTagButton::AudioTagButton(const platform::display::Texture &texture)
{
    _button = new platform::display::Button(texture);
    addChild(_button);
}

QString AudioTagButton::text() const
{
    return _button ? _button->name() : QString();
}

void AudioTagButton::setText(const QString &soundName)
{
    // For "door" the sprite becomes "audioTag_door" while the button is plain "door", which text()
    // returns.
    setName(QStringLiteral("audioTag_") + soundName);
    if (_button)
        _button->setName(soundName);
}

void AudioTagButton::glow()
{
    if (_button)
        _button->setFilter(platform::display::GlowFilter{QColor::fromRgb(GlowColor), GlowBlur, 1});
}

void AudioTagButton::disposeButtonFilter()
{
    // Leaves a filter of another kind in place.
    if (glows())
        Utilities::Dispose::filter(_button);
}

bool AudioTagButton::glows() const
{
    return _button && std::holds_alternative<platform::display::GlowFilter>(_button->filter());
}

void AudioTagButton::unload()
{
    // The child goes before the sprite that holds it.
    Utilities::Dispose::button(_button);
    Utilities::Dispose::sprite(this);
}

} // namespace exercises::FlashcardsExercise
