/*
 * Turns a finished touch into a call of the subclass's tapped and gives subclasses their way to
 * the bar, the open page and its exercises. The bar is set after construction; until then there is
 * no page, and the page operations do nothing.
 */
#include "controls/naviBar/BarToolButton.h"

#include "UnitTypes/UnitTypeBase.h"
#include "controls/naviBar/NaviBar.h"

#include "platform/console/Console.h"
#include "platform/display/TouchEvent.h"

#include <algorithm>

namespace controls::naviBar {

using exercises::ExerciseOperations;
using platform::display::DisplayObject;

// The handler captures this and ends in tapped, which is pure virtual here, so it must not be
// called before the subclass is fully constructed.
BarToolButton::BarToolButton(const platform::display::TextureAtlas &atlas, const QString &type,
                             const QString &state, bool pictureShown, const QString &toolTipText,
                             double toolTipScaleX, double toolTipScaleY, const QString &font, double fontSize,
                             quint32 color, bool bold)
    : NaviBarButton(atlas, type, state, pictureShown, [this](platform::display::TouchEvent &event) { onTouch(event); },
                    toolTipText, toolTipScaleX, toolTipScaleY, font, fontSize, color, bold)
{
}

// The bar is held through QPointer, so bar() and pageObject() give null again once the bar is
// destroyed.
void BarToolButton::setBar(NaviBar *bar)
{
    _bar = bar;
}

void BarToolButton::onTouch(platform::display::TouchEvent &event)
{
    if (!event.touch(event.currentTarget(), platform::display::TouchPhase::Ended))
        return;
    tapped();
}

NaviBar *BarToolButton::bar() const
{
    return _bar.data();
}

UnitTypes::UnitTypeBase *BarToolButton::pageObject() const
{
    return _bar ? _bar->pageObject() : nullptr;
}

void BarToolButton::callOnPageExercises(Operation operation, void (ExerciseOperations::*call)(),
                                        const QString &failureSuffix) const
{
    const UnitTypes::UnitTypeBase *page = pageObject();
    if (!page)
        return;
    const QList<QPointer<DisplayObject>> &exercises = page->exercisesArray();
    // The smaller number wins: childrenEx 3 with five list entries visits three, childrenEx 4 with
    // two entries visits two.
    const int count = std::min<int>(page->childrenEx(), static_cast<int>(exercises.size()));
    for (int index = 0; index < count; ++index) {
        DisplayObject *exercise = exercises.at(index).data();
        ExerciseOperations *operations = ExerciseOperations::of(exercise);
        if (operations && operations->offers(operation))
            (operations->*call)();
        else
            platform::console::Console::line(ExerciseOperations::textOf(exercise) + failureSuffix);
    }
}

} // namespace controls::naviBar
