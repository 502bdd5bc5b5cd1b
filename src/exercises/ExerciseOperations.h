#pragma once

#include "platform/display/DisplayObject.h"

#include <QString>

namespace exercises {

// What the navigation bar asks of the exercises of a page: the operations it calls by name,
// which each type offers or not, and the counters and flags its check and show-all buttons sum.
// Exercise types implement it. A caller that meets an exercise without an operation (or without
// this interface at all) treats it as a failure of that one call, writes its console line and
// goes on with the next exercise.
class ExerciseOperations
{
public:
    enum class Operation { ShowAll, HideAll, CheckAll, UncheckAll, ResetAudioButtons, ChangePart, PresentPart };

    virtual ~ExerciseOperations() = default;

    // Whether the type offers the operation; most offer the four answer operations, empty
    // where there is nothing to reveal or grade.
    virtual bool offers(Operation operation) const = 0;

    virtual void showAll() {}
    virtual void hideAll() {}
    virtual void checkAll() {}
    virtual void uncheckAll() {}
    // Stops the exercise's own sound and gives its buttons their idle look.
    virtual void resetAudioButtons() {}
    // Turns the pages of a multi-page exercise: the page `step` away, then shows it.
    virtual int changePart(int step) { return step; }
    virtual void presentPart(int part) { static_cast<void>(part); }

    // Counters: items answered, graded, correct, and in all.
    virtual int activeNum() const = 0;
    virtual int checkedNum() const = 0;
    virtual int correctNum() const = 0;
    virtual int totalNum() const = 0;
    virtual bool isCheckable() const = 0;
    virtual bool hasShowAll() const = 0;
    // Only a write exercise in free mode says yes: its answers are never graded.
    virtual bool isFree() const { return false; }
    // Refreshes the score box the exercise reports to, when it has one.
    virtual void updateScoreBox() {}

    // How console lines name an exercise: its display name, else its class.
    static QString textOf(const platform::display::DisplayObject *exercise)
    {
        if (!exercise)
            return QStringLiteral("null");
        if (!exercise->name().isEmpty())
            return exercise->name();
        return QString::fromLatin1(exercise->metaObject()->className()).replace(QStringLiteral("::"), QStringLiteral("."));
    }

    // The operations of a page's exercise, or none when it doesn't take them.
    static ExerciseOperations *of(platform::display::DisplayObject *exercise)
    {
        return dynamic_cast<ExerciseOperations *>(exercise);
    }
};

} // namespace exercises
