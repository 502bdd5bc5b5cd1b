#include "components/WordSearch/WordSearchWindowAssets.h"

// Resources of a static library are linked in only when something names them.
static void initWordSearchWindowResources()
{
    Q_INIT_RESOURCE(WordSearchWindowAssets);
}

namespace components::WordSearch {

platform::assets::AssetSet WordSearchWindowAssets::set()
{
    initWordSearchWindowResources();
    return platform::assets::AssetSet::fromResourceFolder(QStringLiteral("WordSearchWindowAssets"),
                                                          QStringLiteral(":/components/WordSearch/atlas"));
}

} // namespace components::WordSearch
