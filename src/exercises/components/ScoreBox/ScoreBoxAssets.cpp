#include "exercises/components/ScoreBox/ScoreBoxAssets.h"

// The resources live in a static library: naming them here keeps the linker from dropping them.
static void registerScoreBoxResources()
{
    Q_INIT_RESOURCE(ScoreBoxAssets);
}

namespace exercises::components {

platform::assets::AssetSet ScoreBoxAssets::set()
{
    static const bool registered = (registerScoreBoxResources(), true);
    Q_UNUSED(registered);
    return platform::assets::AssetSet::fromResourceFolder(QStringLiteral("ScoreBoxAssets"),
                                                          QStringLiteral(":/exercises/components/scoreBox"));
}

} // namespace exercises::components
