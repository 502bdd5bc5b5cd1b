#pragma once

#include <QString>

namespace platform::display {
class Image;
}

namespace components::WordSearch {

// The cache of word pictures shared by the word search screen and the unit word list: it holds
// one picture at most. Every request frees what it held and drops a load still on its way, so
// the latest request is the one shown, and no picture is left unfreed.
class WordSearchAssets
{
public:
    WordSearchAssets() = delete;

    static inline const QString ImagesFolder = QStringLiteral("assets/wordlist/images/");

    // Loads the picture `filename` of the unit and shows it in `image`, drawn at the image's size.
    static void setTexture(platform::display::Image *image, const QString &filename, const QString &unitType,
                           int unitNumber);
    // Where a unit's picture lies, inside the program folder: "work" takes the "unit" folder,
    // "revisionWork" the "revision" folder, every other type its own.
    static QString picturePath(const QString &filename, const QString &unitType, int unitNumber);

    static void disposeTextures();
    static void unload() { disposeTextures(); }

    static int heldCount();
    static bool isLoading();

    // Test-only: nothing held, nothing loading.
    static void resetStatics();
};

} // namespace components::WordSearch
