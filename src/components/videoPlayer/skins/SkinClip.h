#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

#include <QColor>
#include <QList>
#include <QPointer>

namespace platform::display {
class Image;
}

namespace components::videoPlayer::skins {

// One clip of a skin movie: a timeline of pictures, numbered from 1, of which one shows at a
// time, under the clip's named children. A clip without pictures may still take a size, as the
// video area and the click areas do; it draws nothing there but answers touches.
class SkinClip : public platform::display::Sprite
{
    Q_OBJECT
public:
    explicit SkinClip(QList<platform::display::Texture> frames = {}, QSizeF area = {});

    // Gives a clip made without pictures its timeline, under its children.
    void setTimeline(QList<platform::display::Texture> frames, QSizeF area);

    int totalFrames() const { return static_cast<int>(_frames.size()); }
    // 1 for a clip without pictures.
    int currentFrame() const { return _currentFrame; }
    // Shows that frame, clamped to the timeline.
    void gotoAndStop(int frame);
    void nextFrame() { gotoAndStop(_currentFrame + 1); }
    void prevFrame() { gotoAndStop(_currentFrame - 1); }

    // The width of the clip's own picture or area before any width was shown.
    double naturalWidth() const;
    // How much of the clip shows, from its left edge, as a mask would reveal it; its children stay.
    void setShownWidth(double width);
    double shownWidth() const;

    // Every picture of the timeline painted flat in the colour; alpha stays.
    void paintFlat(const QColor &color);

private:
    QList<platform::display::Texture> _frames;
    QPointer<platform::display::Image> _picture;
    QSizeF _area;
    int _currentFrame = 1;
    double _shownWidth = -1;
};

} // namespace components::videoPlayer::skins
