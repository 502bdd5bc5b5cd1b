#pragma once

#include "platform/assets/AssetSet.h"

#include <QString>

namespace exercises::components {

// The score box's frames, built into the program: the atlas "scoreBox_atlas" with one texture
// "scoreBox_" + variant per colour variant.
class ScoreBoxAssets
{
public:
    static inline const QString AtlasName = QStringLiteral("scoreBox_atlas");
    static inline const QString TexturePrefix = QStringLiteral("scoreBox_");

    static platform::assets::AssetSet set();
};

} // namespace exercises::components
