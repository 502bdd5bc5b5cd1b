#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace demobook {

// A placeholder picture that says what it stands for: a soft colour taken from the name, a
// darker border and the name in small letters in the top-left corner, so that a misplaced asset
// is easy to spot and a text the program draws on the picture still reads.
class NamePicture
{
public:
    // Below this side length a picture is only its colour: no text would be readable.
    static constexpr int smallestLabelledSide = 24;

    // clockSpace keeps that many pixels free of the name at the right (a video writes its clock
    // there, in the top-right corner, away from the captions at the bottom).
    static QImage draw(const QString &name, const QSize &size, int clockSpace = 0);

    // A picture of `size`, transparent but for an ellipse in `shape` that is drawn and labelled
    // as `draw` draws a whole picture.
    static QImage drawShape(const QString &name, const QSize &size, const QRect &shape);

    // The same name always gives the same colour, in every run.
    static QColor colourFor(const QString &name);
};

} // namespace demobook
