#pragma once

#include <QString>

namespace components::FlashCards {

// One flash card as the built-in cards give it: its text, its group, the number shown before the
// text, its place in the list, and the names of its sound, picture and video (empty: none).
class FlashCardsItem
{
public:
    FlashCardsItem(QString text, QString unit, int num = 0, int id = 0, QString sound = {}, QString image = {},
                   QString video = {});

    const QString &text() const { return _text; }
    const QString &unit() const { return _unit; }
    int num() const { return _num; }
    int id() const { return _id; }
    // The screen numbers the cards by their place in its own list.
    void setId(int id) { _id = id; }
    const QString &sound() const { return _sound; }
    const QString &image() const { return _image; }
    const QString &video() const { return _video; }

    // One line for the console.
    QString info() const;

private:
    QString _text;
    QString _unit;
    int _num;
    int _id;
    QString _sound;
    QString _image;
    QString _video;
};

} // namespace components::FlashCards
