#pragma once

#include "components/WordSearch/MyButton.h"
#include "platform/audio/SoundChannel.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"

#include <QList>
#include <QPointer>
#include <QString>

namespace platform::audio {
class SoundChannel;
}
namespace platform::display {
class Event;
class Image;
class TextField;
class TouchEvent;
} // namespace platform::display
namespace components::WordSearch {
class MyButton;
}

namespace components::Wordlist {

class Wordlist;

// What a row of the unit word list shows of one word.
struct WordlistEntry
{
    QString word;
    QString translation;
    QString sound;
    QString image;
    QString sound2;  // the spoken translation
};

// One row of the unit word list: the word's two sounds, its number twice (each uncovering or
// covering one column of this row), the English word, the Greek translation and, where the word
// has one, a button that shows its picture beside the list.
class WordlistItem : public platform::display::Sprite
{
    Q_OBJECT
public:
    static constexpr quint32 ShownCaptionColor = 0x0460A0;
    static constexpr quint32 HiddenCaptionColor = 0xFF6600;
    static constexpr quint32 GlowColor = 0xFF6600;
    static constexpr double GlowBlur = 15;

    WordlistItem(unsigned int number, WordlistEntry data, Wordlist *wordlist, platform::display::Texture transparent);
    ~WordlistItem() override;

    unsigned int number() const { return _number; }
    void showEnglish(bool value);
    void showGreek(bool value);
    bool englishShown() const;
    bool greekShown() const;

    components::WordSearch::MyButton *englishNumberButton() const { return _englishNumber; }
    components::WordSearch::MyButton *greekNumberButton() const { return _greekNumber; }
    platform::display::TextField *englishText() const { return _englishText; }
    platform::display::TextField *greekText() const { return _greekText; }
    platform::display::Image *cmdImage() const { return _cmdImage; }
    platform::display::Image *wordSoundButton() const { return _wordSound; }
    platform::display::Image *translationSoundButton() const { return _translationSound; }
    // The sounds of this row still playing.
    int playingCount() const;

    // Stops every sound of the row and frees it.
    void unload();

private:
    void build();
    void setColumn(components::WordSearch::MyButton *button, platform::display::TextField *text, bool shown);
    bool beginAction();
    void endAction();
    void playSound(platform::display::Image *button, const QString &name);

    void onEnglishTriggered(platform::display::Event &event);
    void onGreekTriggered(platform::display::Event &event);
    void onImageTouch(platform::display::TouchEvent &event);
    void onWordSoundTouch(platform::display::TouchEvent &event);
    void onTranslationSoundTouch(platform::display::TouchEvent &event);

    unsigned int _number;
    WordlistEntry _data;
    QPointer<Wordlist> _wordlist;
    platform::display::Texture _transparent;
    QPointer<platform::display::Image> _wordSound;
    QPointer<components::WordSearch::MyButton> _englishNumber;
    QPointer<platform::display::TextField> _englishText;
    QPointer<platform::display::Image> _cmdImage;
    QPointer<platform::display::Image> _translationSound;
    QPointer<components::WordSearch::MyButton> _greekNumber;
    QPointer<platform::display::TextField> _greekText;
    QList<QPointer<platform::audio::SoundChannel>> _channels;
    bool _unloaded = false;
};

} // namespace components::Wordlist
