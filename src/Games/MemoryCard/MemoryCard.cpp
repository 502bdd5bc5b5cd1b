/*
 * Builds a card from two stacked images and turns it by reordering them, so the child order itself
 * is the record of which side is up. Closing a card ends its taps for good, while unload() ends
 * its running work and then its images.
 */
#include "Games/MemoryCard/MemoryCard.h"

#include "Games/GameSupport.h"
#include "Utilities/Dispose.h"

#include "platform/display/Image.h"

namespace Games::MemoryCard {

using platform::display::Image;

MemoryCard::MemoryCard(const platform::display::Texture &back, const platform::display::Texture &face,
                       const QString &faceName, const platform::audio::Sound &sound)
    : _kind(kindOf(faceName)), _sound(sound)
{
    setName(faceName);
    auto *faceImage = new Image(face);
    faceImage->setName(faceName);
    auto *backImage = new Image(back);
    backImage->setName(QStringLiteral("card_back"));
    // Face down: the face first, the back above it.
    addChild(faceImage);
    // The later child is drawn on top, so adding the back second makes isFaceUp() false from the
    // start.
    addChild(backImage);
    _imgFace = faceImage;
    _imgBack = backImage;
    setUseHandCursor(true);
}

QString MemoryCard::kindOf(const QString &faceName)
{
    // Only the last part is cut: "a_b_sound" gives "a_b", and a name without "_" is its own kind.
    const qsizetype cut = faceName.lastIndexOf(QLatin1Char('_'));
    return cut < 0 ? faceName : faceName.left(cut);
}

bool MemoryCard::isFaceUp() const
{
    return _imgFace && _imgBack && childIndex(_imgFace) > childIndex(_imgBack);
}

void MemoryCard::showFace()
{
    if (_imgFace)
        setChildIndex(_imgFace, numChildren() - 1);
}

void MemoryCard::showBack()
{
    if (_imgBack)
        setChildIndex(_imgBack, numChildren() - 1);
}

void MemoryCard::close()
{
    _open = false;
    setTouchable(false);
    setUseHandCursor(false);
}

void MemoryCard::unload()
{
    if (_unloaded)
        return;
    // Set before the work below, so a repeated call returns at once.
    _unloaded = true;
    auto &clock = platform::anim::FrameClock::instance();
    clock.cancel(blinkTimer);
    blinkTimer = 0;
    // Timers and tweens are cancelled before the images go, so none of them runs on a card half
    // taken apart.
    clock.cancelOwner(this);
    GameSupport::stop(soundChannel);
    GameSupport::stop(flipChannel);
    // The atlas's textures are shared: freeing the images leaves the other cards drawn.
    Utilities::Dispose::image(_imgFace);
    Utilities::Dispose::image(_imgBack);
    Utilities::Dispose::displayObj(this);
}

} // namespace Games::MemoryCard
