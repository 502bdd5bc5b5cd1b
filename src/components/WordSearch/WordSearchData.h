#pragma once

#include "components/WordSearch/WordSearchItem.h"

#include <QList>
#include <QPointer>

namespace platform::display {
class TextField;
}

namespace components::WordSearch {

// The store of the course's words, filled once at start-up from the built-in word list: every
// word sorted by its definition, and one ready-made list row per word that the word screens
// borrow, so that no row is made while the program runs.
// Interim: the built-in list is a small sample of the vocabulary, and each row is a plain text
// field of 270 by 40 showing the word.
class WordSearchData
{
public:
    WordSearchData() = delete;

    // Loads the words the first time; on every call makes one row per word and appends it.
    static void initData();
    // Parses the built-in list, sorts it by definition ignoring case, appends the items to `array`.
    static const QList<WordSearchItem> &getWordlistFromEmbeddedJSON();
    static void initButtons();

    static const QList<WordSearchItem> &array();
    static int arrayLength();
    // The rows, in the order of `array`; the store keeps them for the program's lifetime.
    static const QList<QPointer<platform::display::TextField>> &buttonsArray();
    static int buttonsArrayLength();

    // Test-only: an empty store, its rows freed.
    static void resetStatics();
};

} // namespace components::WordSearch
