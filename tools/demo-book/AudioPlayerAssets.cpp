#include "DemoBookWriter.h"

namespace demobook {

// The audio player bar's pictures, loose in its folder. The sizes fit the places the bar puts
// them at: the seek bar ends before the minimise button, the four media buttons stand in a row
// below it, and the move handle is centred at (170, 14) right of the minimise button.
void audioPlayerAssets(DemoBookWriter &writer)
{
    const QString folder = QStringLiteral("assets/audioPlayer/");
    const std::pair<const char *, QSize> pictures[] = {
        {"player_BG", QSize(189, 66)},      {"player_seekbar", QSize(122, 10)}, {"player_soundhandle", QSize(8, 14)},
        {"player_minimize", QSize(18, 14)}, {"player_move", QSize(20, 20)},     {"player_restore", QSize(34, 40)},
    };
    for (const auto &[name, size] : pictures)
        writer.writeTexture(folder + QString::fromLatin1(name) + QStringLiteral(".png"), size);

    const char *const buttons[] = {"play", "pause", "stop", "tapescript"};
    const char *const looks[] = {"active", "pressed", "disabled"};
    for (const char *button : buttons) {
        for (const char *look : looks)
            writer.writeTexture(folder + QStringLiteral("player_%1_%2.png").arg(QString::fromLatin1(button),
                                                                               QString::fromLatin1(look)),
                                QSize(40, 40));
    }
}

} // namespace demobook
