#pragma once

#include "components/FlashCards/FlashCardsItem.h"

#include <QByteArray>
#include <QList>

namespace components::FlashCards {

// The flash cards built into the program, in the order the screen lists them. Every instance
// reads its own copy, so renumbering the cards of one touches no other.
class FlashCardsData
{
public:
    // The built-in cards.
    FlashCardsData();
    // The cards of the given JSON text; what is not in the cards' shape gives no cards.
    explicit FlashCardsData(const QByteArray &json);

    const QList<FlashCardsItem> &data() const { return _data; }
    QList<FlashCardsItem> &data() { return _data; }

    // Writes every card's line to the console.
    void traceData() const;

    // The built-in JSON text.
    static QByteArray embeddedJSON();

private:
    QList<FlashCardsItem> _data;
};

} // namespace components::FlashCards
