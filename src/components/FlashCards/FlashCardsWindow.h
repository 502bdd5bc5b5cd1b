#pragma once

#include "Utilities/Unloadable.h"
#include "components/FlashCards/FlashCardsScrollButton.h"
#include "components/MyScrollPane.h"
#include "components/WordSearch/MyButton.h"
#include "platform/audio/SoundChannel.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "components/FlashCards/FlashCardsAssets.h"
#include "components/FlashCards/FlashCardsData.h"
#include "platform/audio/Sound.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

namespace platform::audio {
class SoundChannel;
}
namespace platform::display {
class Button;
class Event;
class Image;
class TextField;
class TouchEvent;
} // namespace platform::display
namespace components {
class MyScrollPane;
}
namespace components::WordSearch {
class MyButton;
}

namespace components::FlashCards {

class FlashCardsScrollButton;

// The flash-cards screen over the book menu: one card at a time with its picture, number, word
// and sound, previous and next buttons, and a list of all cards that can be shown and hidden.
// It reads the cards anew at every opening and starts at card 1 with the list hidden.
class FlashCardsWindow : public platform::display::Sprite, public Utilities::Unloadable
{
    Q_OBJECT
public:
    static inline const QString DisplayName = QStringLiteral("components.FlashCards.FlashCardsWindow");
    static inline const QString AudioFolder = QStringLiteral("assets/flashcards/audio/");
    static constexpr quint32 WordColor = 0x018CC5;
    // Rows that fill the list, and half of them: a row off view brings the one this many places
    // before it to the top.
    static constexpr int VisibleRows = 11;
    static constexpr int RowsBefore = VisibleRows / 2;
    static constexpr double ListHeight = 385;
    static constexpr double ScrollMs = 500;

    FlashCardsWindow();
    ~FlashCardsWindow() override;

    // Frees the screen and clears `flashCards` of the book menu. Safe to call twice.
    void unload() override;
    Disposal disposal() const override { return Disposal::ByOwnUnload; }

    // What the screen shows, for its users and tests.
    const QList<FlashCardsItem> &items() const { return _data.data(); }
    int containerWords() const { return static_cast<int>(_rows.size()); }
    FlashCardsItem *currentItem() const;
    FlashCardsScrollButton *currectScrollBtn() const { return _currentRow; }
    FlashCardsScrollButton *row(int index) const { return _rows.value(index); }
    MyScrollPane *list() const { return _list; }
    MyScrollPane *emptyList() const { return _emptyList; }
    platform::display::TextField *wordText() const { return _wordText; }
    platform::display::TextField *counterText() const { return _counterText; }
    platform::display::Image *picture() const { return _picture; }
    const platform::display::Texture &placeholder() const { return _placeholder; }
    components::WordSearch::MyButton *showHideButton() const { return _showHide; }
    platform::display::Button *prevButton() const { return _prev; }
    platform::display::Button *nextButton() const { return _next; }
    platform::display::Image *soundButton() const { return _soundButton; }
    platform::display::Image *videoButton() const { return _videoButton; }
    platform::display::Image *exitButton() const { return _exit; }
    platform::audio::SoundChannel *soundChannel() const { return _soundChannel; }
    const platform::audio::Sound &preparedSound() const { return _snd_SoundClip; }
    FlashCardsAssets &cardPictures() { return _assets; }

private:
    void buildBackgroundLayer();
    void buildControlLayer();
    platform::display::Image *addImage(platform::display::Sprite *layer, const QString &texture, double x, double y);
    void fillList();
    void makeCurrent(int id);
    void scrollToCurrent();
    void prepareSound(const QString &name);
    void stopSound();
    void clearCard();

    void onRowTriggered(platform::display::Event &event);
    void onPrevTriggered(platform::display::Event &event);
    void onNextTriggered(platform::display::Event &event);
    void onShowHideTriggered(platform::display::Event &event);
    void onSoundTouch(platform::display::TouchEvent &event);
    void onVideoTouch(platform::display::TouchEvent &event);
    void onExitTouch(platform::display::TouchEvent &event);
    void step(int by);

    FlashCardsData _data;
    platform::display::TextureAtlas _atlas;
    platform::display::Texture _placeholder;
    FlashCardsAssets _assets;
    platform::audio::Sound _snd_SoundClip;
    QPointer<platform::audio::SoundChannel> _soundChannel;

    QPointer<platform::display::Sprite> _backgroundLayer;
    QPointer<platform::display::Sprite> _controlLayer;
    QPointer<platform::display::TextField> _wordText;
    QPointer<platform::display::TextField> _counterText;
    QPointer<platform::display::Image> _picture;
    QPointer<platform::display::Image> _exit;
    QPointer<components::WordSearch::MyButton> _showHide;
    QPointer<platform::display::Button> _prev;
    QPointer<platform::display::Button> _next;
    QPointer<platform::display::Image> _soundButton;
    QPointer<platform::display::Image> _videoButton;
    QPointer<MyScrollPane> _list;
    QPointer<MyScrollPane> _emptyList;
    QList<QPointer<FlashCardsScrollButton>> _rows;
    QPointer<FlashCardsScrollButton> _currentRow;
    bool _unloaded = false;
};

} // namespace components::FlashCards
