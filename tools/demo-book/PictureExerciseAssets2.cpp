#include "AtlasDescription.h"
#include "AtlasPacker.h"
#include "DemoBookWriter.h"
#include "NamePicture.h"

#include "UnitTypes/PictureSamplerPage2.h"
#include "exercises/Circle/CircleExercise.h"
#include "exercises/Color/ColorClickExercise.h"
#include "exercises/ExerciseBase.h"
#include "exercises/FlashcardsExercise/FlashcardsExercise.h"
#include "exercises/Follow/FollowExercise.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>

namespace demobook {

namespace {

using Page = UnitTypes::PictureSamplerPage2;
using Kind = Page::Kind;
using Shape = Page::Shape;

constexpr double Outline = 3;
const QSize rubrikSize(700, 50);
const QSize colorBackgroundSize(930, 582);
const QSize circleBackgroundSize(600, 450);
const QSize followBackgroundSize(1000, 560);
const QSize audioButtonSize(56, 56);

QString objectFolder(const Page::Sample &sample)
{
    return exercises::ExerciseBase::BooksFolder + QStringLiteral("1/unit/5/part%1/obj%2/")
        .arg(sample.partNo)
        .arg(sample.objNo);
}

QString sharedFolder(const QString &type)
{
    return exercises::ExerciseBase::SharedFolders + type + QLatin1Char('/');
}

// The outline of a region in a box of its size; rings and frames keep a hole in the middle.
QPainterPath shapePath(Shape shape, const QSizeF &size)
{
    const QRectF box(Outline, Outline, size.width() - 2 * Outline, size.height() - 2 * Outline);
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    switch (shape) {
    case Shape::Rectangle:
        path.addRect(box);
        break;
    case Shape::Frame:
        path.addRect(box);
        path.addRect(QRectF(size.width() / 3, size.height() * 0.318, size.width() / 3, size.height() * 0.364));
        break;
    case Shape::Disc:
        path.addEllipse(box);
        break;
    case Shape::Ring:
        path.addEllipse(box);
        path.addEllipse(box.center(), box.width() * 0.2, box.height() * 0.2);
        break;
    case Shape::Triangle:
        path.moveTo(box.left(), box.bottom());
        path.lineTo(box.center().x(), box.top());
        path.lineTo(box.right(), box.bottom());
        path.closeSubpath();
        break;
    }
    return path;
}

QString regionRecipe(const QList<Page::ColorRegion> &regions)
{
    QStringList parts{QStringLiteral("colour regions 1")};
    for (const Page::ColorRegion &region : regions)
        parts << QStringLiteral("%1:%2x%3:%4")
                     .arg(region.item.id)
                     .arg(region.size.width())
                     .arg(region.size.height())
                     .arg(static_cast<int>(region.shape));
    return parts.join(QLatin1Char(' '));
}

// An atlas whose pictures the caller draws, described like every other atlas of the book.
void writeDrawnAtlas(DemoBookWriter &writer, const QString &pathWithoutExtension, const QList<AtlasRegion> &regions,
                     const QString &recipe, const std::function<QImage(int index, const QSize &size)> &draw)
{
    const AtlasLayout layout = AtlasPacker::pack(regions);
    const QString picturePath = pathWithoutExtension + QStringLiteral(".png");
    writer.writePicture(picturePath, recipe, [&] {
        QImage picture(layout.pictureSize, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        for (int i = 0; i < layout.regions.size(); ++i)
            painter.drawImage(layout.regions.at(i).rect.topLeft(), draw(i, layout.regions.at(i).rect.size()));
        return picture;
    });
    writer.writeText(pathWithoutExtension + QStringLiteral(".xml"),
                     AtlasDescription::text(QFileInfo(picturePath).fileName(), layout));
}

QImage regionPicture(Shape shape, const QSize &size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, Outline));
    painter.setBrush(Qt::white);
    painter.drawPath(shapePath(shape, size));
    return picture;
}

void writeColorFolder(DemoBookWriter &writer, const Page::Sample &sample)
{
    const QString folder = objectFolder(sample);
    const QList<Page::ColorRegion> regions = Page::colorRegions(sample.kind);
    QList<AtlasRegion> atlasRegions;
    for (const Page::ColorRegion &region : regions)
        atlasRegions.append({exercises::Color::ColorClickExercise::FilesPrefix + QStringLiteral("item_") +
                                 QString::number(region.item.id - 1),
                             region.size});
    writeDrawnAtlas(writer, folder + exercises::Color::ColorClickExercise::ObjectAtlasName, atlasRegions,
                    regionRecipe(regions),
                    [&](int index, const QSize &size) { return regionPicture(regions.at(index).shape, size); });
    if (sample.kind == Kind::ColorAndCircle)
        return;
    writer.writeTexture(folder + QStringLiteral("color_rubrik.png"), rubrikSize);
    // The background carries the outlines, so a drawing of invisible regions still shows.
    writer.writePicture(folder + QStringLiteral("color_BG.png"), regionRecipe(regions) + QStringLiteral(" outlines"),
                        [&] {
                            QImage picture = NamePicture::draw(QStringLiteral("color_BG"), colorBackgroundSize);
                            QPainter painter(&picture);
                            painter.setRenderHint(QPainter::Antialiasing);
                            painter.setPen(QPen(Qt::black, Outline));
                            painter.setBrush(Qt::NoBrush);
                            for (const Page::ColorRegion &region : regions)
                                painter.drawPath(shapePath(region.shape, region.size)
                                                     .translated(region.item.x, region.item.y));
                            return picture;
                        });
    if (Page::hasSong(sample.kind))
        writer.writeSpokenSound(folder + QStringLiteral("song.mp3"),
                                QStringLiteral("La la la, la la la. Colour, colour, la la la."));
}

void writeCircleFolder(DemoBookWriter &writer, const Page::Sample &sample)
{
    const QString folder = objectFolder(sample);
    QList<AtlasRegion> regions;
    for (const Page::CircleShape &shape : Page::circleObjects(sample.kind))
        regions.append({exercises::Circle::CircleExercise::FilesPrefix + QString::number(shape.object.id),
                        shape.textureSize});
    // A found thing shows a red ring around it; the wrong area shows a faint veil.
    QList<bool> answers;
    for (const Page::CircleShape &shape : Page::circleObjects(sample.kind))
        answers.append(shape.object.answer);
    writeDrawnAtlas(writer, folder + exercises::Circle::CircleExercise::AtlasName, regions,
                    QStringLiteral("circle rings 1 %1").arg(regions.size()), [&](int index, const QSize &size) {
                        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
                        picture.fill(Qt::transparent);
                        QPainter painter(&picture);
                        painter.setRenderHint(QPainter::Antialiasing);
                        if (answers.value(index)) {
                            painter.setPen(QPen(QColor(0xE3, 0x00, 0x13), 8));
                            painter.drawEllipse(QRectF(6, 6, size.width() - 12, size.height() - 12));
                        } else {
                            painter.fillRect(picture.rect(), QColor(255, 0, 0, 40));
                        }
                        return picture;
                    });
    if (sample.kind == Kind::ColorAndCircle) {
        writer.writeTexture(folder + QStringLiteral("circle_BG.png"), QSize(420, 420));
        return;
    }
    writer.writeTexture(folder + QStringLiteral("circle_rubrik.png"), rubrikSize);
    writer.writeTexture(folder + QStringLiteral("circle_BG.png"), circleBackgroundSize);
}

void writeFollowFolder(DemoBookWriter &writer, const Page::Sample &sample)
{
    const QString folder = objectFolder(sample);
    const Page::FollowLayout &layout = Page::followLayout();
    QList<AtlasRegion> arrows;
    for (qsizetype i = 0; i < layout.arrowSizes.size(); ++i)
        arrows.append(
            {exercises::Follow::FollowExercise::ArrowPrefix + QString::number(i + 1), layout.arrowSizes.at(i)});
    writeDrawnAtlas(writer, folder + exercises::Follow::FollowExercise::ArrowAtlasName, arrows,
                    QStringLiteral("follow arrows 1 %1").arg(arrows.size()), [](int, const QSize &size) {
                        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
                        picture.fill(Qt::transparent);
                        QPainter painter(&picture);
                        painter.setRenderHint(QPainter::Antialiasing);
                        painter.setPen(Qt::NoPen);
                        painter.setBrush(QColor(0x00, 0x72, 0xBC));
                        const double h = size.height();
                        const double w = size.width();
                        painter.drawPolygon(QPolygonF({{0, h * 0.35}, {w * 0.6, h * 0.35}, {w * 0.6, 0}, {w, h / 2},
                                                       {w * 0.6, h}, {w * 0.6, h * 0.65}, {0, h * 0.65}}));
                        return picture;
                    });
    writer.writeTexture(folder + QStringLiteral("follow_rubrik.png"), rubrikSize);
    // The story's pictures stand where the page puts its points, numbered in the order to follow.
    writer.writePicture(folder + QStringLiteral("follow_BG.png"), QStringLiteral("follow story 1"), [&] {
        QImage picture = NamePicture::draw(QStringLiteral("follow_BG"), followBackgroundSize);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        QFont font = painter.font();
        font.setPixelSize(64);
        painter.setFont(font);
        for (qsizetype i = 0; i < layout.points.size(); ++i) {
            const QRectF box(layout.points.at(i) - layout.backgroundAt, layout.pointSizes.at(i));
            painter.setPen(QPen(Qt::black, 3));
            painter.setBrush(QColor(255, 255, 255, 200));
            painter.drawRoundedRect(box.adjusted(4, 4, -4, -4), 12, 12);
            painter.drawText(box, Qt::AlignCenter, QString::number(layout.order.value(i)));
        }
        return picture;
    });
    writer.writeSpokenSound(folder + QStringLiteral("obj%1.mp3").arg(sample.objNo),
                            QStringLiteral("Follow the story. Start at picture one."));
}

void writeFlashcardFolder(DemoBookWriter &writer, const Page::Sample &sample)
{
    const QString folder = objectFolder(sample);
    QStringList names;
    for (const auto &card : Page::flashcards())
        for (const QString &sound : card.sounds)
            if (!names.contains(sound) && sound != QStringLiteral("silent"))
                names.append(sound);
    QList<DemoBookWriter::SpokenSound> sounds;
    for (const QString &name : names)
        sounds.append({folder + name + QStringLiteral(".mp3"), QStringLiteral("Sound number %1.").arg(name)});
    writer.writeSpokenSounds(sounds);
}

QImage audioPicture(bool on, const QSize &size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(on ? QColor(0x6D, 0xB3, 0x1A) : QColor(0xBB, 0xBB, 0xBB));
    painter.drawEllipse(QRectF(2, 2, size.width() - 4, size.height() - 4));
    painter.setBrush(Qt::white);
    const double w = size.width();
    const double h = size.height();
    painter.drawPolygon(QPolygonF({{w * 0.25, h * 0.4}, {w * 0.4, h * 0.4}, {w * 0.6, h * 0.22}, {w * 0.6, h * 0.78},
                                   {w * 0.4, h * 0.6}, {w * 0.25, h * 0.6}}));
    if (!on) {
        painter.setPen(QPen(QColor(0xE3, 0x00, 0x13), 5));
        painter.drawLine(QPointF(w * 0.2, h * 0.8), QPointF(w * 0.8, h * 0.2));
    }
    return picture;
}

void writeSharedFolders(DemoBookWriter &writer)
{
    using exercises::Color::ColorClickExercise;
    const QList<AtlasRegion> colorRegions{{ColorClickExercise::FillTexture, {48, 48}},
                                          {ColorClickExercise::BorderTexture, {48, 48}},
                                          {ColorClickExercise::AudioOffTexture, audioButtonSize},
                                          {ColorClickExercise::AudioOnTexture, audioButtonSize}};
    writeDrawnAtlas(writer, sharedFolder(ColorClickExercise::SharedFolder) + ColorClickExercise::SharedAtlasName,
                    colorRegions, QStringLiteral("colour palette 1"), [&](int index, const QSize &size) {
                        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
                        picture.fill(Qt::transparent);
                        QPainter painter(&picture);
                        painter.setRenderHint(QPainter::Antialiasing);
                        const QRectF box(2, 2, size.width() - 4, size.height() - 4);
                        switch (index) {
                        case 0:
                            painter.setPen(Qt::NoPen);
                            painter.setBrush(Qt::white);
                            painter.drawRoundedRect(box, 8, 8);
                            return picture;
                        case 1:
                            painter.setPen(QPen(QColor(0x33, 0x33, 0x33), 3));
                            painter.setBrush(Qt::NoBrush);
                            painter.drawRoundedRect(box, 8, 8);
                            return picture;
                        default:
                            return audioPicture(index == 3, size);
                        }
                    });

    using exercises::Follow::FollowExercise;
    writeDrawnAtlas(writer, sharedFolder(FollowExercise::SharedFolder) + FollowExercise::SharedAtlasName,
                    {{FollowExercise::PointTexture, {80, 96}}}, QStringLiteral("follow point 1"),
                    [](int, const QSize &size) {
                        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
                        picture.fill(Qt::transparent);
                        QPainter painter(&picture);
                        painter.setRenderHint(QPainter::Antialiasing);
                        painter.setPen(QPen(QColor(0x00, 0x72, 0xBC), 4));
                        painter.setBrush(QColor(0x00, 0x72, 0xBC, 50));
                        painter.drawEllipse(QRectF(4, 4, size.width() - 8, size.height() - 8));
                        return picture;
                    });

    using exercises::FlashcardsExercise::FlashcardsExercise;
    const QString cards = sharedFolder(FlashcardsExercise::SharedFolder);
    writer.writePicture(cards + FlashcardsExercise::AudioButtonTexture + QStringLiteral(".png"),
                        QStringLiteral("audio button 1"), [] { return audioPicture(true, QSize(64, 64)); });
    writer.writeLabelledTexture(cards + FlashcardsExercise::BackButtonTexture + QStringLiteral(".png"), QSize(120, 56),
                                QStringLiteral("Back"));
}

} // namespace

// The shared folders of the colouring, follow and flash-card exercises, and the object folders
// of the fifth unit's sampler page: drawn regions with holes, palettes, rings to find, arrows
// and spoken sounds. The flash-card pictures are the book's own cards.
void pictureExerciseAssets2(DemoBookWriter &writer)
{
    writeSharedFolders(writer);
    for (const Page::Sample &sample : Page::samples()) {
        switch (sample.kind) {
        case Kind::ColorFree:
        case Kind::ColorRightColor:
            writeColorFolder(writer, sample);
            break;
        case Kind::ColorAndCircle:
            writeColorFolder(writer, sample);
            writeCircleFolder(writer, sample);
            break;
        case Kind::Circle:
            writeCircleFolder(writer, sample);
            break;
        case Kind::Follow:
            writeFollowFolder(writer, sample);
            break;
        case Kind::Flashcards:
            writeFlashcardFolder(writer, sample);
            break;
        case Kind::ColorBadInput:
            break;  // the page finds no folder at all
        }
    }
}

} // namespace demobook
