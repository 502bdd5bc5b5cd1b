/*
 * Moves the by-value constructor arguments into the record, which offers no setters to change
 * them.
 */
#include "Games/ChoosingGame/Question.h"

namespace Games::ChoosingGame {

Question::Question(int id, QString text, QString correct, QStringList answers)
    : _id(id), _question(std::move(text)), _correctAnswer(std::move(correct)), _answers(std::move(answers))
{
}

} // namespace Games::ChoosingGame
