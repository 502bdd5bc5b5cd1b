#include "exercises/CompletionReward.h"

#include "Main.h"
#include "UnitTypes/UnitTypeBase.h"
#include "Utilities/Tools.h"
#include "controls/naviBar/ShowAllButton.h"
#include "exercises/ExerciseBase.h"
#include "iwb/controls/navibar/NaviBarMigration.h"
#include "screens/HomeContainer.h"

namespace exercises {

bool rewardCompletion(const ExerciseBase &exercise, bool forced)
{
    const UnitTypes::UnitTypeBase *page = exercise.pageObject();
    const bool alone = page && page->childrenEx() == 1;
    if (!alone && !forced)
        return false;
    Utilities::Tools::playBravo();
    if (Main::homeContainer && Main::homeContainer->naviBar && Main::homeContainer->naviBar->naviBar_showAll)
        Main::homeContainer->naviBar->naviBar_showAll->setState(QStringLiteral("disabled"));
    return true;
}

} // namespace exercises
