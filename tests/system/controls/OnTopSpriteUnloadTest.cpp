/*
 * Makes one held panel throw during unloading and checks that the overlay layer still finishes the
 * job. The broken panel is added ahead of a healthy one, and both must be dealt with by a single
 * call to the layer's unload. The error has to end as one console line and must not reach the
 * caller.
 */
#include "controls/OnTopSprite.h"

#include "components/GrammarReference.h"
#include "components/ShowText.h"
#include "harness/AppTest.h"
#include "platform/display/Texture.h"

#include <QImage>
#include <QPointer>

#include <stdexcept>

namespace {

using controls::OnTopSprite;

platform::display::Texture picture()
{
    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::darkBlue);
    return platform::display::Texture::fromImage(image);
}

// A text panel whose own unload breaks before it has freed anything.
class BrokenPanel : public components::ShowText
{
public:
    BrokenPanel() : ShowText(picture()) {}
    void unload() override { throw std::runtime_error("the panel breaks"); }
};

class OnTopSpriteUnloadTest : public harness::AppTest
{
};

TEST_F(OnTopSpriteUnloadTest, AHeldItemThatFailsLeavesTheOthersAndTheLayerToBeFreed)
{
    auto *layer = new OnTopSprite();
    stage().addChild(layer);
    auto *grammar = new components::GrammarReference(picture());
    // The broken panel is freed before the grammar panel, so an exception that ended the whole
    // unload would leave the grammar panel behind.
    layer->addShowText(new BrokenPanel());
    layer->addGrammarRef(grammar);
    const QPointer<OnTopSprite> layerGuard(layer);
    const QPointer<components::GrammarReference> grammarGuard(grammar);

    layer->unload();

    EXPECT_EQ(consoleLines().count(QStringLiteral("controls.OnTopSprite, unload error.")), 1);
    EXPECT_TRUE(grammar->isUnloaded()) << "the grammar panel after the broken one is still freed";
    // An index of -1 means the layer is no longer a child of the stage, in spite of the failure.
    EXPECT_EQ(stage().childIndex(layer), -1);
    pumpEvents();
    EXPECT_FALSE(layerGuard);
    EXPECT_FALSE(grammarGuard);
}

} // namespace
