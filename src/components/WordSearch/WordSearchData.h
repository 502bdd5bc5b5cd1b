#pragma once

#include "components/WordSearch/WordSearchItem.h"
#include "components/WordSearch/WordSearchScrollButton.h"

#include <QByteArray>
#include <QList>
#include <QPointer>

namespace components::WordSearch {

// The store of the course's words, filled once at start-up (on a background thread, so the home screen
// does not wait for it) from the built-in word list: every
// word sorted by its definition, and one ready-made list row per word that the word screens
// borrow, so that no row is made while the program runs.
class WordSearchData
{
public:
    WordSearchData() = delete;

    // Loads the words the first time; on every call makes one row per word and appends it.
    static void initData();
    // As `initData`, with the list read on a background thread; its rows come on a later turn.
    static void initDataInBackground();
    // Finishes at once a load that `initDataInBackground` began; a screen that shows the words
    // calls it first.
    static void ensureLoaded();
    // Parses the built-in list, sorts it by definition ignoring case, appends the items to `array`.
    static const QList<WordSearchItem> &getWordlistFromEmbeddedJSON();
    static void initButtons();
    // The items of a word list text, sorted as `array` is; a text not in the list's shape gives none.
    static QList<WordSearchItem> itemsFromJSON(const QByteArray &json);
    // The built-in word list text.
    static QByteArray embeddedJSON();

    static const QList<WordSearchItem> &array();
    static int arrayLength();
    // The rows, in the order of `array`; the store keeps them for the program's lifetime.
    static const QList<QPointer<WordSearchScrollButton>> &buttonsArray();
    static int buttonsArrayLength();

    // Test-only: an empty store, its rows freed.
    static void resetStatics();
};

} // namespace components::WordSearch
