/*
 * Turns a filter value into a Qt graphics effect and installs it on a display object. Glow and
 * drop shadow both become Qt's drop shadow effect, a glow being a shadow with no offset, while
 * tint recolours a pixmap of the object. The effects copy the filter's values, so a changed filter
 * has to be applied again.
 */
#include "platform/display/Filters.h"

#include "platform/display/DisplayObject.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsEffect>
#include <QPainter>

#include <cmath>

namespace platform::display {

namespace {
// Multiplies what the object draws by one colour, keeping its alpha.
class TintEffect : public QGraphicsEffect
{
public:
    explicit TintEffect(const QColor &color) : _color(color) {}

protected:
    void draw(QPainter *painter) override
    {
        QPoint offset;
        QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
        if (pixmap.isNull())
            return;
        {
            // The inner block ends this painter before the pixmap is drawn. Multiply also fills
            // transparent pixels with the colour, so DestinationIn with a fresh source pixmap cuts
            // the result back to the original alpha.
            QPainter tint(&pixmap);
            tint.setCompositionMode(QPainter::CompositionMode_Multiply);
            tint.fillRect(pixmap.rect(), _color);
            tint.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            tint.drawPixmap(0, 0, sourcePixmap(Qt::DeviceCoordinates, nullptr, QGraphicsEffect::NoPad));
        }
        // The pixmap and its offset are in device pixels; drawing them under the item's transform
        // would apply that transform twice.
        const QTransform saved = painter->worldTransform();
        painter->setWorldTransform(QTransform());
        painter->drawPixmap(offset, pixmap);
        painter->setWorldTransform(saved);
    }

private:
    QColor _color;
};

QGraphicsEffect *effectFor(const Filter &filter)
{
    if (const auto *glow = std::get_if<GlowFilter>(&filter)) {
        auto *effect = new QGraphicsDropShadowEffect();
        QColor color = glow->color;
        color.setAlphaF(std::clamp(glow->strength, 0.0, 1.0));
        effect->setColor(color);
        effect->setOffset(0, 0);
        effect->setBlurRadius(glow->blur * 2);
        return effect;
    }
    if (const auto *shadow = std::get_if<DropShadowFilter>(&filter)) {
        auto *effect = new QGraphicsDropShadowEffect();
        QColor color = shadow->color;
        color.setAlphaF(std::clamp(shadow->alpha, 0.0, 1.0));
        effect->setColor(color);
        // Polar to x and y, with y pointing down: distance 4 at angle 0.785 gives about (2.83,
        // 2.83), to the right and below.
        effect->setOffset(shadow->distance * std::cos(shadow->angle), shadow->distance * std::sin(shadow->angle));
        effect->setBlurRadius(shadow->blur * 2);
        return effect;
    }
    if (const auto *tint = std::get_if<TintFilter>(&filter))
        return new TintEffect(tint->color);
    return nullptr;
}
} // namespace

void applyFilter(DisplayObject &object, const Filter &filter)
{
    // The item takes ownership of the effect and deletes the one it replaces.
    object.setGraphicsEffect(effectFor(filter));
}

} // namespace platform::display
