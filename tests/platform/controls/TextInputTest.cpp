/*
 * Sends key events to the stage's scene and taps to its touch dispatcher, then checks the text,
 * caret, focus and drawn pixels of the text inputs on that stage. Keys are addressed to the scene
 * and not to an input, so the focus decides which input, if any, takes them; most tests therefore
 * set the focus before typing. Text also enters through insertText and setText, and the tests pin
 * down how the length limit and the line break rule treat these paths. The shared frame clock
 * drives the caret's blinking and is reset around each case.
 */
#include "platform/anim/FrameClock.h"
#include "platform/console/Console.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchDispatcher.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

using namespace platform::display;
using platform::anim::FrameClock;
using platform::controls::TextInput;

namespace {

// The input is 300 by 40 at (100, 100), so it covers x 100 to 400 and y 100 to 140; the taps and
// pixel scans below rely on these numbers.
class ControlsTextInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FrameClock::instance().reset();
        platform::console::Console::reset();
        stage.addChild(new Quad(1024, 768, Qt::white));  // something to tap beside the inputs
        input = makeInput(100, 100);
    }
    void TearDown() override { FrameClock::instance().reset(); }

    TextInput *makeInput(double x, double y)
    {
        TextFormat format;
        format.size = 20;
        auto *made = new TextInput(300, 40, format);
        made->setXY(x, y);
        stage.addChild(made);
        return made;
    }
    // A key press as the view hands it to the scene.
    void press(Qt::Key key, const QString &text = {})
    {
        // sendEvent delivers at once, so the event can live on the stack and the text can be
        // checked right after the call.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(stage.scene(), &event);
    }
    void type(const QString &text)
    {
        // One press per character, with an unknown key code, so the character arrives through the
        // event's text alone.
        for (const QChar character : text)
            press(Qt::Key_unknown, QString(character));
    }
    // Counts the events of a type that an object sends.
    int *count(DisplayObject *object, const QString &type)
    {
        // Each counter has its own allocation: the vector may move its pointers as it grows, but
        // the address held by the listener and returned to the test stays valid.
        counters.push_back(std::make_unique<int>(0));
        int *counter = counters.back().get();
        object->addEventListener(type, counter, [counter](Event &) { ++*counter; });
        return counter;
    }

    Stage stage{1024, 768};
    TextInput *input = nullptr;
    std::vector<std::unique_ptr<int>> counters;
};

TEST_F(ControlsTextInputTest, KeysReachTheInputOnlyWhileItHasTheFocus)
{
    type(QStringLiteral("ab"));
    EXPECT_EQ(input->text(), QString());

    input->setFocus();
    type(QStringLiteral("cat"));
    EXPECT_EQ(input->text(), QStringLiteral("cat"));
    // Two steps left put the caret after the "c"; "h" makes "chat", two backspaces remove "h" and
    // "c", and "o" lands in front of "at".
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    type(QStringLiteral("h"));
    press(Qt::Key_Backspace);
    press(Qt::Key_Backspace);
    type(QStringLiteral("o"));
    press(Qt::Key_End);
    press(Qt::Key_Return);  // one line: not taken
    EXPECT_EQ(input->text(), QStringLiteral("oat"));
    EXPECT_EQ(input->caretPosition(), 3);

    // Focus moves to a second input; keys follow it.
    TextInput *second = makeInput(100, 200);
    second->setFocus();
    EXPECT_FALSE(input->hasFocus());
    EXPECT_EQ(TextInput::focusedInput(stage), second);
    type(QStringLiteral("x"));
    EXPECT_EQ(input->text(), QStringLiteral("oat"));
    EXPECT_EQ(second->text(), QStringLiteral("x"));

    // Clearing the focus does not hand it back to the first input: no input is focused and the
    // next key is lost.
    second->clearFocus();
    type(QStringLiteral("y"));
    EXPECT_EQ(second->text(), QStringLiteral("x"));
    EXPECT_EQ(TextInput::focusedInput(stage), nullptr);
}

TEST_F(ControlsTextInputTest, MultilineTakesReturnAsALineBreak)
{
    input->setMultiline(true);
    input->setFocus();
    type(QStringLiteral("one"));
    press(Qt::Key_Return);
    type(QStringLiteral("two"));
    EXPECT_EQ(input->text(), QStringLiteral("one\ntwo"));
    // Switching back to one line keeps the break already in the text and drops the one in the
    // newly inserted text.
    input->setMultiline(false);
    input->insertText(QStringLiteral("\nthree"));
    EXPECT_EQ(input->text(), QStringLiteral("one\ntwothree"));
}

TEST_F(ControlsTextInputTest, MaximumLengthStopsTypingAndPasting)
{
    int *changes = count(input, EventType::Change);
    input->setMaxLength(4);
    input->setFocus();
    type(QStringLiteral("abc"));
    // There is room for one more character, so the insertion is cut to "d" rather than refused as
    // a whole.
    input->insertText(QStringLiteral("defg"));
    EXPECT_EQ(input->text(), QStringLiteral("abcd"));
    type(QStringLiteral("e"));
    EXPECT_EQ(input->text(), QStringLiteral("abcd"));
    // Three keys and the shortened insertion make four; the refused "e" reports nothing.
    EXPECT_EQ(*changes, 4);

    // Code may set a longer text; typing then stays blocked until there is room.
    input->setText(QStringLiteral("abcdef"));
    // setText leaves the caret at the end, so the backspaces remove "f" and "e". The four
    // characters left fill the limit again and "xyz" is refused.
    input->backspace();
    input->backspace();
    input->insertText(QStringLiteral("xyz"));
    EXPECT_EQ(input->text(), QStringLiteral("abcd"));

    // Zero means no limit, not a limit of no characters.
    input->setMaxLength(0);
    input->insertText(QStringLiteral("no limit now"));
    EXPECT_EQ(input->text(), QStringLiteral("abcdno limit now"));
}

struct RestrictCase
{
    const char *pattern;
    const char *typed;
    const char *kept;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the same namespace as RestrictCase.
void PrintTo(const RestrictCase &restrict, std::ostream *out)
{
    *out << '"' << restrict.pattern << "\" on \"" << restrict.typed << '"';
}

class ControlsRestrictTest : public ControlsTextInputTest, public ::testing::WithParamInterface<RestrictCase>
{
};

TEST_P(ControlsRestrictTest, TypingKeepsOnlyAllowedCharacters)
{
    const RestrictCase &restrict = GetParam();
    input->setRestrict(QString::fromUtf8(restrict.pattern));
    input->setFocus();
    type(QString::fromUtf8(restrict.typed));
    EXPECT_EQ(input->text(), QString::fromUtf8(restrict.kept));
}

// A leading caret allows all but what follows, while one further in takes characters back out:
// "A-Z^Q" drops "Q" although the range holds it. A dash that is escaped or last in the pattern
// stands for itself.
INSTANTIATE_TEST_SUITE_P(Controls, ControlsRestrictTest,
                         ::testing::Values(RestrictCase{"a-zA-Z0-9 ", "Hi, there 42!", "Hi there 42"},
                                           RestrictCase{"^0-9", "a1b2 c", "ab c"},
                                           RestrictCase{"A-Z^Q", "AQZq", "AZ"},
                                           RestrictCase{"\\-0-9", "-5a", "-5"},
                                           RestrictCase{"a-", "ab-", "a-"},
                                           RestrictCase{"", "any \xE2\x80\x99!", "any \xE2\x80\x99!"}));

TEST_F(ControlsTextInputTest, ATapFocusesAndATapElsewhereTakesTheFocusAway)
{
    int *focusIn = count(input, EventType::FocusIn);
    int *focusOut = count(input, EventType::FocusOut);
    stage.touches().tap(QPointF(150, 120));
    EXPECT_TRUE(input->hasFocus());
    EXPECT_EQ(*focusIn, 1);
    stage.touches().tap(QPointF(150, 120));
    EXPECT_EQ(*focusIn, 1) << "already focused";

    // This lands on the white quad, well outside the input.
    stage.touches().tap(QPointF(700, 600));
    EXPECT_FALSE(input->hasFocus());
    EXPECT_EQ(*focusOut, 1);

    TextInput *second = makeInput(100, 200);
    input->setFocus();
    stage.touches().tap(QPointF(150, 220));
    EXPECT_TRUE(second->hasFocus());
    EXPECT_FALSE(input->hasFocus());
    EXPECT_EQ(*focusOut, 2);

    // Losing editability gives up the focus at once, and the tap that follows cannot bring it
    // back.
    second->setEditable(false);
    EXPECT_FALSE(second->hasFocus());
    stage.touches().tap(QPointF(150, 220));
    EXPECT_FALSE(second->hasFocus());

    // Taking a focused input off the stage also ends its focus, which is the third FocusOut.
    input->setFocus();
    input->removeFromParent();
    // Removed without disposal, the input is the test's own again.
    const std::unique_ptr<TextInput> removed(std::exchange(input, nullptr));
    EXPECT_FALSE(removed->hasFocus());
    EXPECT_EQ(*focusOut, 3);
}

TEST_F(ControlsTextInputTest, ATapPutsTheCaretWhereItLands)
{
    input->setText(QStringLiteral("abcdefgh"));
    // Three points in is still before the first letter's middle, so the caret goes in front of it;
    // 290 is past the last letter and gives the end, 8.
    stage.touches().tap(QPointF(100 + 3, 120));
    EXPECT_EQ(input->caretPosition(), 0);
    stage.touches().tap(QPointF(100 + 290, 120));
    EXPECT_EQ(input->caretPosition(), 8);
}

TEST_F(ControlsTextInputTest, ChangeIsSentForEveryChangeAndAHandlerMayRewriteTheText)
{
    int *changes = count(input, EventType::Change);
    // As an answer field does: straight apostrophes become typographic ones at once.
    input->addEventListener(EventType::Change, this, [this](Event &) {
        // setText sends Change from within this handler, which runs it again. The second pass
        // finds no straight apostrophe and sets equal text, which sends nothing, so the nesting
        // ends there.
        input->setText(QString(input->text()).replace(QLatin1Char('\''), QChar(0x2019)));
    });
    input->setFocus();
    type(QStringLiteral("it's"));
    EXPECT_EQ(input->text(), QStringLiteral("it\u2019s"));
    EXPECT_EQ(*changes, 5) << "four keys and one rewrite";
    press(Qt::Key_Home);
    press(Qt::Key_Delete);
    EXPECT_EQ(input->text(), QStringLiteral("t\u2019s"));
    EXPECT_EQ(input->caretPosition(), 0);
    // Equal text neither reports a change nor moves the caret from 0, so the backspace has nothing
    // to remove. The count of 6 is the earlier five and the Delete.
    input->setText(QStringLiteral("t\u2019s"));
    press(Qt::Key_Backspace);  // nothing before the caret
    EXPECT_EQ(*changes, 6);
}

TEST_F(ControlsTextInputTest, TheCaretShowsAndBlinksWhileFocused)
{
    // Counts the dark pixels inside the input's box, so the prompt, the caret and an empty box can
    // be told apart without knowing the font.
    const auto inkIn = [this] {
        const QImage shown = stage.render();
        int dark = 0;
        for (int y = 100; y < 140; ++y)
            for (int x = 100; x < 400; ++x)
                dark += qGray(shown.pixel(x, y)) < 128;
        return dark;
    };
    input->setPrompt(QStringLiteral("name"));
    const int withPrompt = inkIn();
    EXPECT_GT(withPrompt, 0);

    input->setFocus();
    EXPECT_TRUE(input->isCaretShown());
    const int caretOnly = inkIn();
    EXPECT_GT(caretOnly, 0);
    EXPECT_LT(caretOnly, withPrompt) << "the prompt makes way for the caret";
    FrameClock::instance().advance(TextInput::CaretBlinkMs);
    EXPECT_FALSE(input->isCaretShown());
    EXPECT_EQ(inkIn(), 0);
    input->insertText(QStringLiteral("a"));
    EXPECT_TRUE(input->isCaretShown()) << "typing shows the caret again";

    // The prompt returns only when the input is both empty and unfocused, with exactly as much ink
    // as at first.
    input->clearFocus();
    input->setText({});
    EXPECT_EQ(inkIn(), withPrompt);
}

TEST_F(ControlsTextInputTest, LongTextScrollsToKeepTheCaretInTheBox)
{
    input->setFocus();
    // Sixty wide letters at size 20 far exceed the 300 point box, so the text has to scroll for
    // its end to show.
    input->insertText(QString(60, QLatin1Char('w')));
    const QImage shown = stage.render();
    // The end of the text is in view, at the right of the box: its caret included.
    int darkAtRight = 0;
    // Column 395 is five points inside the right edge; one dark pixel in it is enough.
    for (int y = 100; y < 140; ++y)
        darkAtRight += qGray(shown.pixel(100 + 295, y)) < 128;
    EXPECT_GT(darkAtRight, 0);
    // Nothing is drawn outside the box.
    for (int y = 100; y < 140; ++y)
        EXPECT_GE(qGray(shown.pixel(100 + 305, y)), 250);
}

} // namespace
