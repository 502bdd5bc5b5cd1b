#pragma once

#include "UnitTypes/PageCase.h"

// The objects of the book's pages as the book lists them, written by hand for the tests: the
// exercise types each builds in order, its lower info text and its notification.
namespace book_pages {

struct ObjectRow
{
    int unit;
    int part;
    int obj;
    const char *types;
    const char *info2;
    UnitTypes::Notification notification;
};

constexpr UnitTypes::Notification None = UnitTypes::Notification::None;
constexpr UnitTypes::Notification Video = UnitTypes::Notification::Video;

// The course units' objects as the book lists them: unit 1 "Good morning", unit 2 "My classroom".
inline const ObjectRow unitRows[] = {
    {1, 1, 1, "KaraokeImageExercise2", "Lesson 1", Video},
    {1, 1, 2, "DisplayExercise", "Lesson 2", None},
    {1, 1, 3, "AudioButtonExercise", "Lesson 2", None},
    {1, 1, 4, "KaraokeExercise", "Song", Video},
    {1, 1, 5, "MemoryCards", "Game", None},
    {1, 1, 6, "FlashcardsExercise", "Flashcards", None},
    {1, 2, 1, "DragAndDropPicturesExercise+AudioButtonExercise", "Lesson 3", None},
    {1, 2, 2, "DisplayExercise", "Lesson 4", None},
    {1, 2, 3, "KaraokeExercise", "Song", Video},
    {1, 2, 4, "ChoosingGame", "Game", None},
    {1, 2, 5, "FlashcardsExercise", "Flashcards", None},
    {1, 3, 1, "ColorClickExercise", "Lesson 5", None},
    {1, 3, 2, "KaraokeImageExercise2", "Lesson 6", Video},
    {1, 3, 3, "KaraokeExercise", "Song", Video},
    {1, 3, 4, "SnakesAndLadders", "Game", None},
    {1, 3, 5, "FlashcardsExercise", "Flashcards", None},
    {2, 1, 1, "DragAndDropPicturesExercise+AudioButtonExercise", "Lesson 1", None},
    {2, 1, 2, "MatchingExercise", "Lesson 1", None},
    {2, 1, 3, "ColorClickExercise", "Lesson 2", None},
    {2, 1, 4, "KaraokeExercise", "Song", Video},
    {2, 1, 5, "ChoosingGame", "Game", None},
    {2, 1, 6, "FlashcardsExercise", "Flashcards", None},
    {2, 2, 1, "ShowAnswerPicturesExercise+ColorClickExercise", "Lesson 3", None},
    {2, 2, 2, "ShowAnswerPicturesExercise", "Lesson 4", None},
    {2, 2, 3, "KaraokeExercise", "Song", Video},
    {2, 2, 4, "MemoryCards", "Game", None},
    {2, 2, 5, "FlashcardsExercise", "Flashcards", None},
    {2, 3, 1, "ColorClickExercise", "Lesson 5", None},
    {2, 3, 2, "AudioButtonExercise", "Lesson 5", None},
    {2, 3, 3, "DisplayExercise", "Lesson 6", Video},
    {2, 3, 4, "KaraokeExercise", "Song", Video},
    {2, 3, 5, "SnakesAndLadders", "Game", None},
    {2, 3, 6, "FlashcardsExercise", "Flashcards", None},
};

} // namespace book_pages
