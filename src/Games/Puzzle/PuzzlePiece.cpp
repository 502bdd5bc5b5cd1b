/*
 * Builds a jigsaw picture from its parameters, moves it between its start and final places, and
 * controls its glow and touch area. Touches are refused from construction until setBitmapData
 * supplies a pixel map that is not null. Moves share one tween path, and unload ends them before
 * disposing of the picture.
 */
#include "Games/Puzzle/PuzzlePiece.h"

#include "Games/GameSupport.h"
#include "Params/DisplayObjectParams.h"
#include "Utilities/Dispose.h"

#include "platform/anim/FrameClock.h"
#include "platform/display/AlphaHitArea.h"

#include <cmath>

namespace Games::Puzzle {

PuzzlePiece::PuzzlePiece(const platform::display::Texture &texture, const PuzzlePieceParams &params,
                         quint32 selectedColor)
    : Image(texture), _params(params), _selectedColor(selectedColor)
{
    setName(params.name());
    // A usable scale other than 1 wins over width and height: with scale 0.5 and width 80, the 80
    // is ignored. Otherwise width and height must both be present; with just one of them the
    // picture keeps its texture size.
    if (!std::isnan(params.scale()) && params.scale() != 1) {
        setXY(params.x(), params.y());
        setScale(params.scale());
    } else if (!std::isnan(params.width()) && !std::isnan(params.height())) {
        Params::DisplayObjectParams(params.x(), params.y(), params.width(), params.height(), params.name(),
                                    params.rotation(), params.alpha())
            .toDisplayObject(*this);
    } else {
        setXY(params.x(), params.y());
    }
    setUseHandCursor(true);
    // No pixel map yet: touches go through to what lies below.
    setHitArea([](const QPointF &) { return false; });
}

void PuzzlePiece::setInitX(double x)
{
    _initX = x;
    setX(x);
}

void PuzzlePiece::setInitY(double y)
{
    _initY = y;
    setY(y);
}

void PuzzlePiece::setSelected(bool selected)
{
    if (selected)
        GameSupport::glow(this, _selectedColor, GlowBlur);
    else
        GameSupport::removeGlow(this);
}

void PuzzlePiece::setBitmapData(const platform::display::Texture &pixels)
{
    _hasBitmapData = !pixels.isNull();
    // A null map installs nothing, so a piece still waiting for its pixels goes on refusing
    // touches.
    if (_hasBitmapData)
        setHitArea(platform::display::alphaHitArea(pixels, AlphaThreshold));
}

void PuzzlePiece::moveTo(double x, double y)
{
    auto &clock = platform::anim::FrameClock::instance();
    // Ends a move still under way, which would otherwise keep pulling x and y towards its old
    // target.
    clock.killTweensOf(this);
    clock.tween(this, MoveMs, {{"x", x}, {"y", y}});
}

void PuzzlePiece::goToFinalPlace()
{
    moveTo(finalX(), finalY());
}

void PuzzlePiece::goToInitPlace()
{
    moveTo(_initX, _initY);
}

void PuzzlePiece::unload()
{
    if (_unloaded)
        return;
    // Set before the disposal, so a repeated call returns early.
    _unloaded = true;
    platform::anim::FrameClock::instance().killTweensOf(this);
    setHitArea({});
    Utilities::Dispose::image(this);
}

} // namespace Games::Puzzle
