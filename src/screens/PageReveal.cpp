/*
 * Holds a page back until its exercises are ready, then shows it and draws it at once.
 * hideUntilReady() makes a helper owned by the page, which listens to each exercise and sets a
 * time limit; whichever comes first leads to reveal(), which ends the helper.
 */
#include "screens/PageReveal.h"

#include "UnitTypes/UnitTypeBase.h"
#include "exercises/ExerciseBase.h"

#include "platform/anim/FrameClock.h"
#include "platform/display/Stage.h"

namespace screens {

namespace {

// Null for an entry already destroyed and for an object that is not an exercise; the callers skip
// both, so neither delays the page.
const exercises::ExerciseBase *exerciseOf(const QPointer<platform::display::DisplayObject> &entry)
{
    return qobject_cast<const exercises::ExerciseBase *>(entry.data());
}

} // namespace

bool PageReveal::isReady(const UnitTypes::UnitTypeBase &page)
{
    for (const QPointer<platform::display::DisplayObject> &entry : page.exercisesArray()) {
        const exercises::ExerciseBase *exercise = exerciseOf(entry);
        if (exercise && !exercise->isPresented())
            return false;
    }
    return true;
}

void PageReveal::hideUntilReady(UnitTypes::UnitTypeBase *page)
{
    if (!page || isReady(*page))
        return;
    new PageReveal(page);  // a child of the page: it ends with it
}

PageReveal::PageReveal(UnitTypes::UnitTypeBase *page) : QObject(page), _page(page)
{
    page->setVisible(false);
    for (const QPointer<platform::display::DisplayObject> &entry : page->exercisesArray()) {
        if (const exercises::ExerciseBase *exercise = exerciseOf(entry))
            connect(exercise, &exercises::ExerciseBase::presented, this, &PageReveal::revealWhenReady);
    }
    // Registered under `this`, so that cancelOwner(this) in reveal() withdraws it when the
    // exercises finish within the 3000 ms.
    platform::anim::FrameClock::instance().delayedCall(this, BoundMs, [this] { reveal(); });
}

void PageReveal::revealWhenReady()
{
    // _page is null once reveal() has run, so a signal arriving before deleteLater() takes effect
    // does nothing.
    if (_page && isReady(*_page))
        reveal();
}

void PageReveal::reveal()
{
    if (_page && !_page->isUnloaded()) {
        _page->setVisible(true);
        // The page has waited for its pictures: drawn now, not a turn or two of the loop later.
        if (platform::display::Stage *stage = _page->stage())
            stage->drawNow();
    }
    _page = nullptr;  // once
    platform::anim::FrameClock::instance().cancelOwner(this);
    deleteLater();
}

} // namespace screens
