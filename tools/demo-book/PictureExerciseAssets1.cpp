#include "AtlasDescription.h"
#include "AtlasPacker.h"
#include "DemoBookWriter.h"
#include "NamePicture.h"

#include "exercises/DragAndDropPictures/DragAndDropPicturesExercise.h"
#include "exercises/ExerciseBase.h"
#include "exercises/Matching/MatchingExercise.h"
#include "exercises/MultipleChoice/MultipleChoiceExercise.h"
#include "exercises/ShowAnswer/ShowAnswerPicturesExercise.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace demobook {

namespace {

// How a region is drawn: its name picture, cut to a shape so that part of it is transparent.
enum class Shape { Plain, Holed, Round, Frame };

struct ShapedRegion
{
    QString name;
    QSize size;
    Shape shape = Shape::Plain;
};

// The name picture with a round hole over its middle (a tap there falls through the picture), as a
// disc on a transparent square, or as a hollow frame four points wide (the nine-slice marks).
QImage drawShaped(const ShapedRegion &region)
{
    QImage picture = NamePicture::draw(region.name, region.size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRectF whole(QPointF(0, 0), QSizeF(region.size));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    switch (region.shape) {
    case Shape::Plain:
        break;
    case Shape::Holed: {
        // Below and right of the middle, so that the name in the top-left corner stays readable
        // and the middle itself is transparent.
        const double radius = std::min(whole.width(), whole.height()) / 5;
        painter.drawEllipse(QPointF(whole.width() * 0.62, whole.height() * 0.62), radius, radius);
        break;
    }
    case Shape::Round: {
        QPainterPath outside;
        outside.addRect(whole);
        QPainterPath disc;
        disc.addEllipse(whole);
        painter.drawPath(outside.subtracted(disc));
        break;
    }
    case Shape::Frame:
        painter.drawRect(whole.adjusted(4, 4, -4, -4));
        break;
    }
    painter.end();
    return picture;
}

QString shapeWord(Shape shape)
{
    static const char *const words[] = {"plain", "holed", "round", "frame"};
    return QString::fromLatin1(words[static_cast<int>(shape)]);
}

// An atlas ("path.png" and "path.xml") of shaped regions, packed as the writer packs its own.
void writeShapedAtlas(DemoBookWriter &writer, const QString &pathWithoutExtension, const QList<ShapedRegion> &regions)
{
    QList<AtlasRegion> plain;
    QString recipe = QStringLiteral("shaped atlas v2");
    for (const ShapedRegion &region : regions) {
        plain.append({region.name, region.size});
        recipe += QStringLiteral(" %1 %2x%3 %4")
                      .arg(region.name)
                      .arg(region.size.width())
                      .arg(region.size.height())
                      .arg(shapeWord(region.shape));
    }
    const AtlasLayout layout = AtlasPacker::pack(plain);
    const QString picturePath = pathWithoutExtension + QStringLiteral(".png");
    writer.writePicture(picturePath, recipe, [&] {
        QImage picture(layout.pictureSize, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        for (qsizetype index = 0; index < layout.regions.size(); ++index)
            painter.drawImage(layout.regions.at(index).rect.topLeft(), drawShaped(regions.at(index)));
        painter.end();
        return picture;
    });
    writer.writeText(pathWithoutExtension + QStringLiteral(".xml"),
                     AtlasDescription::text(QFileInfo(picturePath).fileName(), layout));
}

// Four check-button looks in name order: disabled, enabled, correct, wrong.
QList<ShapedRegion> checkButtonFrames(const QString &prefix, QSize size)
{
    return {{prefix + QStringLiteral("0_disabled"), size},
            {prefix + QStringLiteral("1_enabled"), size},
            {prefix + QStringLiteral("2_correct"), size},
            {prefix + QStringLiteral("3_wrong"), size}};
}

QString sharedFolder(const QString &type)
{
    return exercises::ExerciseBase::SharedFolders + type + QLatin1Char('/');
}

void writeSharedFolders(DemoBookWriter &writer)
{
    using exercises::Matching::MatchingExercise;
    const QSize marker(44, 44);
    QList<ShapedRegion> matching{{QStringLiteral("match_start_0"), marker, Shape::Round},
                                 {QStringLiteral("match_start_1_selected"), marker, Shape::Round},
                                 {QStringLiteral("match_end_0"), marker, Shape::Round},
                                 {QStringLiteral("match_end_1_selected"), marker, Shape::Round}};
    matching += checkButtonFrames(MatchingExercise::CheckButtonPrefix, QSize(40, 40));
    writeShapedAtlas(writer, sharedFolder(MatchingExercise::SharedFolder) + MatchingExercise::AtlasName, matching);

    using exercises::MultipleChoice::MultipleChoiceExercise;
    QList<ShapedRegion> choice{{QStringLiteral("mc_rectangle_3"), QSize(30, 30), Shape::Frame},
                               {QStringLiteral("mc_line_3"), QSize(30, 30), Shape::Plain}};
    choice += checkButtonFrames(MultipleChoiceExercise::CheckClipPrefix, QSize(40, 40));
    writeShapedAtlas(writer, sharedFolder(MultipleChoiceExercise::SharedFolder) + MultipleChoiceExercise::AtlasName,
                     choice);

    using exercises::ShowAnswer::ShowAnswerPicturesExercise;
    const QString reveal = ShowAnswerPicturesExercise::ButtonPrefix;
    writeShapedAtlas(writer,
                     sharedFolder(ShowAnswerPicturesExercise::SharedFolder) + ShowAnswerPicturesExercise::AtlasName,
                     {{reveal + QStringLiteral("0_shown"), QSize(80, 44)},
                      {reveal + QStringLiteral("1_hidden"), QSize(80, 44)}});

    using exercises::DragAndDropPictures::DragAndDropPicturesExercise;
    writeShapedAtlas(writer,
                     sharedFolder(DragAndDropPicturesExercise::SharedFolder) +
                         DragAndDropPicturesExercise::SharedAtlasName,
                     checkButtonFrames(DragAndDropPicturesExercise::CheckButtonPrefix, QSize(30, 30)));
}

} // namespace

// The shared folders of the matching, multiple-choice, show-answer and drag-and-drop types:
// markers with transparent corners and the check buttons' looks.
void pictureExerciseAssets1(DemoBookWriter &writer)
{
    writeSharedFolders(writer);
}

} // namespace demobook
