/*
 * Takes in the toolbar's start-up values and keeps them unchanged; nothing is checked here, so a
 * negative size or an empty title reaches the readers as given.
 */
#include "toolbar/params/ToolbarParams.h"

#include "ToolbarAssetsBase.h"

#include "platform/display/Sprite.h"

namespace toolbar::params {

// Strings, lists and assets arrive by value and are moved on, so temporaries are not copied again.
// The host sprite is held without ownership through a QPointer: main() turns null once that sprite
// is destroyed.
ToolbarParams::ToolbarParams(QString bookTitle, QString companyTitle, platform::display::Sprite *main, int appWidth,
                             int appHeight, int canvasYoffest, int canvasLength, int pageAboveChildIndex,
                             ToolbarAssetSource assets, QStringList fonts, QString fontName, QString language,
                             bool visible, bool aLetterReplacement,
                             std::optional<utilities::TexturesQuality> toolbarButtonsQuality,
                             std::optional<utilities::TexturesQuality> toolbarQuality)
    : _bookTitle(std::move(bookTitle)), _companyTitle(std::move(companyTitle)), _main(main), _appWidth(appWidth),
      _appHeight(appHeight), _canvasYoffest(canvasYoffest), _canvasLength(canvasLength),
      _pageAboveChildIndex(pageAboveChildIndex), _assets(std::move(assets)), _fonts(std::move(fonts)),
      _fontName(std::move(fontName)), _language(std::move(language)), _visible(visible),
      _aLetterReplacement(aLetterReplacement), _toolbarButtonsQuality(std::move(toolbarButtonsQuality)),
      _toolbarQuality(std::move(toolbarQuality))
{
}

} // namespace toolbar::params
