#pragma once

#include "Utilities/Unloadable.h"
#include "components/MyScrollPane.h"

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

#include <QPointer>

namespace components {

// A picture of an exercise's folder (a page of text, a grammar table) on a white sheet over the
// page area, in a vertical scroll pane. Opening and closing it is its visible flag; scrolling is
// the only interaction inside it. The sheet takes every touch on the page area.
class PicturePanel : public platform::display::Sprite, public Utilities::Unloadable
{
    Q_OBJECT
public:
    static constexpr double SheetWidth = 1024;
    static constexpr double SheetHeight = 582;
    // A picture wider than the pane is brought down to this width, so no text is cut off.
    static constexpr double WidePictureWidth = 1000;

    ~PicturePanel() override;

    // Frees the pane, the sheet, the picture and the panel; safe to call twice.
    void unload() override = 0;
    bool isUnloaded() const { return _unloaded; }

    platform::display::Quad *bg() const { return _bg; }
    MyScrollPane *scrollPane() const { return _scrollPane; }
    platform::display::Image *image() const { return _image; }
    bool imageAutoAlign() const { return _imageAutoAlign; }
    double imageX() const { return _imageX; }
    double imageY() const { return _imageY; }
    double imageScale() const { return _imageScale; }

protected:
    PicturePanel(const QString &displayName, const platform::display::Texture &texture, bool autoAlign, double x,
                 double y, double scale, platform::display::DisplayObject *parent);

    // The steps of unloading, which the panels run in their own orders. Each is safe when its
    // part is already gone.
    void freePicture();
    void freeSheet();
    void unloadPane();
    void freePanel();
    // Marks the panel unloaded; false when it already was.
    bool beginUnload();

private:
    void placePicture();

    QPointer<platform::display::Quad> _bg;
    QPointer<MyScrollPane> _scrollPane;
    QPointer<platform::display::Image> _image;
    bool _imageAutoAlign;
    double _imageX;
    double _imageY;
    double _imageScale;
    bool _unloaded = false;
};

} // namespace components
