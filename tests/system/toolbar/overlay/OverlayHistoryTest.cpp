/*
 * Walks the overlay's history through additions, undo, redo and clear screen, and checks its
 * counters against what the layers show. Strokes, text boxes and clear markers share one ordered
 * list. The entries in force are a window on it: initObjectsHidden entries at the front are hidden
 * by clears, the next currentObjectsVisible are in force, and what follows has been undone and
 * waits for redo. Adding an entry or clearing first drops that undone tail. The helpers turn both
 * the list and the screen into short strings of letters, so that a whole state compares in one
 * line.
 */
#include "OverlayFixture.h"

#include "platform/display/VectorShape.h"
#include "toolbar/gadgets/TextGadget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace {

using toolbar::overlay::Overlay;

class OverlayHistoryTest : public OverlayFixture
{
protected:
    // Strokes a, b and c are pencil lines across the canvas at their own heights.
    void draw(char stroke)
    {
        // The tool is selected each time because placing a text box leaves a different one
        // selected.
        selectTool(QStringLiteral("Pencil"));
        const double y = strokeY(stroke);
        dragOnLayer({20, y}, {200, y});
    }
    // The box is 120 by 120, above the text tool's minimum, and lies to the right of the strokes,
    // which end at x 200, so neither covers the other.
    void placeText()
    {
        selectTool(QStringLiteral("Text"));
        dragOnLayer({300, 100}, {420, 220});
    }
    // Gives a 10, b 20 and c 30. history() inverts this, so the two formulas have to change
    // together.
    static double strokeY(char stroke) { return 10.0 * (stroke - 'a' + 1); }

    // The history as letters: strokes by their height, "t" for the text box, "|" for a clear.
    static QString history()
    {
        // Reads the whole list, including hidden and undone entries. A stroke at height 20 gives
        // 20 / 10 = 2, and 'a' + 2 - 1 is b.
        QString letters;
        for (int i = 0; i < overlay()->objects.size(); ++i) {
            const QString &type = overlay()->objectTypes.at(i);
            if (type == Overlay::OBJECT_CLEARSCREEN)
                letters += u'|';
            else if (type == Overlay::OBJECT_TEXT)
                letters += u't';
            else if (const auto *shape =
                         qobject_cast<const platform::display::VectorShape *>(overlay()->objects.at(i).data()))
                letters += QChar(u'a' + static_cast<int>(shape->vertices().front().y() / 10) - 1);
        }
        return letters;
    }
    // What the layers show: strokes by ink on the canvas, the text box by being on the layer.
    static QString shown()
    {
        // Strokes come first in the order a, b, c and the text box last, whatever their order in
        // the history. Two strokes with the same letter would show as one.
        QString letters;
        for (char stroke : {'a', 'b', 'c'})
            if (inkAt({100, strokeY(stroke)}))
                letters += QChar::fromLatin1(stroke);
        for (const auto *child : layer()->children())
            if (qobject_cast<const toolbar::gadgets::TextGadget *>(child) && child->isVisible())
                letters += u't';
        return letters;
    }
};

// One action with the complete state expected after it. Each step starts from the state the
// previous one left, so the rows cannot be reordered.
struct Step
{
    const char *action;
    const char *history;
    int hidden;
    // A clear marker counts here too: directly after a clear this is 1 although nothing is to be
    // seen.
    int visible;
    // The length of the whole list, undone entries included, so undo and redo leave it unchanged.
    int available;
    const char *shown;
};

// In "ab|c" with 2 hidden and 2 visible, the marker and c are in force. One undo takes c, leaving
// 2 and 1. The next takes the marker and reopens what it had hidden, giving 0 and 2, so a and b
// show again. Redo retraces the same states.
TEST_F(OverlayHistoryTest, UndoRedoAndClearScreenWalkTheHistoryAcrossStrokesAndTextBoxes)
{
    // The walk through strokes, a text box and two clear screens, step by step.
    const Step steps[] = {
        {"a", "a", 0, 1, 1, "a"},          {"b", "ab", 0, 2, 2, "ab"},       {"t", "abt", 0, 3, 3, "abt"},
        {"undo", "abt", 0, 2, 3, "ab"},    {"clear", "ab|", 2, 1, 3, ""},     {"c", "ab|c", 2, 2, 4, "c"},
        {"undo", "ab|c", 2, 1, 4, ""},     {"undo", "ab|c", 0, 2, 4, "ab"},  {"redo", "ab|c", 2, 1, 4, ""},
        {"redo", "ab|c", 2, 2, 4, "c"},    {"clear", "ab|c|", 4, 1, 5, ""},  {"undo", "ab|c|", 2, 2, 5, "c"},
        {"undo", "ab|c|", 2, 1, 5, ""},    {"undo", "ab|c|", 0, 2, 5, "ab"}, {"redo", "ab|c|", 2, 1, 5, ""},
        {"redo", "ab|c|", 2, 2, 5, "c"},   {"redo", "ab|c|", 4, 1, 5, ""},   {"a", "ab|c|a", 4, 2, 6, "a"},
        {"undo", "ab|c|a", 4, 1, 6, ""},   {"b", "ab|c|b", 4, 2, 6, "b"},
    };
    int number = 0;
    // An action that is not a command or "t" is the letter of a stroke to draw.
    for (const Step &step : steps) {
        ++number;
        const QString action = QString::fromLatin1(step.action);
        if (action == QLatin1String("undo"))
            overlay()->command_Undo();
        else if (action == QLatin1String("redo"))
            overlay()->command_Redo();
        else if (action == QLatin1String("clear"))
            overlay()->command_ClearScreen();
        else if (action == QLatin1String("t"))
            placeText();
        else
            draw(step.action[0]);
        SCOPED_TRACE(testing::Message() << "step " << number << " (" << step.action << ")");
        EXPECT_EQ(history(), QString::fromLatin1(step.history));
        EXPECT_EQ(overlay()->initObjectsHidden, step.hidden);
        EXPECT_EQ(overlay()->currentObjectsVisible, step.visible);
        EXPECT_EQ(overlay()->allObjectsAvailable, step.available);
        EXPECT_EQ(overlay()->objects.size(), step.available);
        EXPECT_EQ(shown(), QString::fromLatin1(step.shown));
    }
}

TEST_F(OverlayHistoryTest, UndoAfterTwoClearsBringsBackWhatTheFirstOneHid)
{
    // A teacher's text box is never lost to a later clear: undo walks back through both.
    placeText();
    overlay()->command_ClearScreen();
    draw('a');
    overlay()->command_ClearScreen();
    EXPECT_EQ(shown(), QString());
    overlay()->command_Undo();
    EXPECT_EQ(shown(), QStringLiteral("a"));
    // The first undo removed the second marker and brought back a. These two remove a and then the
    // first marker, which uncovers the text box.
    overlay()->command_Undo();
    overlay()->command_Undo();
    EXPECT_EQ(shown(), QStringLiteral("t"));
    EXPECT_EQ(history(), QStringLiteral("t|a|"));
}

TEST_F(OverlayHistoryTest, ClearScreenOnAnEmptyHistoryIsAnUndoableMarker)
{
    overlay()->command_ClearScreen();
    EXPECT_EQ(history(), QStringLiteral("|"));
    // There was nothing to hide, but the marker itself counts as one visible entry, which is what
    // undo takes back.
    EXPECT_EQ(overlay()->initObjectsHidden, 0);
    EXPECT_EQ(overlay()->currentObjectsVisible, 1);
    overlay()->command_Undo();
    EXPECT_EQ(overlay()->currentObjectsVisible, 0);
    overlay()->command_Redo();
    EXPECT_EQ(overlay()->currentObjectsVisible, 1);
    // Undo and redo past the ends change nothing.
    overlay()->command_Redo();
    EXPECT_EQ(overlay()->currentObjectsVisible, 1);
    overlay()->command_Undo();
    overlay()->command_Undo();
    EXPECT_EQ(overlay()->currentObjectsVisible, 0);
}

TEST_F(OverlayHistoryTest, ClearAfterUndoDropsTheUndoneEntriesForGood)
{
    draw('a');
    draw('b');
    draw('c');
    // The guarded pointer is taken before the clear removes the entry from the list, and turns
    // null once the object is freed.
    QPointer<platform::display::DisplayObject> undone = overlay()->objects.at(2);
    overlay()->command_Undo();
    overlay()->command_ClearScreen();
    EXPECT_EQ(history(), QStringLiteral("ab|"));
    EXPECT_EQ(overlay()->initObjectsHidden, 2);
    // The clear took the place of the undone c, so nothing is left to redo and the screen stays
    // empty.
    overlay()->command_Redo();
    EXPECT_EQ(shown(), QString());
    // A dropped entry is freed once the event that dropped it is over.
    pumpEvents();
    // Objects set to be deleted later can outlast ordinary event processing, so their deletion is
    // delivered explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(undone.isNull());
}

TEST_F(OverlayHistoryTest, AnAdditionAfterUndoDiscardsATailHoldingAClear)
{
    draw('a');
    overlay()->command_ClearScreen();
    // This undo brings a back and leaves the marker as the undone tail. Drawing b replaces the
    // marker, so a stays visible beside it.
    overlay()->command_Undo();
    draw('b');
    EXPECT_EQ(history(), QStringLiteral("ab"));
    EXPECT_EQ(overlay()->initObjectsHidden, 0);
    EXPECT_EQ(shown(), QStringLiteral("ab"));
}

TEST_F(OverlayHistoryTest, AGadgetClosedByItsHeaderStaysHiddenThroughUndoAndRedo)
{
    placeText();
    auto *box = qobject_cast<toolbar::gadgets::TextGadget *>(overlay()->objects.at(0).data());
    ASSERT_NE(box, nullptr);
    // Hiding the box does not touch the history: it remains an entry in force. Undo and redo take
    // it off the layer and put it back without changing this flag.
    box->setVisible(false);
    overlay()->command_Undo();
    EXPECT_NE(box->parentSprite(), layer());
    overlay()->command_Redo();
    EXPECT_EQ(box->parentSprite(), layer());
    EXPECT_FALSE(box->isVisible());
}

TEST_F(OverlayHistoryTest, DestroyFreesEveryEntryHiddenVisibleAndUndone)
{
    draw('a');
    overlay()->command_ClearScreen();
    draw('b');
    draw('c');
    overlay()->command_Undo();
    // The entries are a, the marker, b and c: one hidden, two in force and one undone. The list is
    // copied because the test needs the pointers after the overlay has been destroyed.
    QList<QPointer<platform::display::DisplayObject>> entries = overlay()->objects;
    clearConsole();
    overlay()->destroy();
    // A second call must find nothing left to do; the count of 4 below covers both calls.
    overlay()->destroy();
    pumpEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto &entry : entries)
        EXPECT_TRUE(entry.isNull());
    EXPECT_EQ(consoleLines().count(QStringLiteral("object destroyed")), 4);
}

TEST_F(OverlayHistoryTest, TheSelectedToolDecidesWhichLayerTakesTouches)
{
    struct Routing
    {
        const char *tool;
        bool canvas;
        bool gadgets;
        bool texture;
    };
    const Routing table[] = {
        {"Mouse", false, true, false},  {"Pencil", true, false, false}, {"Eraser", true, false, false},
        {"Text", false, true, true},    {"ZoomEdit", false, true, true},
    };
    for (const Routing &row : table) {
        selectTool(QString::fromLatin1(row.tool));
        SCOPED_TRACE(row.tool);
        EXPECT_EQ(overlay()->canvas()->touchable(), row.canvas);
        EXPECT_EQ(layer()->touchable(), row.gadgets);
        // The cover's own setting is checked only where its parent layer takes touches, since it
        // has no effect otherwise.
        if (row.gadgets) {
            EXPECT_EQ(layer()->renderTextureContainer()->touchable(), row.texture);
        }
    }
    // A command id leaves the routing as it was.
    selectTool(QStringLiteral("Undo"));
    EXPECT_TRUE(layer()->touchable());
}

} // namespace
