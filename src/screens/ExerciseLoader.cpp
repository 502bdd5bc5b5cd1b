/*
 * Turns the home screen's unit type and number into a qualified class name and pairs it with a
 * factory from the registry. The state and navigation bar are updated before the lookup, so they
 * change even when no class is found. Each result, null ones included, is also stored in
 * ClassReference.
 */
#include "screens/ExerciseLoader.h"

#include "UnitTypes/Game/GamesBase.h"
#include "UnitTypes/PageClasses.h"
#include "UnitTypes/PageFamilies.h"
#include "UnitTypes/Work/WorkBase.h"
#include "Utilities/Tools.h"
#include "screens/HomeContainer.h"
#include "screens/PartContainer.h"
#include "iwb/controls/navibar/NaviBarMigration.h"

#include "platform/console/Console.h"
#include "platform/runtime/StaticResets.h"

namespace screens {

namespace {
const QString kSong = QStringLiteral("song");
const QString kGrammarVideo = QStringLiteral("grammarVideo");
const QString kGame = QStringLiteral("game");
} // namespace

QString ExerciseLoader::qualifiedName(const QString &unitType, int unitNo)
{
    if (unitType == kSong)
        return UnitTypes::PageFamilies::qualifiedName(QStringLiteral("Song"), 1);
    if (unitType == kGrammarVideo)
        return UnitTypes::PageFamilies::qualifiedName(QStringLiteral("GrammarVideo"), 1);
    // Only the first letter is raised: "unit" with number 3 becomes "UnitTypes.Unit.Unit3".
    return UnitTypes::PageFamilies::qualifiedName(Utilities::Tools::capitalizeFirstLetter(unitType), unitNo);
}

ExerciseLoader::Registry &ExerciseLoader::registry()
{
    // These run on every call of registry(), so registering has to tolerate repetition.
    UnitTypes::Game::GamesBase::registerClasses();
    UnitTypes::Work::WorkBase::registerClasses();
    UnitTypes::PageClasses::registerAll();
    return Registry::instance();
}

ExerciseLoader::PageClass ExerciseLoader::getClass(HomeContainer *home)
{
    if (!home)
        return ClassReference = PageClass{};
    home->state = ScreenState::Page;
    if (auto *bar = home->naviBar.data())
        bar->handleNaviBar();

    const QString unitType = home->unitType;
    if (unitType == kGame)
        platform::console::Console::line(GameLine);
    PageClass resolved;
    resolved.qualifiedName = qualifiedName(unitType, home->unitNo);
    Registry &classes = registry();
    if (!classes.contains(resolved.qualifiedName)) {
        platform::console::Console::line(MissingClassLine + resolved.qualifiedName);
        // The name is kept although the factory is empty: the result tests false but still tells
        // what was looked for.
        return ClassReference = PageClass{resolved.qualifiedName, {}};
    }
    // The name is captured by value and looked up again at creation, so the factory stays usable
    // after this call returns.
    resolved.factory = [name = resolved.qualifiedName] { return Registry::instance().create(name); };
    if (unitType == kSong || unitType == kGrammarVideo || unitType == kGame) {
        // Null when any level between the home screen and the part is not open.
        if (PartContainer *part = home->openPart())
            part->setVisible(true);
    }
    return ClassReference = resolved;
}

void ExerciseLoader::resetStatics()
{
    ClassReference = PageClass{};
}

const platform::runtime::StaticReset registeredReset(QStringLiteral("ExerciseLoader"), &ExerciseLoader::resetStatics);

} // namespace screens
