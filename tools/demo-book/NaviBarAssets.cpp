#include "DemoBookWriter.h"

namespace demobook {

// The navigation bar's pictures: its background (the strip below the page area) and the atlas
// of button frames. A type's frames are "navibar_<type>_<nn>", so that no type's prefix takes
// another's frames ("prev" and "previousInternal", "next" and "nextInternal").
void naviBarAssets(DemoBookWriter &writer)
{
    const QString folder = QStringLiteral("assets/naviBar/");
    writer.writeTexture(folder + QStringLiteral("naviBar_BG.png"), QSize(1024, 116));

    const QSize buttonSize(40, 40);
    const std::pair<const char *, int> types[] = {
        {"home", 3},         {"back", 3},     {"prev", 3},        {"next", 3},       {"previousInternal", 3},
        {"nextInternal", 3}, {"reload", 3},   {"check", 3},       {"showAll", 3},    {"showText", 3},
        {"vocabulary", 3},   {"grammar", 3},  {"video", 3},       {"cb_wb", 4},
    };
    QList<AtlasRegion> regions;
    for (const auto &[type, frameCount] : types) {
        for (int frame = 0; frame < frameCount; ++frame)
            regions.append({QStringLiteral("navibar_%1_%2").arg(QString::fromLatin1(type)).arg(frame, 2, 10, QLatin1Char('0')),
                            buttonSize});
    }
    regions.append({QStringLiteral("navibar_tooltip"), QSize(100, 40)});
    writer.writeAtlas(folder + QStringLiteral("naviBar"), regions);
}

} // namespace demobook
