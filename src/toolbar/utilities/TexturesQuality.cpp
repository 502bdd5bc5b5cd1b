/*
 * Picks the texture set once, at construction, from the ratio of viewport to stage, and logs the
 * choice.
 */
#include "toolbar/utilities/TexturesQuality.h"

#include "platform/console/Console.h"

namespace toolbar::utilities {

TexturesQuality::TexturesQuality(double stageDimension, double viewportDimension, double largestStandardScale,
                                 double standardDimension, double highDimension)
    : _viewportScale(viewportDimension / stageDimension), _sd2hdScale(standardDimension / highDimension)
{
    // The limit itself still counts as standard: viewport 1200 on stage 800 gives 1.5, which is SD
    // when largestStandardScale is 1.5.
    const bool standard = _viewportScale <= largestStandardScale;
    _textureQuality = standard ? SD : HD;
    // With dimensions 1024 and 2048 HD gives 2.
    _textureScale = standard ? 1.0 : highDimension / standardDimension;
    platform::console::Console::line(QStringLiteral("TexturesQuality, quality: ") + _textureQuality
                                     + QStringLiteral(", textureScale: ") + QString::number(_textureScale)
                                     + QStringLiteral(", viewportScale: ") + QString::number(_viewportScale));
}

} // namespace toolbar::utilities
