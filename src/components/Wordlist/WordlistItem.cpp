/*
 * Shows one word of the list as a row: a sound and a number button with the English text, a
 * picture button, then a sound and a number button with the Greek text. Taps on the row run
 * between beginAction(), which clears the example picture and picture glows left by another row,
 * and endAction(), which records this row as the current one. The rows share the picture, the
 * atlas and currentItem through Wordlist, so the order of these two calls matters. Sounds are
 * tracked per row and stopped in unload().
 */
#include "components/Wordlist/WordlistItem.h"

#include "components/TapEnds.h"
#include "Utilities/Tools.h"
#include "Utilities/UnloadStep.h"
#include "components/ShellNavigation.h"
#include "components/WordSearch/MyButton.h"
#include "components/WordSearch/WordSearchAssets.h"
#include "components/Wordlist/Wordlist.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SoundChannel.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

namespace components::Wordlist {

using components::WordSearch::MyButton;
using platform::display::Event;
using platform::display::Image;
using platform::display::TextField;
using platform::display::TouchEvent;
namespace EventType = platform::display::EventType;

namespace {

// Both texts use this width: the English one spans 90 to 270, short of the picture button at 287,
// and the Greek one spans 420 to 600.
constexpr double kTextWidth = 180;

platform::display::TextFormat textFormat(quint32 color, bool bold)
{
    platform::display::TextFormat format;
    format.fontName = QStringLiteral("Arial");
    format.size = 18;
    format.color = QColor::fromRgb(color);
    format.bold = bold;
    return format;
}

QString navigationUnitType()
{
    return ShellNavigation::current().unitType();
}

int navigationUnitNo()
{
    return ShellNavigation::current().unitNo();
}

} // namespace

// The row builds itself at once, so Wordlist::frameAtlas must already be filled when it is
// constructed.
WordlistItem::WordlistItem(unsigned int number, WordlistEntry data, Wordlist *wordlist,
                           platform::display::Texture transparent)
    : _number(number), _data(std::move(data)), _wordlist(wordlist), _transparent(std::move(transparent))
{
    setName(QStringLiteral("WordlistItem"));
    build();
}

WordlistItem::~WordlistItem() = default;

void WordlistItem::build()
{
    const auto addImage = [this](const QString &texture, double x) {
        auto *image = new Image(Wordlist::frameAtlas.texture(texture));
        image->setName(texture);
        image->setX(x);
        image->setUseHandCursor(true);
        addChild(image);
        return image;
    };
    // Gives null when the texture is missing. The row then has no number button on that side, but
    // its text is still made and the column buttons can still switch it.
    const auto addNumber = [this](const QString &texture, quint32 color, double x) -> MyButton * {
        const platform::display::Texture look = Wordlist::frameAtlas.texture(texture);
        if (look.isNull())
            return nullptr;
        auto *button = new MyButton(look, {}, look);
        button->setFontName(QStringLiteral("Arial Black"));
        button->setFontSize(18);
        button->setFontColor(color);
        button->setTextBounds(QRectF(-2, -2, 35, 35));
        button->setText(QString::number(_number));
        button->setX(x);
        addChild(button);
        return button;
    };

    _wordSound = addImage(QStringLiteral("audio"), 0);
    _wordSound->addEventListener(EventType::Touch, this, &WordlistItem::onWordSoundTouch);
    _englishNumber = addNumber(QStringLiteral("button_active"), ShownCaptionColor, 50);
    if (_englishNumber)
        _englishNumber->addEventListener(EventType::Triggered, this, &WordlistItem::onEnglishTriggered);
    _englishText = new TextField(kTextWidth, 30, _data.word, textFormat(ShownCaptionColor, true));
    _englishText->setAutoSize(platform::display::AutoSize::Vertical);
    _englishText->setX(90);
    addChild(_englishText);
    _cmdImage = addImage(QStringLiteral("show_image"), 287);
    // A word without a picture keeps the button as a hidden child, so _cmdImage is set for every
    // built row and removeGlow() can treat all rows alike.
    _cmdImage->setVisible(!_data.image.isEmpty());
    _cmdImage->addEventListener(EventType::Touch, this, &WordlistItem::onImageTouch);
    _translationSound = addImage(QStringLiteral("audio"), 337);
    _translationSound->addEventListener(EventType::Touch, this, &WordlistItem::onTranslationSoundTouch);
    _greekNumber = addNumber(QStringLiteral("button_inactive"), HiddenCaptionColor, 378);
    if (_greekNumber)
        _greekNumber->addEventListener(EventType::Triggered, this, &WordlistItem::onGreekTriggered);
    _greekText = new TextField(kTextWidth, 30, _data.translation, textFormat(0x000000, false));
    _greekText->setAutoSize(platform::display::AutoSize::Vertical);
    _greekText->setX(420);
    // English starts shown and Greek hidden, which has to agree with the first looks of the column
    // buttons in Wordlist.
    _greekText->setVisible(false);
    addChild(_greekText);
}

// The state is read back from the text itself and no separate flag is kept, so a number button
// toggles correctly after a column button has changed the row.
bool WordlistItem::englishShown() const
{
    return _englishText && _englishText->isVisibleTo(this);
}

bool WordlistItem::greekShown() const
{
    return _greekText && _greekText->isVisibleTo(this);
}

// The text is switched even if the button or its texture is missing. Look and caption colour
// change together, so the number never stands in the wrong colour on its background.
void WordlistItem::setColumn(MyButton *button, TextField *text, bool shown)
{
    if (text)
        text->setVisible(shown);
    const platform::display::Texture look =
        Wordlist::frameAtlas.texture(shown ? QStringLiteral("button_active") : QStringLiteral("button_inactive"));
    if (button && !look.isNull()) {
        button->setUpState(look);
        button->setDownState(look);
        button->setFontColor(shown ? ShownCaptionColor : HiddenCaptionColor);
    }
}

// There is no beginAction() here: a column button reaches every row through this call and leaves
// the example picture and its glow alone. A tap on the number button calls beginAction() first.
void WordlistItem::showEnglish(bool value)
{
    setColumn(_englishNumber, _englishText, value);
    endAction();
}

void WordlistItem::showGreek(bool value)
{
    setColumn(_greekNumber, _greekText, value);
    endAction();
}

// The example picture and the picture glow belong to the row acted on last.
bool WordlistItem::beginAction()
{
    if (!_wordlist)
        return false;
    // Rows are compared by number. If row 3 shows its picture, a tap on row 5 blanks the picture
    // and removes the glow, while another tap on row 3 leaves both in place.
    if (_wordlist->currentItem != static_cast<int>(_number) && !_wordlist->showAll) {
        if (Wordlist::imgExample)
            Wordlist::imgExample->setTexture(_wordlist->transparent(), Image::TextureSize::Keep);
        _wordlist->removeGlow();
    }
    return true;
}

// Must come after beginAction(); set earlier, currentItem would already equal this row's number
// and the other row's picture would stay.
void WordlistItem::endAction()
{
    if (_wordlist)
        _wordlist->currentItem = static_cast<int>(_number);
}

void WordlistItem::onEnglishTriggered(Event &)
{
    Utilities::Tools::playButtonSound();
    if (!beginAction())
        return;
    showEnglish(!englishShown());
}

void WordlistItem::onGreekTriggered(Event &)
{
    Utilities::Tools::playButtonSound();
    if (!beginAction())
        return;
    showGreek(!greekShown());
}

void WordlistItem::onImageTouch(TouchEvent &event)
{
    if (!tapEndsOn(event, _cmdImage))
        return;
    Utilities::Tools::playButtonSound();
    if (!beginAction())
        return;
    // The glow itself records whether this row's picture is open. It is read after beginAction(),
    // which may just have removed it: if row 5 was used in between, a tap on row 3 opens its
    // picture again instead of closing it.
    const bool glowing = std::holds_alternative<platform::display::GlowFilter>(_cmdImage->filter());
    if (!glowing) {
        components::WordSearch::WordSearchAssets::setTexture(Wordlist::imgExample, _data.image, navigationUnitType(),
                                                             navigationUnitNo());
        if (Wordlist::imgExample)
            Wordlist::imgExample->setSmoothing(true);
        _cmdImage->setFilter(platform::display::GlowFilter{QColor::fromRgb(GlowColor), GlowBlur, 1});
    } else {
        if (Wordlist::imgExample)
            Wordlist::imgExample->setTexture(_wordlist->transparent(), Image::TextureSize::Keep);
        _cmdImage->setFilter({});
    }
    endAction();
}

void WordlistItem::playSound(Image *button, const QString &name)
{
    if (!beginAction())
        return;
    // Unit type and number are taken from the shell at the moment of the tap. On a "work" page of
    // unit 4, a sound named "cat" gives assets/wordlist/audio/unit/4/cat.mp3.
    const QString type = navigationUnitType() == QLatin1String("work") ? QStringLiteral("unit") : navigationUnitType();
    const QString path = QStringLiteral("assets/wordlist/audio/") + type + QLatin1Char('/')
                         + QString::number(navigationUnitNo()) + QLatin1Char('/') + name + QStringLiteral(".mp3");
    platform::audio::SoundChannel *channel =
        platform::audio::Audio::play(platform::audio::Sound::fromFile(Utilities::Tools::appFilePath(path)));
    // Without a channel there is no completed signal to end the glow, so none is set. The row
    // still becomes the current one.
    if (channel && button) {
        button->setFilter(platform::display::GlowFilter{QColor::fromRgb(GlowColor), GlowBlur, 1});
        // The lambda holds a guarded pointer because the button may be gone when the sound
        // completes; with the row as context, the connection ends when the row is destroyed.
        const QPointer<Image> glowing(button);
        connect(channel, &platform::audio::SoundChannel::completed, this, [glowing] {
            if (glowing)
                glowing->setFilter({});
        });
        // Earlier channels are kept, as a new tap does not stop a sound still playing; unload()
        // needs all of them.
        _channels.append(channel);
    }
    endAction();
}

// Channels already destroyed read as null and are skipped, so the count can be lower than the
// number of entries.
int WordlistItem::playingCount() const
{
    int count = 0;
    for (const QPointer<platform::audio::SoundChannel> &channel : _channels)
        if (channel && channel->isPlaying())
            ++count;
    return count;
}

// Unlike the number and picture buttons, the sound buttons play no button click, which would mix
// with the spoken word.
void WordlistItem::onWordSoundTouch(TouchEvent &event)
{
    if (tapEndsOn(event, _wordSound))
        playSound(_wordSound, _data.sound);
}

void WordlistItem::onTranslationSoundTouch(TouchEvent &event)
{
    if (tapEndsOn(event, _translationSound))
        playSound(_translationSound, _data.sound2);
}

void WordlistItem::unload()
{
    if (_unloaded)
        return;
    // Set before the steps run, so a repeated call returns at once.
    _unloaded = true;
    Utilities::UnloadSteps steps(name() + QStringLiteral(", unload error."));
    // Every sound the row started stops with it, not only the latest.
    steps.run([this] {
        for (const QPointer<platform::audio::SoundChannel> &channel : std::as_const(_channels))
            if (channel)
                channel->stop();
        _channels.clear();
        _transparent.release();
    });
    steps.finish(this);
}

} // namespace components::Wordlist
