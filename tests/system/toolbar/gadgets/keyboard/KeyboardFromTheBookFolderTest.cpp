#include "harness/AppTest.h"
#include "toolbar/core/QueuedToolbarAssets.h"
#include "toolbar/gadgets/keyboard/VirtualKeyboard.h"

#include "platform/assets/AssetQueue.h"

#include <QDir>

namespace {

using toolbar::gadgets::keyboard::VirtualKeyboard;

class KeyboardFromTheBookFolder : public harness::AppTest
{
};

// The demo book's toolbar folder, loaded by an asset queue, gives the keyboard the same documents
// and pictures as the program's own set: no fallback, every layout with its flag.
TEST_F(KeyboardFromTheBookFolder, BuildsTheSameKeyboardAsTheBuiltInSet)
{
    auto queue = std::make_unique<platform::assets::AssetQueue>();
    queue->enqueueFolder(QDir(QStringLiteral(EBOOK_PROGRAM_DIR)).filePath(QStringLiteral("assets/toolbar")));
    bool loaded = false;
    queue->load(nullptr, [&loaded](double ratio) { loaded = loaded || ratio >= 1.0; });
    ASSERT_TRUE(waitUntil([&loaded] { return loaded; }));
    toolbar::core::QueuedToolbarAssets assets(std::move(queue));

    VirtualKeyboard keyboard(&assets);
    EXPECT_FALSE(consoleContains(QStringLiteral("VirtualKeyboard,"))) << consoleLines().join('\n').toStdString();
    EXPECT_EQ(keyboard.layoutIDs(), (QStringList{"en-us", "en-uk"}));
    EXPECT_EQ(keyboard.currentLayout()->id(), "en-uk");
    for (const QString &id : keyboard.layoutIDs())
        EXPECT_FALSE(assets.getTexture(QStringLiteral("keyboard_flag_") + id).isNull()) << id.toStdString();
}

} // namespace
