/*
 * Checks which cursor belongs to each toolbar tool and how choosing a cursor changes what the
 * platform shows. A tool name first maps to a cursor name, or to nothing for a command. Changing
 * to a named cursor registers its picture and hot spot under the platform's automatic cursor, and
 * removing that registration brings the system's cursor back. NativeCursors is one shared
 * instance, so the tests read the result there.
 */
#include "toolbar/mousecursor/MouseCursorSystem.h"

#include "ToolbarWindowsFixture.h"

#include "platform/display/NativeCursors.h"

namespace {

using platform::display::NativeCursors;
using toolbar::mousecursor::MouseCursorSystem;

class MouseCursorSystemTest : public toolbar_windows_test::ToolbarTest
{
};

struct ToolCursor
{
    const char *tool;
    std::optional<QString> cursor;
};

TEST_F(MouseCursorSystemTest, EachToolNamesItsCursorAndCommandsNameNone)
{
    // Marker3 shares the cursor of Marker2. An empty optional is not the same as "auto": Undo
    // names no cursor at all, while Mouse asks for the system's.
    const std::vector<ToolCursor> cases{
        {"Mouse", QStringLiteral("auto")},      {"TextEdit", QStringLiteral("auto")},
        {"GenericEdit", QStringLiteral("auto")}, {"Pencil", QStringLiteral("pencil")},
        {"Marker", QStringLiteral("marker")},   {"Marker2", QStringLiteral("marker2")},
        {"Marker3", QStringLiteral("marker2")}, {"Eraser", QStringLiteral("eraser")},
        {"Zoom", QStringLiteral("zoom")},       {"ZoomEdit", QStringLiteral("zoomPan")},
        {"Hide", QStringLiteral("hide")},       {"Show", QStringLiteral("show")},
        {"Text", QStringLiteral("text")},       {"Url", QStringLiteral("url")},
        {"Undo", std::nullopt},                 {"Save", std::nullopt},
        {"HideToolbar", std::nullopt},
    };
    for (const ToolCursor &each : cases)
        EXPECT_EQ(MouseCursorSystem::cursorForTool(QLatin1String(each.tool)), each.cursor) << each.tool;
}

struct HotSpot
{
    const char *cursor;
    QPoint hotSpot;
};

TEST_F(MouseCursorSystemTest, ACursorTakesThePlaceOfTheAutomaticOneWithItsHotSpotUntilAutoReturns)
{
    startToolbar();
    MouseCursorSystem::init();
    NativeCursors &runtime = NativeCursors::instance();
    const std::vector<HotSpot> cases{{"pencil", {2, 31}}, {"marker", {3, 30}}, {"marker2", {3, 30}},
                                     {"eraser", {8, 27}}, {"zoom", {12, 12}},  {"zoomPan", {16, 16}},
                                     {"hide", {1, 1}},    {"show", {1, 1}},    {"text", {1, 6}},
                                     {"url", {17, 13}}};
    for (const HotSpot &each : cases) {
        MouseCursorSystem::changeMouseCursor(QLatin1String(each.cursor));
        const auto shown = runtime.registered(NativeCursors::AUTO);
        ASSERT_TRUE(shown) << each.cursor;
        EXPECT_EQ(shown->hotSpot, each.hotSpot) << each.cursor;
        // Pictures are stored under a prefixed name, so "pencil" is looked up as "cursor_pencil".
        const QString key = QStringLiteral("cursor_") + QLatin1String(each.cursor);
        EXPECT_EQ(shown->bitmap, toolbar::core::ToolbarMain::mouseCursorBitmapData().value(key)) << each.cursor;
        // The current cursor stays AUTO throughout, since just the picture registered under that
        // name is exchanged.
        EXPECT_EQ(runtime.current(), NativeCursors::AUTO);
    }
    MouseCursorSystem::changeMouseCursor(MouseCursorSystem::NORMAL);
    EXPECT_FALSE(runtime.registered(NativeCursors::AUTO)) << "the system's cursor is back";
}

TEST_F(MouseCursorSystemTest, ANameWithoutAPictureFallsBackToTheSystemCursor)
{
    startToolbar();
    MouseCursorSystem::init();
    // Puts a picture in place first; without it the check below would also pass if the unknown
    // name were simply ignored.
    MouseCursorSystem::changeMouseCursor(MouseCursorSystem::PENCIL);
    MouseCursorSystem::changeMouseCursor(QStringLiteral("crayon"));
    EXPECT_FALSE(NativeCursors::instance().registered(NativeCursors::AUTO)) << "not the pencil pointing wrongly";
    EXPECT_TRUE(consoleContains(QStringLiteral("MouseCursorSystem, no cursor named crayon")));
}

} // namespace
