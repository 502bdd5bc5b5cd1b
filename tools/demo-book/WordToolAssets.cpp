#include "DemoBookWriter.h"

#include "Utilities/Tools.h"
#include "components/FlashCards/FlashCardsData.h"
#include "components/WordSearch/WordSearchData.h"

namespace demobook {

namespace {

using components::FlashCards::FlashCardsData;
using components::FlashCards::FlashCardsItem;
using components::WordSearch::WordSearchData;
using components::WordSearch::WordSearchItem;

// The word screen draws a word's picture in a box of this size.
const QSize wordPicture(257, 465);
const QSize cardPicture(400, 300);

// "unit12" gives "unit/12", the folder part that the word screens derive from a unit key.
QString unitFolder(const QString &unit)
{
    const Utilities::UnitTypeAndNumber parts = Utilities::Tools::getUnitTypeAndNumber(unit);
    return parts.type + QLatin1Char('/') + (parts.number ? QString::number(*parts.number) : QString());
}

using Sounds = QList<DemoBookWriter::SpokenSound>;

void writeWord(DemoBookWriter &writer, const WordSearchItem &item, Sounds &sounds)
{
    const QString folder = unitFolder(item.unit()) + QLatin1Char('/');
    const QString audio = QStringLiteral("assets/wordlist/audio/") + folder;
    if (!item.sound().isEmpty())
        sounds.append({audio + item.sound() + QStringLiteral(".mp3"), item.definition()});
    if (!item.example().isEmpty())
        sounds.append({audio + item.example() + QStringLiteral(".mp3"), item.translation(), QStringLiteral("el")});
    if (!item.image().isEmpty())
        writer.writeLabelledTexture(
            QStringLiteral("assets/wordlist/images/") + folder + item.image() + QStringLiteral(".jpg"), wordPicture,
            item.image() + QLatin1Char(' ') + item.definition());
}

void writeCard(DemoBookWriter &writer, const FlashCardsItem &card, Sounds &sounds)
{
    if (!card.sound().isEmpty())
        sounds.append({QStringLiteral("assets/flashcards/audio/") + card.sound() + QStringLiteral(".mp3"), card.text()});
    if (!card.image().isEmpty())
        writer.writeLabelledTexture(QStringLiteral("assets/flashcards/images/") + card.image() + QStringLiteral(".png"),
                                    cardPicture, card.image() + QLatin1Char(' ') + card.text());
}

} // namespace

// The pictures and spoken sounds that the built-in word list and flash cards name: each word in
// English, its translation in Greek, and each card's text.
void wordToolAssets(DemoBookWriter &writer)
{
    Sounds sounds;
    for (const WordSearchItem &item : WordSearchData::itemsFromJSON(WordSearchData::embeddedJSON()))
        writeWord(writer, item, sounds);
    const FlashCardsData cards;
    for (const FlashCardsItem &card : cards.data())
        writeCard(writer, card, sounds);
    writer.writeSpokenSounds(sounds);
}

} // namespace demobook
