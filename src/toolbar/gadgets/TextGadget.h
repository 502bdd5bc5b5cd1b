#pragma once

#include "toolbar/gadgets/ABaseGadget.h"

namespace platform::controls {
class TextInput;
}

namespace toolbar::gadgets {

// A text box on the page: a multi-line input in the toolbar font with a text colour, a
// background colour (or none), bold, italic and a size that the font bar changes.
class TextGadget : public ABaseGadget
{
    Q_OBJECT
public:
    static constexpr double START_FONT_SIZE = 35;
    static constexpr double MAX_FONT_SIZE = 205;
    static constexpr double MIN_FONT_SIZE = 25;
    static constexpr double FONT_SIZE_STEP = 10;

    explicit TextGadget(const QRectF &rectangle);

    platform::controls::TextInput *textInput() const { return _textInput; }
    // The id of the background colour.
    QString backgroundColor;
    quint32 backgroundValue() const { return _backgroundColor; }
    bool isBackgroundTransparent() const { return _backgroundTransparent; }

    void setFontColour(const QString &id);
    void setFontBackgroundColour(const QString &id);
    void setFontWeight(const QString &id);

    void update(const QRectF &rectangle) override;
    void selectGadget(bool selected) override;

protected:
    // Showing or hiding the box, its header's delete button included, drops the on-screen
    // keyboard's target, so that no key types into a box the pupil cannot see.
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void redrawBackground(bool withOutline);
    void onTextChanged(platform::display::Event &event);

    platform::controls::TextInput *_textInput;
    platform::display::VectorShape *_background;
    platform::display::VectorShape *_selectedBorder;
    quint32 _backgroundColor = 0;
    bool _backgroundTransparent = false;
    bool _replacing = false;
};

} // namespace toolbar::gadgets
