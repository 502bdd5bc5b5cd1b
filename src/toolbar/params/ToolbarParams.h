#pragma once

#include "toolbar/utilities/TexturesQuality.h"

#include "platform/assets/AssetSet.h"
#include "platform/display/Sprite.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <variant>

class ToolbarAssetsBase;

namespace toolbar::params {

// Where the toolbar's assets come from: an asset provider (the built-in set), or what an asset
// queue loads: a folder or file under the program folder, a list of paths, or a set of files.
using ToolbarAssetSource =
    std::variant<std::shared_ptr<ToolbarAssetsBase>, QString, QStringList, platform::assets::AssetSet>;

// The toolbar's start-up parameters, fixed at construction.
class ToolbarParams
{
public:
    ToolbarParams(QString bookTitle, QString companyTitle, platform::display::Sprite *main, int appWidth,
                  int appHeight, int canvasYoffest, int canvasLength, int pageAboveChildIndex,
                  ToolbarAssetSource assets, QStringList fonts = {},
                  QString fontName = QStringLiteral("ToolbarFont"), QString language = QStringLiteral("en"),
                  bool visible = true, bool aLetterReplacement = false,
                  std::optional<utilities::TexturesQuality> toolbarButtonsQuality = std::nullopt,
                  std::optional<utilities::TexturesQuality> toolbarQuality = std::nullopt);

    // The names of the saved-notes folder and of its parent.
    const QString &bookTitle() const { return _bookTitle; }
    const QString &companyTitle() const { return _companyTitle; }
    // The host of every toolbar layer.
    platform::display::Sprite *main() const { return _main.data(); }
    int appWidth() const { return _appWidth; }
    int appHeight() const { return _appHeight; }
    // Top and height of the screen's drawing canvas.
    int canvasYoffest() const { return _canvasYoffest; }
    int canvasLength() const { return _canvasLength; }
    // Where the page layer goes among the host's children; -1 puts it on top.
    int pageAboveChildIndex() const { return _pageAboveChildIndex; }
    const ToolbarAssetSource &assets() const { return _assets; }
    // The embedded fonts (program font names) that the toolbar's texts use.
    const QStringList &fonts() const { return _fonts; }
    const QString &fontName() const { return _fontName; }
    const QString &language() const { return _language; }
    bool visible() const { return _visible; }
    // Makes the text boxes type "α" for each "a".
    bool aLetterReplacement() const { return _aLetterReplacement; }
    const std::optional<utilities::TexturesQuality> &toolbarButtonsQuality() const { return _toolbarButtonsQuality; }
    const std::optional<utilities::TexturesQuality> &toolbarQuality() const { return _toolbarQuality; }

private:
    QString _bookTitle;
    QString _companyTitle;
    QPointer<platform::display::Sprite> _main;
    int _appWidth;
    int _appHeight;
    int _canvasYoffest;
    int _canvasLength;
    int _pageAboveChildIndex;
    ToolbarAssetSource _assets;
    QStringList _fonts;
    QString _fontName;
    QString _language;
    bool _visible;
    bool _aLetterReplacement;
    std::optional<utilities::TexturesQuality> _toolbarButtonsQuality;
    std::optional<utilities::TexturesQuality> _toolbarQuality;
};

} // namespace toolbar::params
