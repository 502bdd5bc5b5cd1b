#pragma once

#include "UnitTypes/UnitTypeBase.h"
#include "exercises/Circle/CircleExercise.h"
#include "exercises/Color/ColorParams.h"
#include "exercises/FlashcardsExercise/FlashcardParams.h"

#include <QList>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QString>

namespace UnitTypes {

// The page of the fifth course unit until its own page class is written: from a small table by
// part and object it builds the colouring, circle, follow and flash-card exercises, with the
// forms a page gives them (free and right-colour colouring, a song or none, a page of two
// exercises, a page with missing assets), so that every type opens from a part screen. The
// demo book draws its folders from the same tables.
class PictureSamplerPage2 : public UnitTypeBase
{
    Q_OBJECT
public:
    static inline const QString QualifiedName = QStringLiteral("UnitTypes.Unit.Unit5");
    static inline const QString LoadErrorSuffix = QStringLiteral(" Exercise Load Error !!!");

    enum class Kind { ColorFree, ColorRightColor, Circle, Follow, ColorBadInput, Flashcards, ColorAndCircle };

    struct Sample
    {
        int partNo;
        int objNo;
        Kind kind;
    };
    static const QList<Sample> &samples();

    // How a region picture of the demo book is drawn: white with a black outline, on a
    // transparent picture; rings and frames have a transparent hole in the middle.
    enum class Shape { Rectangle, Frame, Disc, Ring, Triangle };
    struct ColorRegion
    {
        exercises::Color::ColorItemParams item;
        QSize size;
        Shape shape;
    };
    // The regions of a colouring sample; the page places them and the demo book draws them.
    static QList<ColorRegion> colorRegions(Kind kind);
    static exercises::Color::ColorPanelParams colorPanel(Kind kind);
    static QList<exercises::Color::ColorSwatchParams> colorSwatches(Kind kind);
    // Whether the object folder of the sample holds a song.
    static bool hasSong(Kind kind) { return kind == Kind::ColorFree; }

    struct CircleShape
    {
        exercises::Circle::CircleObjectParams object;
        QSize textureSize;
    };
    static QList<CircleShape> circleObjects(Kind kind);
    static QPointF circleOffset(Kind kind);

    struct FollowLayout
    {
        QList<QPointF> points;
        QList<QSizeF> pointSizes;
        QList<QPointF> arrows;
        QList<QSize> arrowSizes;
        QList<int> order;
        QPointF backgroundAt;
    };
    static const FollowLayout &followLayout();

    // The cards; one names a picture the book lacks, one a sound its folder lacks.
    static QList<exercises::FlashcardsExercise::FlashcardParams> flashcards();

    PictureSamplerPage2();

    static void registerClass();

private:
    void build(const Sample &sample);
};

} // namespace UnitTypes
