/*
 * Turns JSON text into the list of cards, one for each entry under "flashcards" and "item", in the
 * order of the array. The default constructor passes the built-in text to the parsing one.
 * Failures raise no error: an unreadable resource gives empty text, and a level of the wrong shape
 * converts to an empty map or list, so the loop adds nothing.
 */
#include "components/FlashCards/FlashCardsData.h"

#include "Utilities/Tools.h"

#include "platform/console/Console.h"

#include <QFile>
#include <QVariant>

#include <cmath>

// Resources of a static library are linked in only when something names them.
static void initFlashCardsResources()
{
    Q_INIT_RESOURCE(flashcards);
}

namespace components::FlashCards {

namespace {

const QString kCardsResource = QStringLiteral(":/components/FlashCards/flashcards.json");

// A whole number as JSON gives it, or 0; a picture named by a number keeps its decimal digits.
int wholeNumber(const QVariant &value)
{
    const double number = value.toDouble();
    // The range is tested before the cast because converting a double that does not fit an int is
    // undefined: 3.7 gives 3, while 3000000000 gives 0.
    return std::isfinite(number) && std::abs(number) < 2147483648.0 ? static_cast<int>(number) : 0;
}

QString name(const QVariant &value)
{
    // Seventeen digits keep long whole numbers out of exponent form, so 105 becomes "105" and
    // 12345678 stays "12345678".
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::LongLong
        || value.typeId() == QMetaType::Int)
        return QString::number(value.toDouble(), 'g', 17);
    return value.toString();
}

} // namespace

FlashCardsData::FlashCardsData() : FlashCardsData(embeddedJSON())
{
}

FlashCardsData::FlashCardsData(const QByteArray &json)
{
    const QVariantList cards = Utilities::Tools::getObjectFromJSON(json)
                                   .toMap()
                                   .value(QStringLiteral("flashcards"))
                                   .toMap()
                                   .value(QStringLiteral("item"))
                                   .toList();
    for (const QVariant &card : cards) {
        const QVariantMap fields = card.toMap();
        // A missing key gives an invalid variant, which ends up as empty text or 0.
        const auto field = [&fields](const char *key) { return fields.value(QLatin1String(key)); };
        _data.append(FlashCardsItem(field("text").toString(), field("unit").toString(), wholeNumber(field("num")),
                                    wholeNumber(field("id")), name(field("audio")), name(field("image")),
                                    field("video").toString()));
    }
}

void FlashCardsData::traceData() const
{
    for (const FlashCardsItem &item : _data)
        platform::console::Console::line(item.info());
}

QByteArray FlashCardsData::embeddedJSON()
{
    // Registration has to come first, or the resource path may not be found.
    initFlashCardsResources();
    QFile file(kCardsResource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace components::FlashCards
