#pragma once

#include "toolbar/gadgets/keyboard/VirtualKeyboardSliderParams.h"
#include "toolbar/params/DisplayObjectParams.h"
#include "toolbar/params/TextFormatParams.h"
#include "toolbar/params/TextParams.h"

#include <QDomElement>
#include <QRectF>
#include <QString>

namespace toolbar::gadgets::keyboard {

// The on-screen keyboard's settings, read from its parameters document: its size, the preview
// line, the two sliders, the spacing and alignment of the keys, the nine-slice grids, the three
// label formats and the layout it starts with. Every field comes from the document.
class VirtualKeyboardParams : public params::DisplayObjectParams
{
public:
    // The root element `params`, one child element per setting, single values in `value`.
    explicit VirtualKeyboardParams(const QDomElement &xml);

    // "x,y,width,height"; any other number of parts gives the empty rectangle.
    static QRectF rectangleFrom(const QString &value);

    const VirtualKeyboardSliderParams &alpha() const { return _alpha; }
    const VirtualKeyboardSliderParams &scale() const { return _scale; }
    double buttonsPadding() const { return _buttonsPadding; }
    double buttonsHorGap() const { return _buttonsHorGap; }
    double buttonsVerGap() const { return _buttonsVerGap; }
    const QString &verLayoutHorAlign() const { return _verLayoutHorAlign; }
    const QString &verLayoutVerAlign() const { return _verLayoutVerAlign; }
    const QString &horLayoutHorAlign() const { return _horLayoutHorAlign; }
    const QString &horLayoutVerAlign() const { return _horLayoutVerAlign; }
    const QRectF &backgroundRectangle() const { return _backgroundRectangle; }
    const QRectF &keysRectangle() const { return _keysRectangle; }
    const QString &defaultLayout() const { return _defaultLayout; }
    const params::TextFormatParams &defaultTextFormatParams() const { return _defaultTextFormatParams; }
    const params::TextFormatParams &pressedTextFormat() const { return _pressedTextFormat; }
    const params::TextFormatParams &secondStateTextFormatParams() const { return _secondStateTextFormatParams; }
    const params::TextParams &previewText() const { return _previewText; }
    // A copy of the preview line's description, to make the line from.
    params::TextParams previewTextCopy() const { return _previewText; }
    bool addPreviewText() const { return _addPreviewText; }

private:
    VirtualKeyboardSliderParams _alpha;
    VirtualKeyboardSliderParams _scale;
    double _buttonsPadding;
    double _buttonsHorGap;
    double _buttonsVerGap;
    QString _verLayoutHorAlign;
    QString _verLayoutVerAlign;
    QString _horLayoutHorAlign;
    QString _horLayoutVerAlign;
    QRectF _backgroundRectangle;
    QRectF _keysRectangle;
    QString _defaultLayout;
    params::TextFormatParams _defaultTextFormatParams;
    params::TextFormatParams _pressedTextFormat;
    params::TextFormatParams _secondStateTextFormatParams;
    params::TextParams _previewText;
    bool _addPreviewText;
};

} // namespace toolbar::gadgets::keyboard
