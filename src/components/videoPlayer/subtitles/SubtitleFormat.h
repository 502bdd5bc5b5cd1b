#pragma once

#include <QString>
#include <QList>

#include <utility>
#include <QVariantMap>

namespace platform::display {
class TextField;
}

namespace components::videoPlayer::subtitles {

// The caption style of a video: the text format of the caption field and the glow around it.
// Read from the `subtitles` element of a video description; every value has a default.
class SubtitleFormat
{
public:
    explicit SubtitleFormat(QString font = QStringLiteral("VideoPlayerSubsFont"), double size = 34,
                            quint32 color = 0xFFFFFF, bool bold = false, QString align = QStringLiteral("center"),
                            quint32 shadowColor = 0x000000, double shadowAlpha = 1, double shadowBlurX = 4,
                            double shadowBlurY = 4, double shadowStrength = 30);

    // The attributes of a `subtitles` element as the description reader converts them; each of
    // the ten style attributes that is present sets its value, the others keep their defaults. A
    // number outside what a caption can show (a size of 1 to 256 points, an alpha of 0 to 1, a
    // blur or strength of 0 to 255) keeps its default too, and is added to `faults` when given.
    // A value that was not taken: what it is ("size \"900\"") and why ("is outside 1 to 256; 34 is used instead").
    using Fault = std::pair<QString, QString>;
    static SubtitleFormat object2SubtitleFormat(const QVariantMap &attributes, QList<Fault> *faults = nullptr);

    // Gives a caption field of the display list the font, size, colour and weight, and one glow in
    // the shadow colour, as strong as the shadow strength less 20, with a blur of 1.
    void applyToGpuTextField(platform::display::TextField &field) const;

    // The one `style` element of a timed-text document. Its weight is always "normal".
    QString toStyleXMLString() const;

    const QString &font() const { return _font; }
    double size() const { return _size; }
    quint32 color() const { return _color; }
    bool bold() const { return _bold; }
    const QString &align() const { return _align; }
    quint32 shadowColor() const { return _shadowColor; }
    double shadowAlpha() const { return _shadowAlpha; }
    double shadowBlurX() const { return _shadowBlurX; }
    double shadowBlurY() const { return _shadowBlurY; }
    double shadowStrength() const { return _shadowStrength; }

    bool operator==(const SubtitleFormat &other) const = default;

private:
    QString _font;
    double _size;
    quint32 _color;
    bool _bold;
    QString _align;
    quint32 _shadowColor;
    double _shadowAlpha;
    double _shadowBlurX;
    double _shadowBlurY;
    double _shadowStrength;
};

} // namespace components::videoPlayer::subtitles
