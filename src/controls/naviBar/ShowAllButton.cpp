#include "controls/naviBar/ShowAllButton.h"

#include "UnitTypes/UnitTypeBase.h"
#include "Utilities/Tools.h"
#include "controls/naviBar/CheckButton.h"
#include "controls/naviBar/NaviBar.h"
#include "exercises/ExerciseOperations.h"

#include "platform/console/Console.h"
#include "platform/display/TouchEvent.h"

#include <algorithm>

namespace controls::naviBar {

using exercises::ExerciseOperations;
using platform::console::Console;
using platform::display::DisplayObject;
using Operation = ExerciseOperations::Operation;

namespace {

struct PageObjectMissing
{
};

// Calls the operation on the first `childrenEx` exercises of the page; one that lacks it is
// named in a console line and skipped.
void callOnEveryExercise(UnitTypes::UnitTypeBase *page, Operation operation, const QString &failure)
{
    if (!page)
        return;
    const QList<QPointer<DisplayObject>> &exercises = page->exercisesArray();
    const int count = std::min<int>(page->childrenEx(), static_cast<int>(exercises.size()));
    for (int index = 0; index < count; ++index) {
        DisplayObject *exercise = exercises.at(index).data();
        try {
            ExerciseOperations *operations = ExerciseOperations::of(exercise);
            if (!operations || !operations->offers(operation))
                throw operation;
            if (operation == Operation::ShowAll)
                operations->showAll();
            else
                operations->hideAll();
        } catch (...) {
            Console::line(ExerciseOperations::textOf(exercise) + failure);
        }
    }
}

} // namespace

ShowAllButton::ShowAllButton(const platform::display::TextureAtlas &atlas, const QString &type, const QString &state,
                             bool pictureShown, Listener ignored, const QString &toolTipText, double toolTipScaleX,
                             double toolTipScaleY, const QString &font, double fontSize, quint32 color, bool bold)
    : NaviBarButton(atlas, type, state, pictureShown,
                    [this](platform::display::TouchEvent &event) { showAllTouched(event); }, toolTipText,
                    toolTipScaleX, toolTipScaleY, font, fontSize, color, bold)
{
    Q_UNUSED(ignored);
}

void ShowAllButton::setBar(NaviBar *bar)
{
    _bar = bar;
}

void ShowAllButton::initButton()
{
    try {
        setState(Disabled);
        auto *page = _bar ? _bar->pageObject() : nullptr;
        if (!page)
            throw PageObjectMissing();
        for (const QPointer<DisplayObject> &exercise : page->exercisesArray()) {
            const ExerciseOperations *operations = ExerciseOperations::of(exercise.data());
            if (!operations || !operations->hasShowAll())
                continue;
            // A free write exercise has no answers to reveal, and it still decides.
            if (!operations->isFree())
                setState(Enabled);
            return;
        }
    } catch (...) {
        Console::line(QStringLiteral("ShowAllButton, init Button error."));
    }
}

void ShowAllButton::showAllTouched(platform::display::TouchEvent &event)
{
    if (!event.touch(event.currentTarget(), platform::display::TouchPhase::Ended))
        return;
    try {
        Console::line(QStringLiteral("Show All Button Pressed"));
        CheckButton *check = _bar ? _bar->naviBar_check.data() : nullptr;
        if (state() == Enabled) {
            Utilities::Tools::playButtonSound();
            if (check) {
                checkState = check->state();
                check->setState(Disabled);
            }
            showAllEx();
            setState(Pressed);
        } else if (state() == Pressed) {
            Utilities::Tools::playButtonSound();
            hideAllEx();
            setState(Enabled);
            // Only a state that was saved is given back.
            if (check && !checkState.isEmpty())
                check->setState(checkState);
        }
    } catch (...) {
        // Swallowed like every failure of the bar's buttons.
    }
}

void ShowAllButton::showAllEx()
{
    callOnEveryExercise(_bar ? _bar->pageObject() : nullptr, Operation::ShowAll, QStringLiteral(" showAll error."));
}

void ShowAllButton::hideAllEx()
{
    callOnEveryExercise(_bar ? _bar->pageObject() : nullptr, Operation::HideAll, QStringLiteral(" hideAll error."));
}

} // namespace controls::naviBar
