#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"

#include <QPointer>
#include <QRectF>
#include <QString>

namespace iwb::updater::gui {

// What the update dialog is built with: where it goes, the area it centres in, the atlas of its
// pictures ("header", "window", "exit", "button_enabled", "button_disabled") and its font.
class UpdaterGuiParams
{
public:
    UpdaterGuiParams(platform::display::Sprite *container, const QRectF &viewport,
                     platform::display::TextureAtlas atlas, QString fontName = QStringLiteral("Verdana"),
                     QString font = {});

    platform::display::Sprite *container() const { return _container.data(); }
    const QRectF &viewport() const { return _viewport; }
    const platform::display::TextureAtlas &atlas() const { return _atlas; }
    const QString &fontName() const { return _fontName; }
    // A font to register before the dialog draws; empty for none.
    const QString &font() const { return _font; }

private:
    QPointer<platform::display::Sprite> _container;
    QRectF _viewport;
    platform::display::TextureAtlas _atlas;
    QString _fontName;
    QString _font;
};

} // namespace iwb::updater::gui
