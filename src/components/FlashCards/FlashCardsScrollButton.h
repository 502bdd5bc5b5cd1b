#pragma once

#include "components/FlashCards/FlashCardsItem.h"
#include "components/WordSearch/MyButton.h"

namespace components::FlashCards {

// One row of the flash-card list: the card's number and text on a transparent button, holding
// its card. The current card's row is blue, every other row black.
class FlashCardsScrollButton : public components::WordSearch::MyButton
{
    Q_OBJECT
public:
    static constexpr quint32 CurrentColor = 0x018CC5;
    static constexpr quint32 OtherColor = 0x000000;

    FlashCardsScrollButton(Texture texture, FlashCardsItem *item);

    FlashCardsItem *item() const { return _item; }

private:
    FlashCardsItem *_item;  // in the screen's data, which outlives its rows
};

} // namespace components::FlashCards
