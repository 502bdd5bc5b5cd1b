#pragma once

#include "platform/assets/AssetSet.h"

namespace components::Wordlist {

// The unit word list's own graphics, built into the program: the atlas "frame".
class WordlistAssets
{
public:
    WordlistAssets() = delete;
    static inline const QString AtlasName = QStringLiteral("frame");
    static platform::assets::AssetSet set();
};

} // namespace components::Wordlist
