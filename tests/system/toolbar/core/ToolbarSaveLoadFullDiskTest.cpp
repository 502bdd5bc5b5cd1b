// Saving notes through the dialog onto a small real file system that is full.
#include "toolbar/core/ToolbarSaveLoad.h"

#include "ToolbarWindowsFixture.h"
#include "../savesystem/support/NotesTestSupport.h"

#include "harness/PrivateTmpfs.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/runtime/FakeRuntime.h"
#include "toolbar/core/ToolbarConfirmation.h"
#include "toolbar/savesystem/core/SaveFile.h"
#include "toolbar/savesystem/core/SaveSystem.h"

#include <QDir>
#include <QFileInfo>

namespace {

using namespace notes_support;
using toolbar::core::ToolbarSaveLoad;
using toolbar::savesystem::core::SaveFile;
using toolbar::savesystem::core::SaveSystem;

// drawStrokes and the final check use the same key, so both look at the same page of the book.
const QString kScreen = QStringLiteral("0|1|8|unit|26|1|6");

enum class Target { FirstSaveOfAName, SaveOverTheBook };

struct FullDiskCase
{
    Target target;
    // Added in memory by drawStrokes after the disk is filled; a larger count makes a larger file
    // to write.
    int strokes;  // drawn since the book was saved: from a few hundred bytes to about a megabyte
};

class ToolbarSaveLoadFullDiskTest : public toolbar_windows_test::ToolbarTest,
                                    public ::testing::WithParamInterface<FullDiskCase>
{
protected:
    ToolbarSaveLoad *dialog() { return facade().saveLoadWindow(); }
    QString notesFolder(const QString &name)
    {
        return runtime().documentsFolder() + QStringLiteral("/Publisher Data/Book/") + name;
    }
    static SaveSystem &system() { return SaveSystem::instance(); }
    // The page is made on the first call and reused afterwards. Strokes are named by serial, so
    // drawStrokes(0, 1) adds g-0 and drawStrokes(1, 12) adds g-1 to g-12; the ranges must not
    // overlap if names are to stay unique.
    void drawStrokes(int from, int count)
    {
        PagePointer screen = system().currentBook()->getPage(kScreen);
        if (!screen) {
            screen = page(kScreen, {});
            system().currentBook()->addPage(screen);
        }
        for (int serial = from; serial < from + count; ++serial) {
            auto record = strokeRecord(3);
            for (int point = 0; point < 100; ++point)
                record->lines.append(QPointF(point, serial));
            screen->addPageElement(std::make_shared<data::core::GraphicElement>(
                record, QStringLiteral("g-%1").arg(serial), QStringLiteral("normal")));
        }
    }
    // Works for new and known names alike: a known one brings up the question, which is answered
    // with yes. Clock and events are then run twice, so that work queued by the first round is
    // carried out in the second.
    void saveAs(const QString &name)
    {
        facade().showSaveLoadWindow(true);
        dialog()->nameInput()->setText(name);
        tapOn(dialog()->saveButton());
        if (facade().confirmWindow())
            tapOn(facade().confirmWindow()->confirmButton());
        advance(SaveFile::MERGE_DELAY);
        pumpEvents();
        advance(SaveFile::MERGE_DELAY);
        pumpEvents();
    }
    void load(const QString &name)
    {
        facade().showSaveLoadWindow(false);
        dialog()->nameInput()->setText(name);
        tapOn(dialog()->loadButton());
        pumpEvents();
        // The load needs the polling delay to pass after the tap, so the page is looked at only
        // afterwards.
        advance(SaveSystem::POLLING_DELAY);
    }
};

TEST_P(ToolbarSaveLoadFullDiskTest, TheTeacherIsToldAndTheSavedBookLoadsAsBefore)
{
    // Outside the private file system the body only hands over to runInside() and returns;
    // everything below runs where inside() is true.
    if (!private_tmpfs::inside()) {
        private_tmpfs::runInside();
        return;
    }
    // The documents folder is a small disk of its own, before the save folder is made on it.
    ASSERT_TRUE(private_tmpfs::mount(runtime().documentsFolder(), 2 * 1024 * 1024, 256));
    auto assets = std::make_shared<toolbar_windows_test::SizedAssets>();
    assets->sizes.insert(QStringLiteral("saveLoad_bg"), QSize(320, 360));
    assets->sizes.insert(QStringLiteral("saveLoad_bg_confirm"), QSize(445, 190));
    assets->sizes.insert(QStringLiteral("saveLoad_button"), QSize(104, 42));
    startToolbar(assets);

    drawStrokes(0, 1);
    saveAs(QStringLiteral("lesson"));
    ASSERT_FALSE(dialog()->isVisible()) << "the first save went through";
    // The bytes of the good save are kept, to be compared with the files after the failed one.
    const QByteArray data = fileBytes(notesFolder(QStringLiteral("lesson")) + QStringLiteral("/data.xml"));
    const QByteArray images = fileBytes(notesFolder(QStringLiteral("lesson")) + QStringLiteral("/images.bmd"));
    ASSERT_FALSE(data.isEmpty());

    // Filled only now, so that the first save succeeds and the second is the one that meets the
    // full disk.
    private_tmpfs::fill(runtime().documentsFolder());
    drawStrokes(1, GetParam().strokes);
    // "week 2" has not been saved before, so that case has to create a folder; "lesson" already
    // has files that must survive.
    const QString name = GetParam().target == Target::SaveOverTheBook ? QStringLiteral("lesson") : QStringLiteral("week 2");
    saveAs(name);

    ASSERT_TRUE(dialog()->isVisible()) << "the dialog does not close as if the save went well";
    EXPECT_TRUE(dialog()->isSaveMode());
    EXPECT_TRUE(dialog()->message()->isVisible());
    EXPECT_EQ(dialog()->message()->text(), QStringLiteral("\"%1\" was not saved: the disk may be full.").arg(name));
    EXPECT_TRUE(consoleContains(QStringLiteral("SaveFile, could not write ")));
    // A failed save must leave the earlier files byte for byte as they were, not cut short or half
    // replaced.
    EXPECT_EQ(fileBytes(notesFolder(QStringLiteral("lesson")) + QStringLiteral("/data.xml")), data);
    EXPECT_EQ(fileBytes(notesFolder(QStringLiteral("lesson")) + QStringLiteral("/images.bmd")), images);
    // Hidden files are listed as well, so a leftover with a leading dot would show up too.
    EXPECT_EQ(QDir(notesFolder(QStringLiteral("lesson"))).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("data.xml"), QStringLiteral("images.bmd")}))
        << "no temporary file is left";
    EXPECT_FALSE(QFileInfo::exists(notesFolder(QStringLiteral("week 2")))) << "a failed first save leaves no folder";

    tapOn(dialog()->cancelButton());
    load(QStringLiteral("lesson"));
    EXPECT_FALSE(dialog()->isVisible());
    // Only g-0 was in the book when it was saved. The later strokes lived in memory, and loading
    // replaces them with what the disk holds.
    EXPECT_EQ(guidsOf(system().currentBook()->getPage(kScreen)), QStringList({QStringLiteral("g-0")}));
}

// One and twelve strokes are tried against both targets; 800 strokes, each with 100 added points,
// only against the existing book, where the most is at stake if the write stops midway.
INSTANTIATE_TEST_SUITE_P(
    Books, ToolbarSaveLoadFullDiskTest,
    ::testing::Values(FullDiskCase{Target::FirstSaveOfAName, 1}, FullDiskCase{Target::SaveOverTheBook, 1},
                      FullDiskCase{Target::FirstSaveOfAName, 12}, FullDiskCase{Target::SaveOverTheBook, 12},
                      FullDiskCase{Target::SaveOverTheBook, 800}));

} // namespace
