#pragma once

#include <QString>

namespace components::WordSearch {

// One word of the course's vocabulary as the built-in word list gives it. A value a record lacks
// stays empty: 0 for the numbers, a null text for the texts.
class WordSearchItem
{
public:
    WordSearchItem(QString word, QString translation, QString unit, int num = 0, int part = 0, QString pos = {},
                   QString definition = {}, QString example = {}, QString sound = {}, QString image = {});

    const QString &word() const { return _word; }
    const QString &translation() const { return _translation; }
    const QString &unit() const { return _unit; }
    int num() const { return _num; }
    int part() const { return _part; }
    const QString &pos() const { return _pos; }
    // The word with Latin letters only: what lists sort and search by.
    const QString &definition() const { return _definition; }
    void setDefinition(const QString &definition) { _definition = definition; }
    const QString &example() const { return _example; }
    const QString &sound() const { return _sound; }
    const QString &image() const { return _image; }

    // One line for the console.
    QString data() const;

private:
    QString _word;
    QString _translation;
    QString _unit;
    int _num;
    int _part;
    QString _pos;
    QString _definition;
    QString _example;
    QString _sound;
    QString _image;
};

} // namespace components::WordSearch
