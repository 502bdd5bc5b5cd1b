#include "components/Wordlist/WordlistAssets.h"

// Resources of a static library are linked in only when something names them.
static void initWordlistResources()
{
    Q_INIT_RESOURCE(WordlistAssets);
}

namespace components::Wordlist {

platform::assets::AssetSet WordlistAssets::set()
{
    initWordlistResources();
    return platform::assets::AssetSet::fromResourceFolder(QStringLiteral("WordlistAssets"),
                                                          QStringLiteral(":/components/Wordlist/atlas"));
}

} // namespace components::Wordlist
