/*
 * Moves the user between the two books by closing the open levels from the deepest up, then
 * opening the twin section and, from a unit or deeper, the twin unit. tapped starts the move,
 * switchBook picks the chain for the current level, and loadSection and loadUnit open the twins
 * and write the new level to the home screen. The picture always shows the destination, so it is
 * the opposite of the book now open. The home screen is reached through the bar, so without a bar
 * there is no level to read and no switch.
 */
#include "controls/naviBar/WB_CB_Button.h"

#include "Utilities/Tools.h"
#include "components/ToolTip.h"
#include "controls/naviBar/NaviBar.h"
#include "screens/BookSections.h"
#include "screens/HomeContainer.h"

#include "platform/console/Console.h"
#include "platform/display/FrameClip.h"

#include <QMap>

namespace controls::naviBar {

using platform::console::Console;
using screens::ScreenState;

namespace {

// Frames of the picture: towards the pupil's book, the same disabled, towards the activity
// book, the same disabled.
constexpr int ToPupilsBook = 0;
constexpr int ToPupilsBookDisabled = 1;
constexpr int ToActivityBook = 2;
constexpr int ToActivityBookDisabled = 3;
// applyState skips negative frames, so this value changes the state and leaves the picture alone.
constexpr int FrameUnchanged = -1;

const QString ActivityBookTip = QStringLiteral("Activity Book");
const QString PupilsBookTip = QStringLiteral("Pupil's Book");

// The two story types belong to neither this test nor the next one, so setState keeps the frame
// and tooltip it finds for them.
bool isPupilsBookUnitType(const QString &type)
{
    return type == QLatin1String("unit") || type == QLatin1String("revision");
}

bool isActivityBookUnitType(const QString &type)
{
    return type == QLatin1String("work") || type == QLatin1String("revisionWork");
}

} // namespace

WB_CB_Button::WB_CB_Button(const platform::display::TextureAtlas &atlas, const QString &type, const QString &state,
                           bool pictureShown, Listener, const QString &toolTipText, double toolTipScaleX,
                           double toolTipScaleY, double textX, double textY, double textWidth, double textHeight,
                           const QString &font, double fontSize, quint32 color, bool bold)
    : BarToolButton(atlas, type, state, pictureShown, toolTipText, toolTipScaleX, toolTipScaleY, font, fontSize,
                    color, bold)
{
    Q_UNUSED(textX);
    Q_UNUSED(textY);
    Q_UNUSED(textWidth);
    Q_UNUSED(textHeight);
}

screens::HomeContainer *WB_CB_Button::homeScreen() const
{
    return bar() ? bar()->homeScreen() : nullptr;
}

int WB_CB_Button::twinSection(int section)
{
    // The two runs of eight lie 8 apart, so 2 pairs with 10 and 9 with 17. Applying the function
    // twice leads back to the start: 5 gives 13, and 13 gives 5.
    if (section >= 2 && section <= 9)
        return section + 8;
    if (section >= 10 && section <= 17)
        return section - 8;
    if (section == 23)
        return 24;
    if (section == 24)
        return 23;
    return 0;
}

QString WB_CB_Button::twinUnitType(const QString &unitType)
{
    static const QMap<QString, QString> twins = {
        {QStringLiteral("unit"), QStringLiteral("work")},
        {QStringLiteral("work"), QStringLiteral("unit")},
        {QStringLiteral("story"), QStringLiteral("storyWork")},
        {QStringLiteral("storyWork"), QStringLiteral("story")},
        {QStringLiteral("revision"), QStringLiteral("revisionWork")},
        {QStringLiteral("revisionWork"), QStringLiteral("revision")},
    };
    // A type that is not in the table gives an empty string, which loadUnit reads as no twin.
    return twins.value(unitType);
}

void WB_CB_Button::setState(const QString &state)
{
    const screens::HomeContainer *home = homeScreen();
    // Without a home screen both level flags are false and the unit type is empty, so the state
    // still changes but the picture does not.
    const bool unitLevel = home && isBetween(home->state, ScreenState::Unit, ScreenState::Page);
    const bool sectionLevel = home && home->state == ScreenState::Section;
    const QString unitType = home ? home->unitType : QString();
    if (state == Enabled) {
        int frame = FrameUnchanged;
        QString tip;
        if (unitLevel) {
            if (isPupilsBookUnitType(unitType)) {
                frame = ToActivityBook;
                tip = ActivityBookTip;
            } else if (isActivityBookUnitType(unitType)) {
                frame = ToPupilsBook;
                tip = PupilsBookTip;
            }
        } else if (sectionLevel) {
            if (screens::isPupilsBookSection(home->sectionNo)) {
                frame = ToActivityBook;
                tip = ActivityBookTip;
            } else if (screens::isActivityBookSection(home->sectionNo)) {
                frame = ToPupilsBook;
                tip = PupilsBookTip;
            }
        }
        // An empty tip means no half was recognised, and the old tooltip then stays.
        if (!tip.isEmpty() && toolTip())
            toolTip()->setToolTip(tip);
        applyState(frame, Enabled, true);
    } else if (state == Disabled) {
        // Unlike the enabled case, this looks at the unit type alone and not at the screen level.
        int frame = FrameUnchanged;
        if (isPupilsBookUnitType(unitType))
            frame = ToActivityBookDisabled;
        else if (isActivityBookUnitType(unitType))
            frame = ToPupilsBookDisabled;
        applyState(frame, Disabled, false);
    } else if (state == Pressed) {
        // Frame and handler stay as they were, since the picture has no frame for being pressed.
        recordState(Pressed);
    } else {
        Console::line(QStringLiteral("WB-CB Button, State does not exist."));
    }
}

void WB_CB_Button::tapped()
{
    Console::line(QStringLiteral("WB-CB Button Pressed"));
    Utilities::Tools::playButtonSound();
    screens::HomeContainer *home = homeScreen();
    if (state() != Enabled || !home || !bar())
        return;
    // The level is passed by value because loadSection and loadUnit overwrite home->state on the
    // way.
    switchBook(home->state);
    // Whatever happened on the way, the section screen now current shows again.
    bar()->screens().hideSectionCover();
}

bool WB_CB_Button::switchBook(ScreenState state)
{
    ScreenTree &tree = bar()->screens();
    switch (state) {
    case ScreenState::Section:
        Console::line(QStringLiteral("section"));
        // Each chain stops at its first false, so nothing is opened unless the levels before it
        // were closed. The cover goes up first to blank the book while its section is replaced.
        return tree.showBookCover() && tree.unloadSection() && loadSection();
    case ScreenState::Unit:
        Console::line(QStringLiteral("unit"));
        return tree.unloadUnit() && tree.unloadSection() && loadSection() && loadUnit();
    case ScreenState::Part:
        Console::line(QStringLiteral("part"));
        return tree.unloadPart() && tree.unloadUnit() && tree.unloadSection() && loadSection() && loadUnit();
    case ScreenState::Page:
    case ScreenState::TextPanel:
    case ScreenState::GrammarReference:
    case ScreenState::WordList:
        Console::line(QStringLiteral("Object"));
        // The page object goes before the part that holds it. This call returns nothing, so it
        // cannot stop the chain.
        bar()->unloadObj();
        return tree.unloadPart() && tree.unloadUnit() && tree.unloadSection() && loadSection() && loadUnit();
    default:
        Console::line(QStringLiteral("WB-CB Button Error."));
        return false;
    }
}

bool WB_CB_Button::loadSection()
{
    screens::HomeContainer *home = homeScreen();
    // Read after the old section was unloaded, so unloading must leave sectionNo as it was. The
    // home pointer is not tested here; tapped has already done so.
    const int twin = twinSection(home->sectionNo);
    bool opened = true;
    if (twin == 0) {
        Console::line(QStringLiteral("WB-CB Button, loadSection error."));
    } else {
        // The twin opens with its cover showing, and tapped lifts it at the end, after any unit
        // has been opened too.
        opened = bar()->screens().loadSection(twin, true);
        // Sets the frame directly, leaving state and handler alone. Going from section 2 to 10
        // lands in the activity book, so the picture now points to the pupil's book.
        if (button())
            button()->setCurrentFrame(screens::isActivityBookSection(twin) ? ToPupilsBook : ToActivityBook);
    }
    // Written even when no section was opened; the caller learns of a failed opening only from the
    // return value.
    home->state = ScreenState::Section;
    return opened;
}

bool WB_CB_Button::loadUnit()
{
    screens::HomeContainer *home = homeScreen();
    // unitType and unitNo must still describe the unit that was left, although it is already
    // unloaded. The twin opens under the same number: unit 3 of type "unit" leads to unit 3 of
    // type "work".
    const QString twin = twinUnitType(home->unitType);
    bool opened = true;
    if (!twin.isEmpty()) {
        opened = bar()->screens().loadUnit(twin, home->unitNo);
        if (button()) {
            const bool activityBook = twin == QLatin1String("work") || twin == QLatin1String("storyWork") ||
                                      twin == QLatin1String("revisionWork");
            button()->setCurrentFrame(activityBook ? ToPupilsBook : ToActivityBook);
        }
    }
    home->state = ScreenState::Unit;
    return opened;
}

} // namespace controls::naviBar
