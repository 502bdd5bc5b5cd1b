#pragma once

#include <QString>

namespace toolbar::utilities {

// Whether a viewport is served by standard- or high-definition textures, and the scales that
// follow. The toolbar's start-up parameters carry two of them; nothing reads them yet.
class TexturesQuality
{
public:
    static inline const QString SD = QStringLiteral("SD");
    static inline const QString HD = QStringLiteral("HD");

    TexturesQuality(double stageDimension, double viewportDimension, double largestStandardScale,
                    double standardDimension, double highDimension);

    const QString &textureQuality() const { return _textureQuality; }
    double textureScale() const { return _textureScale; }
    double viewportScale() const { return _viewportScale; }
    double sd2hdScale() const { return _sd2hdScale; }

private:
    QString _textureQuality;
    double _textureScale;
    double _viewportScale;
    double _sd2hdScale;
};

} // namespace toolbar::utilities
