#pragma once

#include "platform/assets/AssetSet.h"

namespace components::WordSearch {

// The word search screen's own graphics, built into the program: the atlas "wordsearch_atlas".
class WordSearchWindowAssets
{
public:
    WordSearchWindowAssets() = delete;
    static inline const QString AtlasName = QStringLiteral("wordsearch_atlas");
    static platform::assets::AssetSet set();
};

} // namespace components::WordSearch
