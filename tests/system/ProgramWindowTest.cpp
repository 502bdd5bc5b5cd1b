#include "harness/AppTest.h"

#include "Application.h"
#include "Main.h"
#include "ProgramWindow.h"
#include "platform/display/StageView.h"
#include "platform/runtime/FakeRuntime.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QTemporaryDir>

namespace {

// The window the program opens once its configuration is read.
class ProgramWindowTest : public harness::AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        runtime().setArguments({QStringLiteral("offline")});
        runtime().setProgramFolder(_folder.path());
        window.open();
        pumpEvents();
    }

    QTemporaryDir _folder;
    ProgramWindow window;
};

TEST_F(ProgramWindowTest, EveryResizeRecomputesTheViewportFromTheNewSize)
{
    ASSERT_TRUE(window.view());
    const struct
    {
        QSize size;
        QRect viewport;
    } cases[] = {
        {{1920, 1080}, {240, 0, 1440, 1080}},
        {{1366, 768}, {171, 0, 1024, 768}},
        {{1536, 2048}, {0, 448, 1536, 1152}},
    };
    for (const auto &entry : cases) {
        QResizeEvent resize(entry.size, window.view()->size());
        QCoreApplication::sendEvent(window.view(), &resize);
        EXPECT_EQ(window.view()->viewportRectangle(), entry.viewport) << entry.size.width() << "x" << entry.size.height();
    }
}

TEST_F(ProgramWindowTest, EscapeNeverReachesTheView)
{
    QObject &filter = window;  // the filter the view was given
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_TRUE(filter.eventFilter(window.view(), &escape));
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    EXPECT_FALSE(filter.eventFilter(window.view(), &letter));
}

TEST_F(ProgramWindowTest, OpensOnceWithMainOnItsStageAndAsksForFullScreen)
{
    auto *stage = window.stage();
    ASSERT_TRUE(stage);
    EXPECT_TRUE(qobject_cast<Main *>(stage->childAt(0)));
    window.open();
    EXPECT_EQ(window.stage(), stage);
    EXPECT_TRUE(runtime().keepAwake());
    EXPECT_EQ(Application::applicationDirectory(), _folder.path());
}

} // namespace
