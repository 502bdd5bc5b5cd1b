/*
 * Builds a list row's label once, from the card's number and text, so the item must not be null
 * and later changes to the card do not reach the label.
 */
#include "components/FlashCards/FlashCardsScrollButton.h"

namespace components::FlashCards {

namespace {
constexpr double kLabelInset = 8;
}

FlashCardsScrollButton::FlashCardsScrollButton(Texture texture, FlashCardsItem *item)
    : MyButton(texture), _item(item)
{
    setName(QStringLiteral("FlashCardsScrollButton"));
    setFontName(QStringLiteral("Arial"));
    setFontSize(18);
    setFontBold(true);
    setFontColor(OtherColor);
    setTextHAlign(platform::display::HorizontalAlign::Left);
    // The width shrinks by the inset, so the label still ends at the texture's right edge.
    setTextBounds(QRectF(kLabelInset, 0, texture.width() - kLabelInset, texture.height()));
    setText(QString::number(item->num()) + QStringLiteral(". ") + item->text());
}

} // namespace components::FlashCards
