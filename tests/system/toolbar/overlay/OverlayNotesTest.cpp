// The notes of the real overlay: drawn with the tools, stored and rebuilt by the save system as
// the screen changes, and carried through a named notes file.
#include "OverlayFixture.h"

#include "../savesystem/support/NotesTestSupport.h"

#include "Main.h"
#include "screens/HomeContainer.h"
#include "screens/NavigationHooks.h"

#include "platform/controls/TextInput.h"
#include "platform/display/FrameClip.h"
#include "platform/runtime/FakeRuntime.h"
#include "toolbar/gadgets/TextGadget.h"
#include "toolbar/gadgets/UrlGadget.h"
#include "toolbar/savesystem/core/SaveFile.h"
#include "toolbar/savesystem/core/SaveSystem.h"
#include "toolbar/savesystem/interfaces/ISaveFile.h"
#include "toolbar/savesystem/interfaces/IUserData.h"

namespace {

using toolbar::gadgets::TextGadget;
using toolbar::gadgets::UrlGadget;
using toolbar::overlay::Overlay;
using toolbar::savesystem::core::SaveSystem;

// Lets the save system's poll see screen changes made on a home container. Changing the screen
// stores the notes of the one left behind and rebuilds those of the one shown, so an overlay or
// gadget pointer taken before showScreen must not be used after it.
class OverlayNotesTest : public OverlayFixture
{
protected:
    void SetUp() override
    {
        // The toolbar and its overlay have to exist before a screen is shown, and showScreen
        // writes to _home, so it comes last.
        OverlayFixture::SetUp();
        _home = new screens::HomeContainer();
        stage().addChild(_home);
        Main::homeContainer = _home;
        screens::NavigationHooks::install();
        showScreen(1);
    }

    // Shows the book's screen of that number and lets the poll see it.
    void showScreen(int bookNo)
    {
        // Setting these fields does nothing by itself: the save system compares the screen when it
        // polls, so one polling delay has to pass before the overlay changes.
        _home->state = screens::ScreenState::BookMenu;
        _home->bookNo = bookNo;
        advance(SaveSystem::POLLING_DELAY);
    }
    // Lets file reads and the merge's delay complete.
    void settle()
    {
        // Finished file work is delivered by the events and delayed work by the clock. Either can
        // start more of the other, hence several rounds.
        for (int round = 0; round < 3; ++round) {
            pumpEvents();
            advance(SaveSystem::POLLING_DELAY * 30);
        }
    }

    void drawStroke(const QString &tool, QPointF from, QPointF to)
    {
        selectTool(tool);
        dragOnLayer(from, to);
    }
    // A text box dragged out with the text tool, with its text typed in.
    TextGadget *placeText(const QRectF &area, const QString &text)
    {
        // Relies on a new box being selected as soon as it is made. An area below the tool's
        // minimum makes none, so callers check for null before using the result.
        selectTool(QStringLiteral("Text"));
        dragOnLayer(area.topLeft(), area.bottomRight());
        auto *box = qobject_cast<TextGadget *>(layer()->selectedGadget());
        if (box)
            box->textInput()->setText(text);
        return box;
    }
    // Keeps history order and passes over other kinds and freed entries. The overlay is a
    // parameter because a test may mean one particular screen's overlay.
    template <typename Gadget>
    static QList<Gadget *> gadgetsOf(const Overlay *on)
    {
        QList<Gadget *> found;
        for (const QPointer<platform::display::DisplayObject> &object : on->objects)
            if (auto *gadget = qobject_cast<Gadget *>(object.data()))
                found.append(gadget);
        return found;
    }
    // A freed entry gives an empty name instead of being left out, so positions still match the
    // history.
    static QStringList namesOf(const Overlay *on)
    {
        QStringList names;
        for (const QPointer<platform::display::DisplayObject> &object : on->objects)
            names << (object ? object->name() : QString());
        return names;
    }
    // The path is built from the publisher and book names that the fixture gives the toolbar, with
    // the notes file's name as the last folder.
    QString notesFolder(const QString &name)
    {
        return QDir(runtime().documentsFolder()).filePath(QStringLiteral("Publisher Data/Book/") + name);
    }
    static SaveSystem &system() { return SaveSystem::instance(); }
    // Frame 1 means that a saved notes file holds notes for the current screen, frame 0 that none
    // does.
    static platform::display::FrameClip *notesIndicator()
    {
        const toolbar::core::Toolbar *bar = toolbar::core::ToolbarMain::instance().toolbar();
        return qobject_cast<platform::display::FrameClip *>(bar->element(toolbar::core::Toolbar::TOOL_SAVE_EXISTS));
    }

    screens::HomeContainer *_home = nullptr;
};

TEST_F(OverlayNotesTest, NotesDrawnOnAScreenComeBackWhenItIsShownAgain)
{
    drawStroke(QStringLiteral("Pencil"), {100, 100}, {300, 100});
    // The eraser crosses the pencil line at x 200. Its effect survives storing only if both
    // strokes are kept, and in this order.
    drawStroke(QStringLiteral("Eraser"), {200, 60}, {200, 140});
    placeText(QRectF(400, 200, 200, 120), QStringLiteral("Hello\nyou"));
    TextGadget *closed = placeText(QRectF(400, 350, 100, 100), QStringLiteral("closed"));
    ASSERT_NE(closed, nullptr);
    // Closing hides the box but leaves it in the history, so it still counts below although it
    // will not be stored.
    closed->setVisible(false);
    selectTool(QStringLiteral("Url"));
    tapOnLayer({500, 500});
    qobject_cast<UrlGadget *>(layer()->selectedGadget())->textInput()->setText(QStringLiteral("https://lessons.example/"));
    selectTool(QStringLiteral("Marker2"));
    dragOnLayer({100, 300}, {250, 340});
    selectTool(QStringLiteral("Hide"));
    dragOnLayer({700, 100}, {800, 200});
    // Two strokes, two text boxes, the link, the marker and the hide cover.
    ASSERT_EQ(overlay()->allObjectsAvailable, 7);

    showScreen(2);
    EXPECT_EQ(overlay()->allObjectsAvailable, 0) << "another screen, a fresh overlay";
    EXPECT_FALSE(inkAt({150, 100}));

    EXPECT_EQ(notesIndicator()->currentFrame(), 0) << "no saved notes file holds this screen";
    showScreen(1);
    // The overlay has to be fetched again, because the screen changes replaced the one that was
    // drawn on.
    const Overlay *back = overlay();
    EXPECT_EQ(back->objectTypes, (QStringList{Overlay::OBJECT_SHAPE, Overlay::OBJECT_SHAPE, Overlay::OBJECT_TEXT,
                                              Overlay::OBJECT_URL, Overlay::OBJECT_SHAPE}))
        << "in history order; the closed box and the hide cover stay away, the marker is a drawn rectangle";
    EXPECT_EQ(back->initObjectsHidden, 0);
    EXPECT_EQ(back->currentObjectsVisible, 5) << "the history starts again with the rebuilt objects";
    EXPECT_TRUE(inkAt({150, 100}));
    EXPECT_FALSE(inkAt({200, 100})) << "the eraser stroke still erases what was drawn before it";
    // The middle of the area from (100, 300) to (250, 340). The marker was a gadget when it was
    // made and comes back as ink on the canvas.
    EXPECT_TRUE(inkAt({175, 320})) << "the marker's rectangle where the marker stood";

    const QList<TextGadget *> texts = gadgetsOf<TextGadget>(back);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0]->textInput()->text(), QStringLiteral("Hello\nyou"));
    // The position is read from the item and only the size from its rectangle, since both together
    // have to match the area first dragged.
    EXPECT_EQ(QRectF(texts[0]->x(), texts[0]->y(), texts[0]->rect().width(), texts[0]->rect().height()),
              QRectF(400, 200, 200, 120));
    EXPECT_EQ(texts[0]->parentItem(), back->gadgets());
    EXPECT_FALSE(texts[0]->gadgetSelected);
    const QList<UrlGadget *> links = gadgetsOf<UrlGadget>(back);
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links[0]->textInput()->text(), QStringLiteral("https://lessons.example/"));

    // Stored and rebuilt again unchanged: the same identifiers, of 36 characters, in the same order.
    const QStringList names = namesOf(back);
    for (const QString &name : names)
        EXPECT_EQ(name.size(), 36) << name.toStdString();
    // The first rebuild turned the marker into a shape; this second round shows that a rebuilt
    // page is stored without further change.
    showScreen(2);
    showScreen(1);
    EXPECT_EQ(namesOf(overlay()), names);
    EXPECT_TRUE(inkAt({175, 320})) << "a marker rectangle stays a rectangle through every store";
}

TEST_F(OverlayNotesTest, TextBoxesComeBackWithTheirStyles)
{
    TextGadget *box = placeText(QRectF(100, 100, 300, 150), QStringLiteral("Bold"));
    ASSERT_NE(box, nullptr);
    // The style calls act on the selected gadget, which is the box just placed.
    layer()->setFontColour(QStringLiteral("fontColour1"), true);
    layer()->setFontBackgroundColour(QStringLiteral("fontBackgroundColour8"), true);
    layer()->setFontWeight(QStringLiteral("fontWeightBold"));
    layer()->setFontWeight(QStringLiteral("fontWeightItalic"));
    layer()->setFontWeight(QStringLiteral("fontWeightIncrease"));
    // Moving the box after it was made sets its place apart from the dragged rectangle at (100,
    // 100), so the stored position has to be the current one.
    box->setXY(150, 120);

    showScreen(2);
    showScreen(1);
    const QList<TextGadget *> texts = gadgetsOf<TextGadget>(overlay());
    ASSERT_EQ(texts.size(), 1);
    const platform::display::TextFormat &format = texts[0]->textInput()->format();
    // The rebuilt box must carry the colour that the id fontColour1 stands for, not merely the id.
    EXPECT_EQ(format.color.rgb() & 0xFFFFFF, 0xFF0000u);
    EXPECT_TRUE(format.bold);
    EXPECT_TRUE(format.italic);
    EXPECT_EQ(format.size, 45);
    EXPECT_EQ(texts[0]->backgroundColor, QStringLiteral("fontBackgroundColour8"));
    EXPECT_EQ(texts[0]->backgroundValue(), 0xF9ED41u);
    EXPECT_EQ(texts[0]->pos(), QPointF(150, 120)) << "where it was moved to";
}

TEST_F(OverlayNotesTest, ANamedNotesFileCarriesTheOverlayThroughSaveMergeLoadAndDelete)
{
    drawStroke(QStringLiteral("Pencil"), {100, 100}, {300, 100});
    placeText(QRectF(400, 200, 200, 120), QStringLiteral("first"));
    system().saveBook(QStringLiteral("lesson"));
    // No events or clock are needed here: the first save under a name has nothing to merge with
    // and is on disk when the call returns.
    ASSERT_TRUE(QFileInfo::exists(notesFolder(QStringLiteral("lesson")) + QStringLiteral("/images.bmd")));

    advance(SaveSystem::POLLING_DELAY);
    // The names are taken after the poll, when the screen has been rebuilt from the stored book,
    // so they are the identifiers that later saves must keep.
    const QStringList saved = namesOf(overlay());
    ASSERT_EQ(saved.size(), 2) << "the screen is rebuilt from the book as stored";
    EXPECT_TRUE(inkAt({150, 100}));
    EXPECT_EQ(notesIndicator()->currentFrame(), 1) << "the saved file now holds notes for this screen";

    // A second save into the name merges: the file keeps the stroke and the box and gains the line.
    drawStroke(QStringLiteral("Marker"), {100, 400}, {300, 400});
    system().saveBook(QStringLiteral("lesson"));
    // Saving into an existing name reads the file back and merges after a delay, so the folder may
    // be inspected only once that has finished.
    settle();
    const notes_support::BookPointer merged = notes_support::readNotesFolder(notesFolder(QStringLiteral("lesson")));
    ASSERT_TRUE(merged);
    const notes_support::PagePointer page = merged->getPage(QStringLiteral("0|1"));
    ASSERT_TRUE(page);
    ASSERT_EQ(page->pageElements().size(), 3);
    // The merge recognises elements by identifier: the stroke and the box stay in front with their
    // old ones instead of being doubled, and the new line comes third.
    EXPECT_EQ(notes_support::guidsOf(page).mid(0, 2), saved);
    // A page hands out its elements through a general interface, so the cast is what proves that
    // the third one is a graphic; the check below also guards the use of its shape data.
    const auto *line = dynamic_cast<const toolbar::savesystem::data::interfaces::IGraphicElement *>(page->pageElements()[2].get());
    ASSERT_TRUE(line && line->shapeData());
    EXPECT_DOUBLE_EQ(line->shapeData()->strokeAlpha, toolbar::overlay::OverlayCanvas::MARKER_ALPHA);
    // The marker's fixed height holds in the file as well as on the canvas.
    for (const QPointF &vertex : line->shapeData()->lines)
        EXPECT_EQ(vertex.y(), 400);

    // Drawn after the save: a load drops it and shows the notes file's content.
    settle();
    // This stroke exists only on the screen, so its absence after the load shows that the load
    // replaces the page and does not merge with it.
    drawStroke(QStringLiteral("Pencil"), {100, 500}, {300, 500});
    system().loadBook(QStringLiteral("lesson"));
    settle();
    // The identifiers and their order match the page read from the folder earlier, including the
    // marker line that the merge added.
    EXPECT_EQ(namesOf(overlay()), notes_support::guidsOf(page));
    EXPECT_FALSE(inkAt({150, 500}));
    EXPECT_TRUE(inkAt({150, 400}));
    ASSERT_EQ(gadgetsOf<TextGadget>(overlay()).size(), 1);
    EXPECT_EQ(gadgetsOf<TextGadget>(overlay())[0]->textInput()->text(), QStringLiteral("first"));

    // Deleting removes both the folder on disk and the entry in the user data, and both are gone
    // as soon as the call returns.
    system().file()->deleteBook(QStringLiteral("lesson"));
    EXPECT_FALSE(QFileInfo::exists(notesFolder(QStringLiteral("lesson"))));
    EXPECT_FALSE(system().userData()->getBook(QStringLiteral("lesson")));
    // Going away and back stores and rebuilds the page once more, which works without the named
    // file because the current book is held separately.
    showScreen(2);
    showScreen(1);
    EXPECT_EQ(namesOf(overlay()), notes_support::guidsOf(page)) << "the loaded book stays current";
}

} // namespace
