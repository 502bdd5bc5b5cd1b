#pragma once

#include <QString>
#include <QStringList>

namespace Games::ChoosingGame {

// One quiz question: its text (kept, not shown), the word key of the right answer and the word
// keys of all answers offered.
class Question
{
public:
    Question(int id, QString text, QString correct, QStringList answers);

    int id() const { return _id; }
    const QString &question() const { return _question; }
    const QString &correctAnswer() const { return _correctAnswer; }
    const QStringList &answers() const { return _answers; }

private:
    int _id;
    QString _question;
    QString _correctAnswer;
    QStringList _answers;
};

} // namespace Games::ChoosingGame
