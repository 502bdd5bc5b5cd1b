#pragma once

#include <QStringList>

namespace exercises::FlashcardsExercise {

// One card as a page adds it: the number of its picture, its centre on the page, its size
// relative to its picture, and the names of its sounds in button order (at most six).
struct FlashcardParams
{
    int id = 0;
    double x = 0;
    double y = 0;
    double scale = 1;
    QStringList sounds;
};

} // namespace exercises::FlashcardsExercise
