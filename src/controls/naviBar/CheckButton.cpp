/*
 * Grades the open page's exercises and sets the button's state from the result. A tap checks or
 * unchecks the page, while handleCheckButton only reads the exercises' counts and brings the state
 * into line. Both add up counts over the same filtered list, and a page that is wholly right ends
 * with this button and the show-all button disabled.
 */
#include "controls/naviBar/CheckButton.h"

#include "UnitTypes/UnitTypeBase.h"
#include "Utilities/Tools.h"
#include "controls/naviBar/NaviBar.h"
#include "controls/naviBar/ShowAllButton.h"
#include "exercises/ExerciseOperations.h"

#include "platform/console/Console.h"

namespace controls::naviBar {

using exercises::ExerciseOperations;
using platform::console::Console;
using platform::display::DisplayObject;

namespace {

using ExerciseList = QList<QPointer<DisplayObject>>;

// The exercises that take part in a check: checkable ones, a write exercise in free mode left out.
QList<DisplayObject *> countedExercises(const ExerciseList &exercises)
{
    // The result holds plain pointers, unlike the guarded ones it is built from, so use it at once
    // and do not store it.
    QList<DisplayObject *> counted;
    for (const QPointer<DisplayObject> &exercise : exercises) {
        const ExerciseOperations *operations = ExerciseOperations::of(exercise.data());
        if (operations && operations->isCheckable() && !operations->isFree())
            counted.append(exercise.data());
    }
    return counted;
}

// A page with nothing to grade (only a free write exercise, say) is not "all right": it earns
// no reward on every report.
bool isWholePageRight(int correct, int total)
{
    return total > 0 && correct == total;
}

QString number(int value)
{
    return QString::number(value);
}

} // namespace

// The Listener is left unnamed and is not passed on; taps reach tapped through the base class.
CheckButton::CheckButton(const platform::display::TextureAtlas &atlas, const QString &type, const QString &state,
                         bool pictureShown, Listener, const QString &toolTipText, double toolTipScaleX,
                         double toolTipScaleY, const QString &font, double fontSize, quint32 color, bool bold)
    : BarToolButton(atlas, type, state, pictureShown, toolTipText, toolTipScaleX, toolTipScaleY, font, fontSize,
                    color, bold)
{
}

// A tap in any other state, such as Disabled, only writes the console line.
void CheckButton::tapped()
{
    Console::line(QStringLiteral("Check Button Pressed"));
    if (state() == Enabled) {
        // The state is set before the check, because a solved page sets Disabled inside checkEx
        // and a later Pressed would overwrite it.
        setState(Pressed);
        checkEx();
    } else if (state() == Pressed) {
        // The button sound belongs to unchecking only; a check plays the correct or wrong sound
        // instead.
        Utilities::Tools::playButtonSound();
        setState(Enabled);
        uncheckEx();
    }
}

void CheckButton::checkEx()
{
    if (auto *page = pageObject())
        checkExercises(page->exercisesArray());
}

void CheckButton::checkExercises(const QList<QPointer<DisplayObject>> &arr)
{
    const QList<DisplayObject *> counted = countedExercises(arr);
    // Counts the filtered exercises, including those skipped below for not offering CheckAll.
    exesToBeChecked = static_cast<int>(counted.size());
    Console::line(QStringLiteral("Exercises to be checked : ") + number(exesToBeChecked));

    int active = 0;
    int correct = 0;
    int total = 0;
    for (DisplayObject *exercise : counted) {
        ExerciseOperations *operations = ExerciseOperations::of(exercise);
        if (!operations->offers(Operation::CheckAll)) {
            Console::line(ExerciseOperations::textOf(exercise) + QStringLiteral(" checkAll error."));
            continue;
        }
        operations->checkAll();
        operations->updateScoreBox();
        // The sums are taken after checkAll has run on the exercise, and a skipped exercise adds
        // to none of them.
        active += operations->activeNum();
        correct += operations->correctNum();
        total += operations->totalNum();
    }
    Console::line(QStringLiteral("Active = ") + number(active));
    Console::line(QStringLiteral("Correct = ") + number(correct));
    Console::line(QStringLiteral("Total = ") + number(total));

    // Two levels of success: with active 5, correct 5 and total 8 the correct sound plays and the
    // button stays Pressed; only 8 correct of 8 also brings the bravo and disables the buttons.
    if (active == correct) {
        Console::line(QStringLiteral("Check Button Solved"));
        Utilities::Tools::playCorrectSound();
        if (isWholePageRight(correct, total)) {
            Utilities::Tools::playBravo();
            disableSolvedPage();
        }
    } else {
        Console::line(QStringLiteral("Check Button not Solved"));
        Utilities::Tools::playWrongSound();
    }
}

// Goes over the page's exercises without the filter used for checking, so a free write exercise is
// unchecked too if it offers the operation.
void CheckButton::uncheckEx()
{
    callOnPageExercises(Operation::UncheckAll, &ExerciseOperations::uncheckAll, QStringLiteral(" uncheckAll error."));
}

// Checks nothing itself. _skipBravo silences only the sound, so a solved page is still disabled;
// _traceable turns on the console lines.
void CheckButton::handleCheckButton(bool _skipBravo, bool _traceable)
{
    auto *page = pageObject();
    // Without a page the list is empty, the sums stay 0, and the button ends Disabled with no
    // bravo.
    const QList<DisplayObject *> counted = page ? countedExercises(page->exercisesArray()) : QList<DisplayObject *>();
    exesToBeChecked = static_cast<int>(counted.size());
    if (_traceable)
        Console::line(QStringLiteral("Exercises to be checked : ") + number(exesToBeChecked));

    int active = 0;
    int checked = 0;
    int correct = 0;
    int total = 0;
    for (DisplayObject *exercise : counted) {
        const ExerciseOperations *operations = ExerciseOperations::of(exercise);
        const int exerciseActive = operations->activeNum();
        const int exerciseChecked = operations->checkedNum();
        const int exerciseCorrect = operations->correctNum();
        const int exerciseTotal = operations->totalNum();
        active += exerciseActive;
        checked += exerciseChecked;
        correct += exerciseCorrect;
        total += exerciseTotal;
    }
    if (_traceable) {
        Console::line(QStringLiteral("Active = ") + number(active));
        Console::line(QStringLiteral("Checked = ") + number(checked));
        Console::line(QStringLiteral("Correct = ") + number(correct));
        Console::line(QStringLiteral("Total = ") + number(total));
    }

    if (active == checked) {
        if (_traceable)
            Console::line(QStringLiteral("Check Button, All Active Checked"));
        // With 4 active and 4 checked the button is Pressed, so the next tap unchecks; with 3
        // checked it is Enabled, so the next tap checks. Nothing active leaves nothing to tap for.
        setState(active == 0 ? Disabled : Pressed);
        if (isWholePageRight(correct, total)) {
            if (!_skipBravo)
                Utilities::Tools::playBravo();
            // Must follow the setState above, which would otherwise put the button back to
            // Pressed.
            disableSolvedPage();
        }
    } else {
        if (_traceable)
            Console::line(QStringLiteral("Check Button, Not All Active Checked"));
        setState(Enabled);
    }
}

void CheckButton::disableSolvedPage()
{
    setState(Disabled);
    // Both the bar and its show-all button may be absent; this button is disabled either way.
    if (bar() && bar()->naviBar_showAll)
        bar()->naviBar_showAll->setState(Disabled);
}

} // namespace controls::naviBar
