/*
 * Holds one card's values, taken by value and moved into the members to spare a second copy of
 * each string, and joins them into one labelled line, in which an empty name leaves its label with
 * nothing after it.
 */
#include "components/FlashCards/FlashCardsItem.h"

namespace components::FlashCards {

FlashCardsItem::FlashCardsItem(QString text, QString unit, int num, int id, QString sound, QString image,
                               QString video)
    : _text(std::move(text)), _unit(std::move(unit)), _num(num), _id(id), _sound(std::move(sound)),
      _image(std::move(image)), _video(std::move(video))
{
}

QString FlashCardsItem::info() const
{
    return QStringLiteral("Text:") + _text + QStringLiteral(", unit: ") + _unit + QStringLiteral(", num: ")
           + QString::number(_num) + QStringLiteral(", id: ") + QString::number(_id) + QStringLiteral(", sound: ")
           + _sound + QStringLiteral(", image: ") + _image + QStringLiteral(", video: ") + _video;
}

} // namespace components::FlashCards
