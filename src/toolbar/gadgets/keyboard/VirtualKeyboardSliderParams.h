#pragma once

#include "toolbar/params/DisplayObjectParams.h"

#include <QDomElement>
#include <QString>

namespace toolbar::gadgets::keyboard {

// Place, range, step and drag behaviour of one of the keyboard's two sliders.
class VirtualKeyboardSliderParams : public params::DisplayObjectParams
{
public:
    VirtualKeyboardSliderParams(double x, double y, double width = 200, double height = 20, double initValue = 80,
                                double minValue = 0, double maxValue = 100, double thumbWidth = 15,
                                double thumbHeight = 15, double step = 1, bool liveDrag = false,
                                const QString &name = {}, double rotation = 0);
    // Every value from the element (`value` gives the initial value): an absent number is
    // not-a-number, not the default.
    static VirtualKeyboardSliderParams fromXML(const QDomElement &xml);

    double initValue() const { return _initValue; }
    double minValue() const { return _minValue; }
    double maxValue() const { return _maxValue; }
    double thumbWidth() const { return _thumbWidth; }
    double thumbHeight() const { return _thumbHeight; }
    double step() const { return _step; }
    bool liveDrag() const { return _liveDrag; }

private:
    double _initValue;
    double _minValue;
    double _maxValue;
    double _thumbWidth;
    double _thumbHeight;
    double _step;
    bool _liveDrag;
};

} // namespace toolbar::gadgets::keyboard
