/*
 * Turns one table row into a working section screen. The constructor hands the row's buttons to
 * the base class and sets up the top bar; addToStage then either shows those buttons or opens the
 * first unit from its link.
 */
#include "screens/Parameters/Sections/Section.h"

#include "Main.h"
#include "controls/TopBar.h"
#include "platform/console/Console.h"

namespace screens::Parameters::Sections {

namespace {

// Every section shows the publisher's link and first logo, and no texts.
controls::TopBar::Params sectionTopBar()
{
    controls::TopBar::Params params;
    params.url = true;
    params.logo1 = true;
    params.logo2 = false;
    return params;
}

} // namespace

Section::Section(HomeContainer *home, SectionRow row, int _num, bool _onTopShapeVisible)
    : SectionContainer(home, _num, _onTopShapeVisible)
    , _row(std::move(row))
{
    QList<QPointF> centres;
    QStringList links;
    for (const SectionRow::UnitButton &button : _row.unitButtons) {
        centres.append(button.centre);
        links.append(button.link);
    }
    setUnitButtonsXY(centres);
    setUnitButtonsLink(links);
    inactiveUnitButtons = _row.inactiveUnitButtons;
    topBarParams = sectionTopBar();
    if (Main::topBar)
        Main::topBar->handleTopBar(topBarParams);
}

void Section::addToStage()
{
    addBackground();
    // A screen unloaded by this point must get neither buttons nor a unit.
    if (isUnloaded())
        return;
    if (_row.onLoad == SectionRow::OnLoad::ShowsButtons) {
        initUnitButtons();
        return;
    }
    if (_row.unitButtons.isEmpty()) {
        platform::console::Console::line(name() + QStringLiteral(", no unit to open"));
        return;
    }
    // "hello_1" splits into type "hello" and number 1, so a unit type must not itself contain an
    // underscore. A missing number reads as 0.
    const QStringList pieces = _row.unitButtons.constFirst().link.split(QLatin1Char('_'));
    loadUnit(pieces.value(0), pieces.value(1).toInt());
}

} // namespace screens::Parameters::Sections
