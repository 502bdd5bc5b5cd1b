#include "UnitTypes/Work/WorkBase.h"

#include "Main.h"
#include "UnitTypes/PageBuilder.h"
#include "UnitTypes/PageFamilies.h"
#include "controls/OnTopSprite.h"
#include "exercises/DragAndDropPictures/DragAndDropPicturesExercise.h"
#include "exercises/ExerciseBase.h"
#include "exercises/components/ClickBG.h"
#include "exercises/Follow/FollowExercise.h"
#include "screens/HomeContainer.h"

#include "platform/console/ClassRegistry.h"

#include <array>

namespace UnitTypes::Work {

namespace {

using Registry = platform::console::ClassRegistry<UnitTypeBase>;

const components::NotificationList &audioPlayerNotification()
{
    static const components::NotificationList list{{QStringLiteral("audioPlayer")}};
    return list;
}

// The notification an exercise makes when it is given the audio player's icon and an empty text,
// so that the standard text shows; the shared records have no word for it, so the page makes it
// just before the exercise, as the exercise's own constructor would.
void addAudioPlayerNotification()
{
    if (!Main::onTopSprite)
        return;
    const exercises::NotificationBoxParams box;
    Main::onTopSprite->addNotification(audioPlayerNotification(), QString(), box.x, box.y, box.width, box.height,
                                       box.font, box.fontSize, box.fontColor, box.fontBold, box.hAlign, box.vAlign);
}

exercises::Follow::FollowExercise *makeFollow(const WorkPage &row)
{
    using exercises::Follow::FollowExercise;
    auto *follow = row.audioPlayerNotification ? new FollowExercise(audioPlayerNotification(), QString())
                                               : new FollowExercise();
    follow->setXY(0, 0);
    follow->setRubrikExists(row.followRubrik.exists);
    follow->setRubrikX(row.followRubrik.x);
    follow->setRubrikY(row.followRubrik.y);
    follow->setRubrikPercent(row.followRubrik.percent);
    follow->setBackgroundExists(row.followBackground.exists);
    follow->setBackgroundX(row.followBackground.x);
    follow->setBackgroundY(row.followBackground.y);
    follow->setBackgroundPercent(row.followBackground.percent);
    const FollowSettings &settings = *row.follow;
    follow->setFirstClicked(settings.firstClicked);
    follow->helpOn = settings.helpOn;
    // Points, then their sizes, then arrows and their scales, then the order over the points.
    follow->setClickMCsXY(settings.clickXY);
    follow->setClickMCsDimensions(settings.clickSize);
    follow->setArrowMCsXY(settings.arrowXY);
    follow->setArrowMCsPercent(settings.arrowPercent);
    follow->setCorrectOrder(settings.correctOrder);
    return follow;
}

template <typename Page>
void add(int number)
{
    Registry &registry = Registry::instance();
    const QString name = PageFamilies::qualifiedName(QStringLiteral("Work"), number);
    if (!registry.contains(name))
        registry.add(name, [] { return new Page(); });
}

} // namespace

const PageRules &WorkBase::rules(int unit)
{
    // Units 1 and 2 begin their entry line with "Work " and their part line with "Unit "; the
    // others the other way round.
    static const PageRules firstUnits{PageRules::Choice::PartThenObject, QStringLiteral("Work "),
                                      QStringLiteral("Work "), QStringLiteral("Unit "), 3};
    static const PageRules laterUnits{PageRules::Choice::PartThenObject, QStringLiteral("Unit "),
                                      QStringLiteral("Unit "), QStringLiteral("Work "), 3};
    return unit <= 2 ? firstUnits : laterUnits;
}

const WorkUnitPages &WorkBase::pages(int unit)
{
    using Table = const WorkUnitPages &(*)();
    static constexpr std::array<Table, Units> tables{&work1Pages, &work2Pages, &work3Pages, &work4Pages,
                                                     &work5Pages, &work6Pages, &work7Pages, &work8Pages};
    static const WorkUnitPages none;
    if (unit < 1 || unit > Units)
        return none;
    return tables.at(static_cast<std::size_t>(unit - 1))();
}

const UnitPages &WorkBase::sharedPages(int unit)
{
    static const std::array<UnitPages, Units + 1> shared = [] {
        std::array<UnitPages, Units + 1> all;
        for (int number = 1; number <= Units; ++number) {
            UnitPages &one = all.at(static_cast<std::size_t>(number));
            one.unit = number;
            for (const WorkPage &row : pages(number).pages)
                one.cases.append(row.page);
        }
        return all;
    }();
    return shared.at(static_cast<std::size_t>(unit >= 1 && unit <= Units ? unit : 0));
}

const WorkPage *WorkBase::find(int unit, int part, int obj)
{
    for (const WorkPage &row : pages(unit).pages)
        if (row.page.part == part && row.page.obj == obj)
            return &row;
    return nullptr;
}

void WorkBase::registerClasses()
{
    add<Work1>(1);
    add<Work2>(2);
    add<Work3>(3);
    add<Work4>(4);
    add<Work5>(5);
    add<Work6>(6);
    add<Work7>(7);
    add<Work8>(8);
}

void WorkBase::addExtras(const WorkPage &row)
{
    if (row.follow) {
        addChild(makeFollow(row));
        return;
    }
    if (row.audioPlayerNotification)
        addAudioPlayerNotification();
}

void WorkBase::build(int unit)
{
    const screens::HomeContainer *home = Main::homeContainer;
    const int part = home ? home->partNo : 0;
    const int obj = home ? home->objNo : 0;
    PageBuilder::build(*this, rules(unit), sharedPages(unit), [this, unit, part, obj] {
        if (const WorkPage *row = find(unit, part, obj))
            addExtras(*row);
    });
    const WorkPage *row = find(unit, part, obj);
    if (row && row->dragClickBackground) {
        using exercises::DragAndDropPictures::DragAndDropPicturesExercise;
        if (auto *drag = qobject_cast<DragAndDropPicturesExercise *>(exercisesArray().value(0).data()))
            drag->addClickBG(new exercises::components::ClickBG());
    }
    initWorkBase();
}

} // namespace UnitTypes::Work
