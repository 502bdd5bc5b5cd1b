#pragma once

#include "exercises/FlashcardsExercise/FlashcardParams.h"

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

#include <QPointer>


namespace exercises::FlashcardsExercise {

// One picture card lying on the page, turned about its centre.
class Flashcard : public platform::display::Sprite
{
    Q_OBJECT
public:
    static inline const QString ImagesFolder = QStringLiteral("assets/flashcards/images");

    explicit Flashcard(const FlashcardParams &params);

    // Shows the picture with its centre at the card's place, sized by the card's scale.
    void showPicture(const platform::display::Texture &texture);

    double initX() const { return _initX; }
    double initY() const { return _initY; }
    double initScale() const { return _initScale; }
    const QStringList &sounds() const { return _sounds; }
    // The picture's number as text, which names its texture.
    QString image() const { return QString::number(_id); }
    QString imageURL() const;
    platform::display::Image *picture() const { return _picture.data(); }

private:
    int _id;
    double _initX;
    double _initY;
    double _scale;
    double _initScale = 1;
    QStringList _sounds;
    QPointer<platform::display::Image> _picture;
};

} // namespace exercises::FlashcardsExercise
