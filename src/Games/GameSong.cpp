/*
 * Ties a game's song to its button: start() creates the song, addButton() then hands the button a
 * share of it, and unload() ends both. The order matters, because addButton() does nothing until
 * start() has found a song.
 */
#include "Games/GameSong.h"

#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/display/Sprite.h"

namespace Games {

namespace {
const QString SongName = QStringLiteral("song");
const QString OffLook = QStringLiteral("audio_off");
const QString OnLook = QStringLiteral("audio_on");
} // namespace

bool GameSong::start(const platform::assets::AssetQueue &assets)
{
    if (!assets.hasSound(SongName))
        return false;
    _song = std::make_shared<BackgroundSong>(assets.sound(SongName));
    _song->play();
    return true;
}

void GameSong::addButton(const platform::assets::AssetQueue &assets, platform::display::Sprite *owner, double x,
                         double y, const QString &ownerName)
{
    if (!_song || !owner)
        return;
    // Both looks are checked before anything is built, so a missing one leaves the song playing
    // without a button.
    if (!assets.hasTexture(OffLook) || !assets.hasTexture(OnLook)) {
        platform::console::Console::line(ownerName + QStringLiteral(", song button without its looks"));
        return;
    }
    auto *button = new AudioButtonOnOff(_song, assets.texture(OffLook), QString(), assets.texture(OnLook));
    button->setXY(x, y);
    owner->addChild(button);
    _button = button;
}

void GameSong::unload()
{
    if (_song)
        _song->stop();
    if (_button)
        _button->unload();
    // With both pointers cleared, a second unload() finds nothing to do and exists() turns false.
    _button = nullptr;
    _song.reset();
}

} // namespace Games
