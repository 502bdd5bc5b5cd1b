#include "DemoBookWriter.h"

namespace demobook {

// The top bar's pictures. The background is as wide as the stage, which puts the exit button
// at the right edge; the minimise button fits between x 935 and the exit button.
void topBarAssets(DemoBookWriter &writer)
{
    const QString folder = QStringLiteral("assets/topBar/");
    const std::pair<const char *, QSize> pictures[] = {
        {"topBar_BG", QSize(1024, 70)},
        {"logo", QSize(180, 56)},
        {"URL", QSize(200, 44)},
        {"minimize_btn_enabled", QSize(40, 40)},
        {"tooltip", QSize(120, 40)},
        {"exit_btn_enabled", QSize(40, 40)},
    };
    for (const auto &[name, size] : pictures)
        writer.writeTexture(folder + QString::fromLatin1(name) + QStringLiteral(".png"), size);
}

} // namespace demobook
