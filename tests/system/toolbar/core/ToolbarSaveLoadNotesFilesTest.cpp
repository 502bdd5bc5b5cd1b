// The save dialog over the save system's own notes files.
#include "toolbar/core/ToolbarSaveLoad.h"

#include "ToolbarWindowsFixture.h"

#include "platform/controls/TextInput.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/runtime/FakeRuntime.h"
#include "toolbar/core/ToolbarConfirmation.h"
#include "toolbar/savesystem/core/SaveSystem.h"

#include <QDir>
#include <QFileInfo>

namespace {

using toolbar::core::ToolbarSaveLoad;

class ToolbarSaveLoadNotesFiles : public toolbar_windows_test::ToolbarTest
{
protected:
    void SetUp() override
    {
        ToolbarTest::SetUp();
        auto assets = std::make_shared<toolbar_windows_test::SizedAssets>();
        assets->sizes.insert(QStringLiteral("saveLoad_bg"), QSize(320, 360));
        assets->sizes.insert(QStringLiteral("saveLoad_button"), QSize(104, 42));
        startToolbar(assets);
    }
    ToolbarSaveLoad *dialog() { return facade().saveLoadWindow(); }
    QString notesFolder(const QString &name)
    {
        return runtime().documentsFolder() + QStringLiteral("/Publisher Data/Book/") + name;
    }
    // Gives no answer to the overwrite question, so it completes only for a name not saved before;
    // the first test answers the question by hand.
    void saveAs(const QString &name)
    {
        facade().showSaveLoadWindow(true);
        dialog()->nameInput()->setText(name);
        tapOn(dialog()->saveButton());
        advance(300);
        pumpEvents();
        advance(300);
    }
};

// One book goes through its whole life: the first save creates both files, the second asks before
// merging, and the deletion removes the folder. Each stage needs the files left by the one before.
TEST_F(ToolbarSaveLoadNotesFiles, SavesAsksBeforeMergingAndDeletesInTheDocumentsFolder)
{
    facade().showSaveLoadWindow(true);
    // With no book saved yet the dialog offers "new".
    EXPECT_EQ(dialog()->nameInput()->text(), QStringLiteral("new"));

    saveAs(QStringLiteral("lesson"));
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_TRUE(QFileInfo::exists(notesFolder(QStringLiteral("lesson")) + QStringLiteral("/data.xml")));
    EXPECT_TRUE(QFileInfo::exists(notesFolder(QStringLiteral("lesson")) + QStringLiteral("/images.bmd")));

    facade().showSaveLoadWindow(true);
    EXPECT_EQ(dialog()->nameInput()->text(), QStringLiteral("lesson")) << "the book last saved";
    tapOn(dialog()->saveButton());
    // Fatal, since the lines below use the window through this pointer.
    ASSERT_NE(facade().confirmWindow(), nullptr);
    EXPECT_TRUE(facade().confirmWindow()->isOverwrite());
    tapOn(facade().confirmWindow()->confirmButton());
    advance(300);
    pumpEvents();
    EXPECT_EQ(facade().confirmWindow(), nullptr);
    EXPECT_TRUE(QFileInfo::exists(notesFolder(QStringLiteral("lesson")) + QStringLiteral("/data.xml")));

    // The first argument, false, makes this the deletion question, where the overwrite question is
    // the one with isOverwrite() true.
    facade().showConfirmWindow(false, QStringLiteral("lesson"), false);
    tapOn(facade().confirmWindow()->confirmButton());
    pumpEvents();
    EXPECT_TRUE(consoleContains(QStringLiteral("NAME: lesson")));
    EXPECT_FALSE(QFileInfo::exists(notesFolder(QStringLiteral("lesson"))));
    EXPECT_TRUE(dialog()->isVisible()) << "back in the save mode";
}

TEST_F(ToolbarSaveLoadNotesFiles, ARefusedNameWritesNoFolder)
{
    // A colon is not allowed in Windows file names, so the name is refused before anything is
    // created.
    saveAs(QStringLiteral("week:1"));
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_TRUE(dialog()->message()->isVisible());
    // entryList is also empty when the Book folder itself does not exist, so the check holds in
    // either case.
    EXPECT_TRUE(QDir(runtime().documentsFolder() + QStringLiteral("/Publisher Data/Book"))
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                    .isEmpty());
}

} // namespace
