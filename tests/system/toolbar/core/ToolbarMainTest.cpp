#include "toolbar/core/ToolbarMain.h"

#include "ToolbarAssets.h"
#include "harness/AppTest.h"
#include "toolbar/savesystem/core/SaveSystem.h"

namespace {

using platform::display::Sprite;
using toolbar::core::ToolbarMain;
using toolbar::params::ToolbarParams;

// A host laid out as the root display is when the toolbar starts.
class ToolbarMainTest : public harness::AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        _host = new Sprite();
        stage().addChild(_host);
        for (const char *name : {"mainContainer", "videoSprite", "naviBarSprite", "OnTopSprite"}) {
            auto *layer = new Sprite();
            layer->setName(QString::fromLatin1(name));
            _host->addChild(layer);
        }
    }

    ToolbarParams paramsWithIndex(int pageAboveChildIndex) const
    {
        return ToolbarParams(QStringLiteral("Book"), QStringLiteral("Publisher"), _host, 1024, 768, 70, 582,
                             pageAboveChildIndex, std::make_shared<ToolbarAssets>(),
                             {QStringLiteral("ToolbarFont"), QStringLiteral("ToolbarFontBold")},
                             QStringLiteral("ToolbarFont"), QStringLiteral("en"), false, true);
    }

    QStringList hostChildNames() const
    {
        QStringList names;
        for (const auto *child : _host->children())
            names.append(child->name());
        return names;
    }

    Sprite *_host = nullptr;
};

const QStringList kUpperLayers{QStringLiteral("ToolBar Blocking Layer"), QStringLiteral("Toolbar"),
                               QStringLiteral("ToolbarAnnotation"),      QStringLiteral("ToolbarSaveLoad"),
                               QStringLiteral("ToolbarRestore"),         QStringLiteral("TimerGadget"),
                               QStringLiteral("ScoreBoardGadget"),       QStringLiteral("VirtualKeyboardGadget")};

TEST_F(ToolbarMainTest, InsertsThePageLayerAtTheIndexAndTheOtherLayersOnTop)
{
    ToolbarMain &toolbar = ToolbarMain::instance();
    toolbar.init(paramsWithIndex(1));

    EXPECT_EQ(hostChildNames(), QStringList({QStringLiteral("mainContainer"), QStringLiteral("ToolBar Page"),
                                             QStringLiteral("videoSprite"), QStringLiteral("naviBarSprite"),
                                             QStringLiteral("OnTopSprite")})
                                    + kUpperLayers);
    EXPECT_EQ(toolbar.pageContainer(), _host->childAt(1));
    for (Sprite *layer : toolbar.upperLayers())
        EXPECT_FALSE(layer->isVisible()) << layer->name().toStdString();
    EXPECT_TRUE(toolbar::savesystem::core::SaveSystem::isRunning());
    ASSERT_NE(ToolbarMain::toolbarParams(), nullptr);
    EXPECT_TRUE(ToolbarMain::toolbarParams()->aLetterReplacement());

    toolbar.show();
    EXPECT_TRUE(toolbar.toolbar()->isVisible());

    toolbar.init(paramsWithIndex(1));
    EXPECT_EQ(_host->numChildren(), 5 + kUpperLayers.size()) << "a second start changes nothing";
}

TEST_F(ToolbarMainTest, IndexMinusOnePutsThePageLayerOnTopOfTheHostAsItIs)
{
    ToolbarMain::instance().init(paramsWithIndex(-1));
    EXPECT_EQ(hostChildNames().mid(4), QStringList{QStringLiteral("ToolBar Page")} + kUpperLayers);
}

TEST_F(ToolbarMainTest, ShowBeforeInitDoesNothing)
{
    ToolbarMain::instance().show();
    EXPECT_FALSE(ToolbarMain::instance().isBuilt());
    EXPECT_EQ(_host->numChildren(), 4);
}

} // namespace
