#pragma once

#include "platform/display/Sprite.h"

#include <QRectF>

namespace toolbar::core {

// The window of the screen's annotation pages: a white page on which the tools draw, paged
// through with its buttons. For now it only shows and hides.
class ToolbarAnnotation : public platform::display::Sprite
{
    Q_OBJECT
public:
    static constexpr double ANNOTATION_HEADER_HEIGHT = 35;
    static constexpr double ANNOTATION_BORDER_THICKNESS = 1.5;

    ToolbarAnnotation();

    // Centred, 0.9 of the stage wide and 0.83 of it high, its top 0.03 of the stage's width down.
    static QRectF windowRectangle(int appWidth, int appHeight);

    void show();
    void hide();
};

} // namespace toolbar::core
