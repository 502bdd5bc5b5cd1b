/*
 * Checks both conditions before touching anything, so a false result means that neither the reward
 * nor the show-all button was changed here.
 */
#include "exercises/CompletionReward.h"

#include "UnitTypes/UnitTypeBase.h"
#include "Utilities/Tools.h"
#include "exercises/ExerciseBase.h"
#include "exercises/PageNavigation.h"

namespace exercises {

bool rewardCompletion(const ExerciseBase &exercise, bool forced)
{
    const UnitTypes::UnitTypeBase *page = exercise.pageObject();
    // An exercise without a page object does not count as alone, so just `forced` lets it through.
    const bool alone = page && page->childrenEx() == 1;
    if (!alone && !forced)
        return false;
    Utilities::Tools::playBravo();
    PageNavigation::current().setToolState(BarTool::ShowAll, PageNavigation::Disabled);
    return true;
}

} // namespace exercises
