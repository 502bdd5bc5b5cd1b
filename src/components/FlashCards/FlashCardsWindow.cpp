/*
 * Builds the screen in two layers from one atlas, fills a list with one row per card and keeps one
 * row current. Row clicks and the previous and next buttons all lead to makeCurrent, which takes a
 * card's place counted from 1, recolours the rows, scrolls the list, fills the texts and prepares
 * the card's sound and picture. Rows point into the card list held by the screen, so that list
 * must not change size while they exist. Unloading stops sound and picture loading before it frees
 * the rows and the atlas.
 */
#include "components/FlashCards/FlashCardsWindow.h"

#include "components/AtlasImage.h"
#include "Utilities/Tools.h"
#include "Utilities/UnloadStep.h"
#include "components/FlashCards/FlashCardsScrollButton.h"
#include "components/MyScrollPane.h"
#include "components/ShellNavigation.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SoundChannel.h"
#include "platform/console/Console.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

namespace components::FlashCards {

using platform::console::Console;
using platform::display::Button;
using platform::display::Event;
using platform::display::Image;
using platform::display::Sprite;
using platform::display::TextField;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
namespace EventType = platform::display::EventType;
using components::WordSearch::MyButton;

namespace {

// Positions in the control layer are relative to this offset: the previous button at (145, 0)
// appears at (165, 25) on the screen.
constexpr double kControlLayerX = 20;
constexpr double kControlLayerY = 25;
constexpr double kRowGap = 1;
constexpr quint32 kScrollBarColor = 0x505050;

platform::display::TextFormat format(double size, quint32 color, bool bold,
                                     platform::display::HorizontalAlign align)
{
    platform::display::TextFormat result;
    result.fontName = QStringLiteral("Arial");
    result.size = size;
    // fromRgb ignores the alpha byte, so a colour such as 0x018CC5 comes out opaque rather than
    // transparent.
    result.color = QColor::fromRgb(color);
    result.bold = bold;
    result.align = align;
    result.verticalAlign = platform::display::VerticalAlign::Center;
    return result;
}

bool endsOn(TouchEvent &event, const platform::display::DisplayObject *object)
{
    return object && event.touch(object, TouchPhase::Ended);
}

} // namespace

FlashCardsWindow::FlashCardsWindow() : _atlas(FlashCardsAssets::screenAtlas())
{
    setName(DisplayName);
    setXY(0, 0);
    Console::line(QStringLiteral("Flashcards screen entered."));
    // Fetched before the layers are built, because the picture box is created from it.
    _placeholder = _atlas.texture(QStringLiteral("image_transparent"));
    buildBackgroundLayer();
    buildControlLayer();

    // Every opening numbers its own copy of the cards by their place in the list.
    int place = 1;
    // makeCurrent and scrollToCurrent rely on this numbering, whatever id the JSON gave: the card
    // with id 5 has its row at index 4 of _rows.
    for (FlashCardsItem &item : _data.data())
        item.setId(place++);

    clearCard();
    _list->scrollTo(0);
    if (_soundButton)
        _soundButton->setVisible(false);
    if (_videoButton)
        _videoButton->setVisible(false);
    fillList();
    // With no rows there is no current card, and the word and counter stay empty.
    if (!_rows.isEmpty())
        makeCurrent(1);
}

FlashCardsWindow::~FlashCardsWindow() = default;

Image *FlashCardsWindow::addImage(Sprite *layer, const QString &texture, double x, double y)
{
    return components::addAtlasImage(*layer, _atlas, texture, x, y);
}

void FlashCardsWindow::buildBackgroundLayer()
{
    _backgroundLayer = new Sprite();
    addChild(_backgroundLayer);
    addImage(_backgroundLayer, QStringLiteral("background"), 0, 0);

    _wordText = new TextField(500, 40, {}, format(24, WordColor, true, platform::display::HorizontalAlign::Left));
    _wordText->setXY(490, 412);
    _wordText->setAutoScale(true);
    _wordText->setVisible(false);
    _backgroundLayer->addChild(_wordText);

    Image *counter = addImage(_backgroundLayer, QStringLiteral("counter_bg"), 167, 24);
    // The field takes the counter picture's size and position, so the centred text falls in its
    // middle.
    _counterText = new TextField(counter->width(), counter->height(), {},
                                 format(24, 0xFFFFFF, false, platform::display::HorizontalAlign::Center));
    _counterText->setXY(167, 24);
    _backgroundLayer->addChild(_counterText);

    // The placeholder sets the size of the box: later textures are put in with Keep, so card
    // pictures are drawn at this size whatever their own.
    _picture = new Image(_placeholder);
    _picture->setName(QStringLiteral("picture"));
    // With the pivot in the centre, the position below is the middle of the picture, not its top
    // left corner.
    _picture->alignPivotToCenter();
    _picture->setXY(742, 225);
    _backgroundLayer->addChild(_picture);

    _exit = addImage(_backgroundLayer, QStringLiteral("exit"), 979, 0);
    _exit->setUseHandCursor(true);
    _exit->addEventListener(EventType::Touch, this, &FlashCardsWindow::onExitTouch);
}

void FlashCardsWindow::buildControlLayer()
{
    _controlLayer = new Sprite();
    _controlLayer->setXY(kControlLayerX, kControlLayerY);
    addChild(_controlLayer);

    // Without its picture (an atlas that cannot be read) the screen has no list to show, and
    // its exit still works.
    if (const platform::display::Texture hide = _atlas.texture(QStringLiteral("hide_show_hide")); !hide.isNull()) {
        _showHide = new MyButton(hide, {}, _atlas.texture(QStringLiteral("hide_show_show")));
        _showHide->setName(QStringLiteral("hide_show"));
        _showHide->setXY(35, 0);
        // Matches the list, which starts hidden; onShowHideTriggered keeps the two in step from
        // here on.
        _showHide->setPressed(true);
        _showHide->addEventListener(EventType::Triggered, this, &FlashCardsWindow::onShowHideTriggered);
        _controlLayer->addChild(_showHide);
    }

    _prev = new Button(_atlas.texture(QStringLiteral("prev")));
    _prev->setName(QStringLiteral("prev"));
    _prev->setXY(145, 0);
    _prev->addEventListener(EventType::Triggered, this, &FlashCardsWindow::onPrevTriggered);
    _controlLayer->addChild(_prev);
    _next = new Button(_atlas.texture(QStringLiteral("next")));
    _next->setName(QStringLiteral("next"));
    _next->setXY(300, 0);
    _next->addEventListener(EventType::Triggered, this, &FlashCardsWindow::onNextTriggered);
    _controlLayer->addChild(_next);

    _soundButton = addImage(_controlLayer, QStringLiteral("audio"), 415, 385);
    _soundButton->setUseHandCursor(true);
    _soundButton->setVisible(false);
    _soundButton->addEventListener(EventType::Touch, this, &FlashCardsWindow::onSoundTouch);
    _videoButton = addImage(_controlLayer, QStringLiteral("video"), 415, 320);
    _videoButton->setUseHandCursor(true);
    _videoButton->setVisible(false);
    _videoButton->addEventListener(EventType::Touch, this, &FlashCardsWindow::onVideoTouch);

    _list = new MyScrollPane(0, 90, 395, ListHeight, true, kRowGap, kScrollBarColor);
    _list->setScrollable(true);
    _list->setVisible(false);
    _controlLayer->addChild(_list);
    _emptyList = new MyScrollPane(0, 90, 395, ListHeight, true, 0, kScrollBarColor);
    _emptyList->setVisible(false);
    _controlLayer->addChild(_emptyList);
}

void FlashCardsWindow::fillList()
{
    const platform::display::Texture rowTexture = _atlas.texture(QStringLiteral("button_transparent"));
    if (rowTexture.isNull())
        return;
    // Each row keeps the address of the stored card, so the loop must use references. Adding cards
    // later, or detaching the list from a copy, would move them and leave the rows with dangling
    // pointers.
    for (FlashCardsItem &item : _data.data()) {
        auto *row = new FlashCardsScrollButton(rowTexture, &item);
        row->addEventListener(EventType::Triggered, this, &FlashCardsWindow::onRowTriggered);
        _list->addToContainer(row);
        _rows.append(row);
    }
}

FlashCardsItem *FlashCardsWindow::currentItem() const
{
    return _currentRow ? _currentRow->item() : nullptr;
}

// Blanks the word, counter and picture only; the current row, the sound and the sound and video
// buttons stay as they are until makeCurrent.
void FlashCardsWindow::clearCard()
{
    if (_wordText)
        _wordText->setText({});
    if (_counterText)
        _counterText->setText({});
    if (_picture)
        _picture->setTexture(_placeholder, Image::TextureSize::Keep);
}

void FlashCardsWindow::makeCurrent(int id)
{
    const int count = containerWords();
    // An id out of range changes nothing, so a step back from card 1 or on from the last card
    // leaves that card current.
    if (id < 1 || id > count)
        return;
    // With 30 cards, card 1 disables only the previous button and card 30 only the next one; a
    // single card disables both.
    if (_prev)
        _prev->setEnabled(id > 1);
    if (_next)
        _next->setEnabled(id < count);

    // The old row has to turn black before _currentRow is replaced, since it could not be found
    // through that pointer afterwards.
    if (_currentRow)
        _currentRow->setFontColor(FlashCardsScrollButton::OtherColor);
    _currentRow = _rows.value(id - 1);
    if (!_currentRow)
        return;
    // Needs _currentRow to be set already, because the scroll target is worked out from the
    // current card.
    scrollToCurrent();

    const FlashCardsItem &card = *_currentRow->item();
    _wordText->setText(QString::number(card.num()) + QStringLiteral(". ") + card.text());
    _currentRow->setFontColor(FlashCardsScrollButton::CurrentColor);

    if (!card.sound().isEmpty()) {
        _soundButton->setVisible(true);
        prepareSound(card.sound());
    } else {
        _soundButton->setVisible(false);
    }
    _videoButton->setVisible(!card.video().isEmpty());
    if (!card.image().isEmpty())
        _assets.getTexture(card.image(), _picture);
    _counterText->setText(QString::number(card.id()) + QLatin1Char('/') + QString::number(count));
}

void FlashCardsWindow::scrollToCurrent()
{
    const FlashCardsItem *card = currentItem();
    if (!card || !_list)
        return;
    // RowsBefore is 11 / 2 = 5 in whole numbers. Cards 1 to 5 have fewer than five rows above
    // them, so the list goes to its start; from card 6 on, the index computed below is at least 0.
    if (card->id() <= RowsBefore) {
        _list->scrollTo(0, ScrollMs);
        return;
    }
    const double top = _currentRow->y();
    const double position = _list->scrollValue();
    // Only the row's top edge counts. With the list scrolled to 700, tops above 700 and below 1085
    // leave it where it is; a top of exactly 700 makes it scroll.
    if (top <= position || top >= position + ListHeight) {
        // Card 20 gives index 20 - 1 - 5 = 14, so card 15 moves to the top and the current row has
        // five rows above it.
        if (FlashCardsScrollButton *first = _rows.value(card->id() - 1 - RowsBefore))
            _list->scrollTo(first->y(), ScrollMs);
    }
}

void FlashCardsWindow::prepareSound(const QString &name)
{
    // The clip of the previous card is stopped before its sound is replaced.
    stopSound();
    _snd_SoundClip = platform::audio::Sound::fromFile(Utilities::Tools::appFilePath(AudioFolder + name
                                                                                     + QStringLiteral(".mp3")));
}

void FlashCardsWindow::stopSound()
{
    if (_soundChannel)
        _soundChannel->stop();
    _soundChannel.clear();
}

void FlashCardsWindow::onRowTriggered(Event &event)
{
    // The current target is the object the listener was added to, so this finds the row even if
    // the event began on something inside it.
    auto *row = qobject_cast<FlashCardsScrollButton *>(event.currentTarget());
    if (!row || !row->item())
        return;
    Utilities::Tools::playButtonSound();
    clearCard();
    makeCurrent(row->item()->id());
}

void FlashCardsWindow::step(int by)
{
    const FlashCardsItem *card = currentItem();
    if (!card)
        return;
    Utilities::Tools::playButtonSound();
    if (_picture)
        _picture->setTexture(_placeholder, Image::TextureSize::Keep);
    // makeCurrent rewrites the word and counter, so only the picture is reset beforehand.
    makeCurrent(card->id() + by);
}

void FlashCardsWindow::onPrevTriggered(Event &)
{
    step(-1);
}

void FlashCardsWindow::onNextTriggered(Event &)
{
    step(+1);
}

void FlashCardsWindow::onShowHideTriggered(Event &)
{
    if (!_showHide)
        return;
    Utilities::Tools::playButtonSound();
    // The new state is read from the list itself, not from a separate flag. The large word shows
    // and hides with the list, and the empty pane takes the list's place when it is hidden.
    const bool show = !_list->isVisible();
    _list->setVisible(show);
    _wordText->setVisible(show);
    _emptyList->setVisible(!show);
    // The button keeps its down look while the list is hidden.
    _showHide->setPressed(!show);
}

void FlashCardsWindow::onSoundTouch(TouchEvent &event)
{
    if (!endsOn(event, _soundButton))
        return;
    // A second tap during playback starts the clip again instead of laying one over the other.
    stopSound();
    _soundChannel = platform::audio::Audio::play(_snd_SoundClip);
}

void FlashCardsWindow::onVideoTouch(TouchEvent &event)
{
    if (!endsOn(event, _videoButton))
        return;
    // Stopped first, so the card's clip does not play on under the video.
    stopSound();
    const FlashCardsItem *card = currentItem();
    if (card)
        ShellNavigation::current().loadFlashcardsVideo(card->video());
}

void FlashCardsWindow::onExitTouch(TouchEvent &event)
{
    if (!endsOn(event, _exit))
        return;
    Utilities::Tools::playButtonSound();
    unload();
}

void FlashCardsWindow::unload()
{
    if (_unloaded)
        return;
    // Set before the steps run, so a call that comes back here during the clean-up returns at
    // once.
    _unloaded = true;
    Utilities::UnloadSteps steps(QStringLiteral("FlashCards, unload error."));
    steps.run([this] { stopSound(); });
    steps.run([this] { _assets.unload(); });
    steps.run([this] {
        // The list frees its rows; the screen frees the rest as a container.
        if (_list)
            _list->unload(true);
        // The pointers are dropped once the list has freed the rows, and the atlas goes after the
        // rows that use its textures.
        _rows.clear();
        _atlas.release();
        _placeholder.release();
    });
    steps.run([this] { ShellNavigation::current().forgetWordTool(this); });
    // From here on only the local steps object is read, no member of the screen; keep it so, as
    // the screen is being disposed of.
    steps.finish(this);
    if (!steps.failed())
        Console::line(QStringLiteral("FlashCards, unloaded."));
}

} // namespace components::FlashCards
