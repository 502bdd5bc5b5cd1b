/*
 * Builds one vocabulary record, moving the texts it is given into their fields, and renders it as
 * one labelled line, which the word search screen prints when a row is tapped.
 */
#include "components/WordSearch/WordSearchItem.h"

namespace components::WordSearch {

WordSearchItem::WordSearchItem(QString word, QString translation, QString unit, int num, int part, QString pos,
                               QString definition, QString example, QString sound, QString image)
    : _word(std::move(word)), _translation(std::move(translation)), _unit(std::move(unit)), _num(num), _part(part),
      _pos(std::move(pos)), _definition(std::move(definition)), _example(std::move(example)),
      _sound(std::move(sound)), _image(std::move(image))
{
}

QString WordSearchItem::data() const
{
    // The labels are not all field names: num is printed as "id", so a record with num 7 shows
    // "id: 7".
    return QStringLiteral("Word:") + _word + QStringLiteral(", translation: ") + _translation
           + QStringLiteral(", unit: ") + _unit + QStringLiteral(", id: ") + QString::number(_num)
           + QStringLiteral(", part: ") + QString::number(_part) + QStringLiteral(", pos: ") + _pos
           + QStringLiteral(", definition: ") + _definition + QStringLiteral(", example: ") + _example
           + QStringLiteral(", sound: ") + _sound + QStringLiteral(", image: ") + _image;
}

} // namespace components::WordSearch
