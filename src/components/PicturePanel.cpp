/*
 * Stacks a white sheet, a scroll pane and one picture, and offers the steps of unloading
 * separately so that subclasses can order them. The constructor places the picture before handing
 * it to the pane, measuring it against the pane's view size. Subclasses ask beginUnload before
 * they run the steps.
 */
#include "components/PicturePanel.h"

#include "Utilities/Dispose.h"
#include "components/MyScrollPane.h"

#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace components {

using platform::display::Image;
using platform::display::Quad;

PicturePanel::PicturePanel(const QString &displayName, const platform::display::Texture &texture, bool autoAlign,
                           double x, double y, double scale, DisplayObject *parent)
    : Sprite(parent), _imageAutoAlign(autoAlign), _imageX(x), _imageY(y), _imageScale(scale)
{
    setName(displayName);
    _bg = new Quad(SheetWidth, SheetHeight, Qt::white, this);
    _scrollPane = new MyScrollPane();
    addChild(_scrollPane);
    _image = new Image(texture);
    _image->setSmoothing(true);
    placePicture();
    _scrollPane->addToContainer(_image);
}

PicturePanel::~PicturePanel() = default;

void PicturePanel::placePicture()
{
    if (!_imageAutoAlign) {
        _image->setXY(_imageX, _imageY);
        _image->setScale(_imageScale);
        return;
    }
    const double paneWidth = _scrollPane->viewWidth();
    const double paneHeight = _scrollPane->viewHeight();
    // A picture 1250 wide gets scale 0.8; one that fits keeps its size and is only centred.
    if (_image->width() > paneWidth) {
        _image->setScale(WidePictureWidth / _image->width());
        _image->setX(0);
    } else {
        _image->setX((paneWidth - _image->width()) / 2);
    }
    // Read after the scaling, so that the centring uses the height shown; a picture taller than
    // the pane starts at its top.
    const double height = _image->height();
    _image->setY(height <= paneHeight ? (paneHeight - height) / 2 : 0);
}

// True on the first call only, as the exchange returns the old flag.
bool PicturePanel::beginUnload()
{
    return !std::exchange(_unloaded, true);
}

void PicturePanel::freePicture()
{
    Utilities::Dispose::image(_image);
}

void PicturePanel::freeSheet()
{
    Utilities::Dispose::displayObj(_bg);
}

void PicturePanel::unloadPane()
{
    if (_scrollPane)
        _scrollPane->unload(true);
}

void PicturePanel::freePanel()
{
    Utilities::Dispose::sprite(this);
}

} // namespace components
