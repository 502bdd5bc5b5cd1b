/*
 * Turns a table of page cases into the exercises of a page. build reads the navigation position,
 * find picks the case under the page's rules, and addExercise creates and adds each exercise in
 * turn. When no case fits, build stops before the caller's callback and before anything is added
 * to the page.
 */
#include "UnitTypes/PageBuilder.h"

#include "UnitTypes/ExerciseAppliers.h"
#include "UnitTypes/UnitTypeBase.h"
#include "exercises/PageNavigation.h"

#include "platform/console/Console.h"

namespace UnitTypes {

namespace {
using platform::console::Console;
} // namespace

const components::NotificationList &PageBuilder::videoNotification()
{
    static const components::NotificationList list{{QStringLiteral("audioPlayer"), 435, 335},
                                                   {QStringLiteral("grammarVideo"), 490, 245}};
    return list;
}

const QString &PageBuilder::videoNotificationText()
{
    static const QString text =
        QStringLiteral("\nClick on video button to see Video.\n\n\nUse the audio controls to listen.");
    return text;
}

const components::NotificationList &PageBuilder::videoButtonNotification()
{
    static const components::NotificationList list{{QStringLiteral("grammarVideo")}};
    return list;
}

const components::NotificationList &PageBuilder::audioPlayerNotification()
{
    static const components::NotificationList list{{QStringLiteral("audioPlayer")}};
    return list;
}

// Returns a pointer into pages.cases, so the caller must keep pages alive while using it. A
// non-null errorLine is always written: empty on success, otherwise the line to log.
const PageCase *PageBuilder::find(const PageRules &rules, const UnitPages &pages, int part, int obj,
                                  QString *errorLine)
{
    const QString unit = QString::number(pages.unit);
    const bool byPart = rules.choice == PageRules::Choice::PartThenObject;
    // With part-based rules the part range is checked before the cases. If parts is 3, part 4
    // fails here, and without a partErrorWord its error line stays empty.
    if (byPart && (part < 1 || part > rules.parts)) {
        if (errorLine)
            *errorLine = rules.partErrorWord ? *rules.partErrorWord + unit + LoadErrorSuffix : QString();
        return nullptr;
    }
    const PageCase *found = nullptr;
    for (const PageCase &page : pages.cases) {
        // Every accepts the first case whatever the position, PartThenObject needs both numbers to
        // match, and other rules compare the object alone.
        const bool matches = rules.choice == PageRules::Choice::Every ||
                             (page.obj == obj && (!byPart || page.part == part));
        if (matches) {
            found = &page;
            break;
        }
    }
    if (errorLine)
        *errorLine = found ? QString() : rules.objectErrorWord + unit + LoadErrorSuffix;
    return found;
}

void PageBuilder::addExercise(UnitTypeBase &page, const ExerciseCase &exercise)
{
    const MadeExercise made = makeExercise(exercise);
    page.addChild(made.object);
    // An optional step that has to wait until the exercise is a child of the page.
    if (made.afterAdd)
        made.afterAdd();
}

void PageBuilder::build(UnitTypeBase &page, const PageRules &rules, const UnitPages &pages,
                        const std::function<void()> &beforeExercises)
{
    const exercises::BookPosition home = exercises::PageNavigation::current().position().value_or(exercises::BookPosition{});
    const int part = home.partNo;
    const int obj = home.objNo;
    const int objs = home.objsNo;
    Console::line(rules.entryWord + QString::number(pages.unit) + EntryVerb + QString::number(obj) +
                  QLatin1Char('/') + QString::number(objs));
    QString error;
    const PageCase *chosen = find(rules, pages, part, obj, &error);
    if (!chosen) {
        // An empty error means the rules define no message for this part, so nothing is logged.
        if (!error.isEmpty())
            Console::line(error);
        return;
    }
    if (beforeExercises)
        beforeExercises();
    // Each exercise is added before the next is created, so the last one added is the page's own.
    for (const ExerciseCase &exercise : chosen->exercises)
        addExercise(page, exercise);
    // A case that does not set the texts leaves the page's current ones untouched.
    if (chosen->setsInfoTexts)
        page.setNavibarObjectInfoTexts(chosen->info1, chosen->info2);
}

} // namespace UnitTypes
