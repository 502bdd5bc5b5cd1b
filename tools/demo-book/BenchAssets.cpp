#include "DemoBookWriter.h"

namespace demobook {

namespace {

constexpr int benchAtlasCount = 6;
constexpr int regionsPerAtlas = 20;

} // namespace

// Atlases for the asset queue benchmark: regions of varied sizes, so packing is realistic.
void benchAssets(DemoBookWriter &writer)
{
    for (int atlas = 1; atlas <= benchAtlasCount; ++atlas) {
        QList<AtlasRegion> regions;
        for (int region = 1; region <= regionsPerAtlas; ++region) {
            const int seed = atlas * regionsPerAtlas + region;
            regions.append({QStringLiteral("bench%1_item%2").arg(atlas).arg(region, 2, 10, QChar(u'0')),
                            QSize(48 + (seed * 37) % 160, 40 + (seed * 53) % 120)});
        }
        writer.writeAtlas(QStringLiteral("assets/bench/atlases/bench%1").arg(atlas), regions);
    }
}

} // namespace demobook
