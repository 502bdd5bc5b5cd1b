/*
 * Builds a card in two steps: the constructor stores its settings, then showPicture adds the image
 * and applies the place and size.
 */
#include "exercises/FlashcardsExercise/Flashcard.h"

#include "platform/display/Image.h"

#include <cmath>

namespace exercises::FlashcardsExercise {

Flashcard::Flashcard(const FlashcardParams &params)
    : _id(params.id), _initX(std::trunc(params.x)), _initY(std::trunc(params.y)), _scale(params.scale),
      _sounds(params.sounds)
{
    setName(QStringLiteral("flashcard_") + QString::number(params.id));
}

QString Flashcard::imageURL() const
{
    return ImagesFolder + QLatin1Char('/') + image() + QStringLiteral(".png");
}

void Flashcard::showPicture(const platform::display::Texture &texture)
{
    auto *picture = new platform::display::Image(texture);
    picture->setSmoothing(true);
    addChild(picture);
    _picture = picture;
    // Needs the picture already added, since the centre is taken from the sprite's content.
    alignPivotToCenter();
    setXY(_initX, _initY);
    if (texture.width() > 0 && texture.height() > 0) {
        setWidth(std::trunc(texture.width() * _scale));
        setHeight(std::trunc(texture.height() * _scale));
    }
    // Read back after sizing because truncation shifts it: a 301-wide texture at scale 0.5 becomes
    // 150 wide, so about 0.498.
    _initScale = scaleX();
}

} // namespace exercises::FlashcardsExercise
