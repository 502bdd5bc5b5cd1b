#include "platform/anim/FrameClock.h"
#include "platform/console/Console.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Stage.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace platform::display;
using platform::anim::FrameClock;
using platform::controls::TextInput;

namespace {

// Where a range starts and ends, and a dash that is no range at all: characters just outside a
// bound, and far below it, must stay out.
struct BoundCase
{
    const char *label;
    const char *pattern;
    const char *typed;
    const char *kept;
};

void PrintTo(const BoundCase &c, std::ostream *out)
{
    *out << '"' << c.pattern << "\" on \"" << c.typed << '"';
}

class ControlsRestrictBoundsTest : public ::testing::TestWithParam<BoundCase>
{
protected:
    void SetUp() override
    {
        FrameClock::instance().reset();
        platform::console::Console::reset();
        TextFormat format;
        format.size = 20;
        _input = new TextInput(300, 40, format);  // owned by the stage
        _stage.addChild(_input);
    }
    void TearDown() override { FrameClock::instance().reset(); }

    void type(const QString &text)
    {
        for (const QChar character : text) {
            QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
            QCoreApplication::sendEvent(_stage.scene(), &event);
        }
    }

    Stage _stage{1024, 768};
    TextInput *_input = nullptr;
};

TEST_P(ControlsRestrictBoundsTest, KeepsOnlyWhatThePatternNames)
{
    const BoundCase &c = GetParam();
    _input->setRestrict(QString::fromUtf8(c.pattern));
    _input->setFocus();
    type(QString::fromUtf8(c.typed));
    EXPECT_EQ(_input->text(), QString::fromUtf8(c.kept));
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, ControlsRestrictBoundsTest,
    ::testing::Values(
        // A trailing dash is itself: "a-" allows 'a' and '-' and nothing below 'a'.
        BoundCase{"TrailingDash", "a-", "A5 a-b`", "a-"},
        // A range holds both its ends and nothing next to them.
        BoundCase{"RangeEnds", "b-d", "abcde", "bcd"},
        BoundCase{"ExcludedRangeEnds", "^b-d", "abcde", "ae"}),
    [](const auto &info) { return std::string(info.param.label); });

} // namespace
