/*
 * Draws the shared pictures of three exercise types in code and writes them through the book's
 * writer. Colouring and follow pictures go into atlases: the regions are packed first, a callback
 * then draws each one at its packed place, and an XML description is made from the same layout.
 * The flash cards' two buttons are single pictures without an atlas. The speaker drawing serves
 * both the palette's toggles and the flash cards.
 */
#include "AtlasDescription.h"
#include "AtlasPacker.h"
#include "DemoBookWriter.h"
#include "NamePicture.h"

#include "exercises/Color/ColorClickExercise.h"
#include "exercises/ExerciseBase.h"
#include "exercises/FlashcardsExercise/FlashcardsExercise.h"
#include "exercises/Follow/FollowExercise.h"

#include <QFileInfo>
#include <QPainter>
#include <functional>

namespace demobook {

namespace {

// Shared by the on and off looks, so that the toggle keeps its size when it changes state.
const QSize audioButtonSize(56, 56);

QString sharedFolder(const QString &type)
{
    return exercises::ExerciseBase::SharedFolders + type + QLatin1Char('/');
}

// An atlas whose pictures the caller draws, described like every other atlas of the book.
void writeDrawnAtlas(DemoBookWriter &writer, const QString &pathWithoutExtension, const QList<AtlasRegion> &regions,
                     const QString &recipe, const std::function<QImage(int index, const QSize &size)> &draw)
{
    // Packed outside the drawing callback because the description below needs the layout as well.
    // `draw` gets an index into the packed regions, and callers that tell pictures apart by index
    // rely on it matching the order of the list they passed.
    const AtlasLayout layout = AtlasPacker::pack(regions);
    const QString picturePath = pathWithoutExtension + QStringLiteral(".png");
    // The recipe is fixed text that stands for the drawing. Changing the drawing code does not
    // change it, so the number at its end has to be raised by hand for the recipe to differ.
    writer.writePicture(picturePath, recipe, [&] {
        QImage picture(layout.pictureSize, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        for (int i = 0; i < layout.regions.size(); ++i)
            painter.drawImage(layout.regions.at(i).rect.topLeft(), draw(i, layout.regions.at(i).rect.size()));
        return picture;
    });
    // The description names the picture by file name alone, since the two files lie in the same
    // folder.
    writer.writeText(pathWithoutExtension + QStringLiteral(".xml"),
                     AtlasDescription::text(QFileInfo(picturePath).fileName(), layout));
}

// A speaker on a disc, green when on, grey with a red stroke across it when off. Positions are
// fractions of the size, so the same shape serves the 56-point toggles and the 64-point flash card
// button.
QImage audioPicture(bool on, const QSize &size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(on ? QColor(0x6D, 0xB3, 0x1A) : QColor(0xBB, 0xBB, 0xBB));
    // The inset of 2 leaves room for the pen, which spreads one point to either side of the
    // outline; at 56 points the disc is 52 across and its edge is not clipped.
    painter.drawEllipse(QRectF(2, 2, size.width() - 4, size.height() - 4));
    painter.setBrush(Qt::white);
    const double w = size.width();
    const double h = size.height();
    painter.drawPolygon(QPolygonF({{w * 0.25, h * 0.4}, {w * 0.4, h * 0.4}, {w * 0.6, h * 0.22}, {w * 0.6, h * 0.78},
                                   {w * 0.4, h * 0.6}, {w * 0.25, h * 0.6}}));
    // Drawn last so that the stroke lies over the speaker; at 56 points it runs from (11.2, 44.8)
    // to (44.8, 11.2).
    if (!on) {
        painter.setPen(QPen(QColor(0xE3, 0x00, 0x13), 5));
        painter.drawLine(QPointF(w * 0.2, h * 0.8), QPointF(w * 0.8, h * 0.2));
    }
    return picture;
}

void writeSharedFolders(DemoBookWriter &writer)
{
    using exercises::Color::ColorClickExercise;
    // The order matters: the drawing callback below knows the pictures only by their position
    // here, 0 for the fill, 1 for the border, 2 for audio off and 3 for audio on.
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
                        // For a 48-point swatch this is a 44-point box. The border's pen reaches
                        // 1.5 points beyond it and so stays inside the region, and the fill uses
                        // the same box so that the two line up.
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
                            // Indexes 2 and 3 arrive here, and only 3 is the switched-on look. The
                            // picture prepared above is not used for them.
                            return audioPicture(index == 3, size);
                        }
                    });

    using exercises::Follow::FollowExercise;
    // The atlas has a single region, so the callback can ignore the index.
    writeDrawnAtlas(writer, sharedFolder(FollowExercise::SharedFolder) + FollowExercise::SharedAtlasName,
                    {{FollowExercise::PointTexture, {80, 96}}}, QStringLiteral("follow point 1"),
                    [](int, const QSize &size) {
                        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
                        picture.fill(Qt::transparent);
                        QPainter painter(&picture);
                        painter.setRenderHint(QPainter::Antialiasing);
                        painter.setPen(QPen(QColor(0x00, 0x72, 0xBC), 4));
                        // An alpha of 50 out of 255 makes the fill about one fifth opaque, so what
                        // lies under the point shows through its middle.
                        painter.setBrush(QColor(0x00, 0x72, 0xBC, 50));
                        painter.drawEllipse(QRectF(4, 4, size.width() - 8, size.height() - 8));
                        return picture;
                    });

    using exercises::FlashcardsExercise::FlashcardsExercise;
    const QString cards = sharedFolder(FlashcardsExercise::SharedFolder);
    // This recipe is separate from the palette's, though both use audioPicture, so a change to the
    // speaker drawing concerns both numbers.
    writer.writePicture(cards + FlashcardsExercise::AudioButtonTexture + QStringLiteral(".png"),
                        QStringLiteral("audio button 1"), [] { return audioPicture(true, QSize(64, 64)); });
    writer.writeLabelledTexture(cards + FlashcardsExercise::BackButtonTexture + QStringLiteral(".png"), QSize(120, 56),
                                QStringLiteral("Back"));
}

} // namespace

// The shared folders of the colouring, follow and flash-card exercises: the palette's swatch
// looks, the audio toggles, the follow point and the flash cards' buttons.
void pictureExerciseAssets2(DemoBookWriter &writer)
{
    writeSharedFolders(writer);
}

} // namespace demobook
