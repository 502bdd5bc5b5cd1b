#pragma once

#include "components/WordSearch/ByLessonParams.h"
#include "components/WordSearch/MyButton.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

#include <QList>
#include <QPointer>

namespace platform::display {
class Event;
class Image;
class Quad;
class TouchEvent;
} // namespace platform::display

namespace components::WordSearch {

class MyButton;

// The lessons of one group: a picture over a grey backdrop, with an invisible hit area over each
// lesson. A tap on a lesson fills the screen's list through the open lesson panel; a tap on the
// backdrop closes the selector.
class LessonSelector : public platform::display::Sprite
{
    Q_OBJECT
public:
    static constexpr double BackdropWidth = 984;
    static constexpr double BackdropHeight = 386;

    LessonSelector(platform::display::Texture selector, platform::display::Texture transparent);

    void setTexture(const platform::display::Texture &texture);
    // Replaces the hit areas by one per lesson.
    void setButtons(const QList<LessonLink> &units);

    platform::display::Quad *backdrop() const { return _backdrop; }
    platform::display::Image *picture() const { return _picture; }
    MyButton *hitArea(int index) const { return _hitAreas.value(index); }
    int hitAreaCount() const { return static_cast<int>(_hitAreas.size()); }

    void unload();

private:
    void onBackdropTouch(platform::display::TouchEvent &event);
    void onLessonTriggered(platform::display::Event &event);

    QPointer<platform::display::Quad> _backdrop;
    QPointer<platform::display::Image> _picture;
    platform::display::Texture _transparent;
    QList<QPointer<MyButton>> _hitAreas;
    bool _unloaded = false;
};

} // namespace components::WordSearch
