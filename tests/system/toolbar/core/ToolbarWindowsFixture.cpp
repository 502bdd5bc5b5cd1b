/*
 * Supplies the assets and the started toolbar that the window and tooltip tests build on. The
 * assets draw a cursor atlas in memory and pass requests for other names on to the built-in
 * provider. startToolbar puts a host sprite with its named layers on the stage and then starts the
 * facade on it, so it has to run before a test uses the host or the toolbar.
 */
#include "ToolbarWindowsFixture.h"

#include "toolbar/params/ToolbarParams.h"

#include <QDomDocument>

namespace toolbar_windows_test {

// The position in this list fixes a cursor's place in the atlas: the picture and its description
// both use 32 * index, so both must take the names from here.
QStringList SizedAssets::cursorNames()
{
    return {"cursor_pencil", "cursor_marker", "cursor_marker2", "cursor_eraser", "cursor_zoom",
            "cursor_zoomPan", "cursor_hide",   "cursor_show",    "cursor_text",   "cursor_url"};
}

std::optional<QImage> SizedAssets::getBitmap(const QString &name)
{
    if (name != QLatin1String("cursors_atlas_bmp"))
        return _builtIn.getBitmap(name);
    const QStringList names = cursorNames();
    // Ten names give a strip 320 wide and 32 high.
    QImage picture(32 * static_cast<int>(names.size()), 32, QImage::Format_ARGB32);
    // Each cell gets one full colour, so cursors can be told apart by a single pixel. The hue
    // grows by 30 a name and ends at 270; QColor takes hues only up to 359, which leaves room for
    // twelve names.
    for (int index = 0; index < names.size(); ++index)
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                picture.setPixelColor(32 * index + x, y, QColor::fromHsv(index * 30, 255, 255));
    return picture;
}

std::optional<platform::display::TextureAtlas> SizedAssets::getTextureAtlas(const QString &name)
{
    if (name != QLatin1String("cursors_atlas"))
        return _builtIn.getTextureAtlas(name);
    QString description = QStringLiteral(R"(<TextureAtlas imagePath="cursors_atlas.png">)");
    const QStringList names = cursorNames();
    for (int index = 0; index < names.size(); ++index)
        description += QStringLiteral(R"(<SubTexture name="%1" x="%2" y="0" width="32" height="32"/>)")
                           .arg(names.at(index))
                           .arg(32 * index);
    description += QStringLiteral("</TextureAtlas>");
    QDomDocument document;
    document.setContent(description);
    // The dereference holds because getBitmap always returns a picture for this name.
    return platform::display::TextureAtlas::fromXml(platform::display::Texture::fromImage(*getBitmap(QStringLiteral("cursors_atlas_bmp"))), document);
}

// The layers are named and attached before init, which receives the host that carries them.
void ToolbarTest::startToolbar(std::shared_ptr<SizedAssets> assets)
{
    _host = new platform::display::Sprite();
    stage().addChild(_host);
    for (const char *name : {"mainContainer", "videoSprite", "naviBarSprite", "OnTopSprite"}) {
        auto *layer = new platform::display::Sprite();
        layer->setName(QString::fromLatin1(name));
        _host->addChild(layer);
    }
    // The assets are moved into the parameters, so the local pointer is empty after this call.
    facade().init(toolbar::params::ToolbarParams(
        QStringLiteral("Book"), QStringLiteral("Publisher"), _host, 1024, 768, 70, 582, 1, std::move(assets),
        {QStringLiteral("ToolbarFont"), QStringLiteral("ToolbarFontBold")}, QStringLiteral("ToolbarFont"),
        QStringLiteral("en"), true, true));
    // A failure here ends only this function, not the test or SetUp that called it.
    ASSERT_TRUE(facade().isBuilt());
}

// Taps the middle of the object's bounds, so it hits only if nothing lies over that point. The
// null check must come first, as the next line dereferences the pointer.
void ToolbarTest::tapOn(const platform::display::DisplayObject *object, int tapCount)
{
    ASSERT_NE(object, nullptr);
    const QPointF centre = object->bounds(nullptr).center();
    tap(centre.x(), centre.y(), tapCount);
}

} // namespace toolbar_windows_test
