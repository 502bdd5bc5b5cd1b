#pragma once

#include "ToolbarAssets.h"
#include "ToolbarAssetsBase.h"
#include "harness/AppTest.h"
#include "toolbar/core/ToolbarMain.h"

#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QStringList>

#include <memory>

namespace toolbar_windows_test {

// Pictures of known sizes for every name a test asks for, and the program's own languages file.
class SizedAssets : public ToolbarAssetsBase
{
public:
    // Names without a size of their own are 40 by 40.
    QHash<QString, QSize> sizes;

    platform::display::Texture getTexture(const QString &name) override
    {
        const QSize size = sizes.value(name, QSize(40, 40));
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(QColor(0x33, 0x66, 0x99));
        return platform::display::Texture::fromImage(picture);
    }
    std::optional<QDomDocument> getXml(const QString &name) override { return _builtIn.getXml(name); }
    // The tools' cursors side by side, 32 by 32 each, told apart by their colour.
    std::optional<platform::display::TextureAtlas> getTextureAtlas(const QString &name) override;
    std::optional<QImage> getBitmap(const QString &name) override;
    static QStringList cursorNames();

private:
    ToolbarAssets _builtIn;
};

// The toolbar started on a host laid out as the root display is, with the given pictures.
class ToolbarTest : public harness::AppTest
{
protected:
    void startToolbar(std::shared_ptr<SizedAssets> assets = std::make_shared<SizedAssets>());

    toolbar::core::ToolbarMain &facade() { return toolbar::core::ToolbarMain::instance(); }
    platform::display::Sprite *host() const { return _host; }
    // A tap in the middle of an object.
    void tapOn(const platform::display::DisplayObject *object, int tapCount = 1);

private:
    platform::display::Sprite *_host = nullptr;
};

} // namespace toolbar_windows_test
