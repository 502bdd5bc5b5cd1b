/*
 * Switches the page between hidden and revealed answers, with the button's own state as the memory
 * of which side it is on. initButton picks the starting state for a page, and tapped then flips
 * between enabled and pressed. The check button's state is set aside on the first tap and returned
 * on the second.
 */
#include "controls/naviBar/ShowAllButton.h"

#include "UnitTypes/UnitTypeBase.h"
#include "Utilities/Tools.h"
#include "controls/naviBar/CheckButton.h"
#include "controls/naviBar/NaviBar.h"
#include "exercises/ExerciseOperations.h"

#include "platform/console/Console.h"

namespace controls::naviBar {

using exercises::ExerciseOperations;
using platform::console::Console;
using platform::display::DisplayObject;

ShowAllButton::ShowAllButton(const platform::display::TextureAtlas &atlas, const QString &type, const QString &state,
                             bool pictureShown, Listener, const QString &toolTipText, double toolTipScaleX,
                             double toolTipScaleY, const QString &font, double fontSize, quint32 color, bool bold)
    : BarToolButton(atlas, type, state, pictureShown, toolTipText, toolTipScaleX, toolTipScaleY, font, fontSize,
                    color, bold)
{
}

void ShowAllButton::initButton()
{
    setState(Disabled);
    auto *page = pageObject();
    if (!page) {
        Console::line(QStringLiteral("ShowAllButton, init Button error."));
        return;
    }
    // The loop ends at the first exercise that offers a reveal. If the first has none, the second
    // is free and the third is not, the second decides and the button stays disabled.
    for (const QPointer<DisplayObject> &exercise : page->exercisesArray()) {
        const ExerciseOperations *operations = ExerciseOperations::of(exercise.data());
        if (!operations || !operations->hasShowAll())
            continue;
        // A free write exercise has no answers to reveal, and it still decides.
        if (!operations->isFree())
            setState(Enabled);
        return;
    }
}

void ShowAllButton::tapped()
{
    Console::line(QStringLiteral("Show All Button Pressed"));
    CheckButton *check = bar() ? bar()->naviBar_check.data() : nullptr;
    if (state() == Enabled) {
        Utilities::Tools::playButtonSound();
        if (check) {
            // Saved before the next line overwrites it with "disabled"; the other way round, the
            // second tap would give back a dead check button.
            checkState = check->state();
            check->setState(Disabled);
        }
        showAllEx();
        // A pressed button stays live, which lets the second tap arrive and hide the answers.
        setState(Pressed);
    } else if (state() == Pressed) {
        Utilities::Tools::playButtonSound();
        hideAllEx();
        setState(Enabled);
        // Only a state that was saved is given back.
        if (check && !checkState.isEmpty())
            check->setState(checkState);
    }
}

void ShowAllButton::showAllEx()
{
    callOnPageExercises(Operation::ShowAll, &ExerciseOperations::showAll, QStringLiteral(" showAll error."));
}

void ShowAllButton::hideAllEx()
{
    callOnPageExercises(Operation::HideAll, &ExerciseOperations::hideAll, QStringLiteral(" hideAll error."));
}

} // namespace controls::naviBar
