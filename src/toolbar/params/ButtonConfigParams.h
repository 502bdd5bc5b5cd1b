#pragma once

#include <QDomElement>
#include <QString>

namespace toolbar::core {
class ButtonConfig;
}

namespace toolbar::params {

// What the languages file says of one button (one `toolTip` element): its place on the bar,
// whether it shows, its tooltip's caption and look, and the glow colour and pivot words that
// stay with this record.
class ButtonConfigParams
{
public:
    static constexpr quint32 DefaultGlowColor = 0x0000FF;

    ButtonConfigParams(const QString &name, double x = 0, bool visible = true, const QString &toolTip = {},
                       const QString &fontName = QStringLiteral("ToolbarFont"), double fontSize = 16,
                       double scaleX = 1, double scaleY = 1, const QString &glowColor = QStringLiteral("0x0000FF"),
                       const QString &align = {});

    // Every attribute is read: an absent `x` is not-a-number, an absent `visible` false, an
    // absent `glowColor` blue; never the constructor's defaults.
    static ButtonConfigParams fromXML(const QDomElement &element);

    // The button record of the configuration table; the font size cut to a whole number.
    core::ButtonConfig toButtonConfig() const;

    // A colour text read as a whole number, decimal or after "0x"; blue for the empty text or
    // one that gives no number.
    static quint32 glowColorOf(const QString &text);

    const QString &name() const { return _name; }
    double x() const { return _x; }
    bool visible() const { return _visible; }
    const QString &toolTip() const { return _toolTip; }
    const QString &fontName() const { return _fontName; }
    double fontSize() const { return _fontSize; }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    quint32 glowColor() const { return _glowColor; }
    const QString &align() const { return _align; }

    // "name:Mouse, x:64, visible:true, toolTip:Mouse, fontName:…, glowColor:255, align:center_center"
    QString toString() const;

private:
    QString _name;
    double _x;
    bool _visible;
    QString _toolTip;
    QString _fontName;
    double _fontSize;
    double _scaleX;
    double _scaleY;
    quint32 _glowColor;
    QString _align;
};

} // namespace toolbar::params
