#include "UnitTypes/ExerciseAppliers.h"

#include "UnitTypes/PageBuilder.h"
#include "exercises/DisplayExercise.h"
#include "exercises/DragAndDropPictures/DragAndDropPicturesExercise.h"
#include "exercises/Matching/MatchingExercise.h"
#include "exercises/MultipleChoice/MultipleChoiceExercise.h"
#include "exercises/ShowAnswer/ShowAnswerPicturesExercise.h"
#include "exercises/VideoExercise.h"
#include "exercises/components/ClickBG.h"

#include <QPointer>

namespace UnitTypes {

namespace {

using exercises::ExerciseBase;

// The constructor's notification arguments; with none the type's own defaults stay.
template <typename Exercise>
Exercise *construct(Notification notification)
{
    switch (notification) {
    case Notification::Video:
        return new Exercise(PageBuilder::videoNotification(), PageBuilder::videoNotificationText());
    case Notification::VideoButton:
        return new Exercise(PageBuilder::videoButtonNotification(), QString());
    case Notification::None:
        break;
    }
    return new Exercise();
}

// Position and the eight picture setters, which every page calls, also for pictures it leaves off.
void applyBase(ExerciseBase &target, const ExerciseCase &exercise)
{
    target.setXY(0, 0);
    target.setRubrikExists(exercise.rubrik.exists);
    target.setRubrikX(exercise.rubrik.x);
    target.setRubrikY(exercise.rubrik.y);
    target.setRubrikPercent(exercise.rubrik.percent);
    target.setBackgroundExists(exercise.background.exists);
    target.setBackgroundX(exercise.background.x);
    target.setBackgroundY(exercise.background.y);
    target.setBackgroundPercent(exercise.background.percent);
    if (exercise.forceBravo)
        target.setForceBravo(true);
}

MadeExercise make(const DisplaySettings &, const ExerciseCase &exercise)
{
    auto *display = construct<exercises::DisplayExercise>(exercise.notification);
    applyBase(*display, exercise);
    return {display, {}};
}

MadeExercise make(const VideoSettings &, const ExerciseCase &exercise)
{
    // The video pages give their exercise no settings at all, not even a position.
    return {construct<exercises::VideoExercise>(exercise.notification), {}};
}

MadeExercise make(const DragAndDropSettings &settings, const ExerciseCase &exercise)
{
    using exercises::DragAndDropPictures::DragAndDropPicturesExercise;
    auto *drag = construct<DragAndDropPicturesExercise>(exercise.notification);
    drag->helpOn(settings.helpDrag, settings.helpShow);
    applyBase(*drag, exercise);
    drag->setColors(settings.normalColor, settings.correctColor, settings.wrongColor);
    // Pictures, then slots, then answers, then the show pictures that follow the answers.
    drag->setDropMCsXY(settings.dropXY);
    drag->setDropMCsPercent(settings.dropPercent);
    drag->setDropMCsTimes(settings.dropTimes);
    drag->setHitMCsXY(settings.hitXY);
    drag->setHitMCsPercent(settings.hitPercent);
    drag->setHitMCsCheckButtonsXY(settings.checkXY);
    drag->setHitMCsCheckButtonsPercent(settings.checkPercent);
    drag->setAnswers(settings.answers);
    drag->showMCsExist = settings.showMCsExist;
    drag->setShowMCsXY(settings.showXY);
    drag->setShowMCsPercent(settings.showPercent);
    return {drag, {}};
}

MadeExercise make(const MatchingSettings &settings, const ExerciseCase &exercise)
{
    using exercises::Matching::MatchingExercise;
    auto *matching = construct<MatchingExercise>(exercise.notification);
    applyBase(*matching, exercise);
    if (settings.clickBackground)
        matching->addClickBG(new exercises::components::ClickBG());
    matching->setStartsXY(settings.startsXY);
    matching->setStartsScale(settings.startsScale);
    matching->setEndsXY(settings.endsXY);
    matching->setEndsScale(settings.endsScale);
    matching->setEndsCheckButtonsXY(settings.checkXY);
    matching->setEndsCheckButtonsScale(settings.checkScale);
    matching->setAnswers(settings.answers);
    return {matching, {}};
}

MadeExercise make(const MultipleChoiceSettings &settings, const ExerciseCase &exercise)
{
    using exercises::MultipleChoice::MultipleChoiceExercise;
    auto *choice = construct<MultipleChoiceExercise>(exercise.notification);
    applyBase(*choice, exercise);
    // The sentence types start the sentence records, so they come first.
    choice->setSentencesType(settings.sentenceTypes);
    choice->setChoicesXY(settings.choicesXY);
    if (!settings.choicesPercent.isEmpty())
        choice->setChoicesPercent(settings.choicesPercent);
    if (!settings.choicesDimensions.isEmpty())
        choice->setChoicesDimensions(settings.choicesDimensions);
    choice->setChoicesColors(settings.choicesColors);
    choice->setCorrectSentenceChoices(settings.correctChoices);
    choice->setCheckButtonsXY(settings.checkXY);
    choice->setCheckButtonsScale(settings.checkScale);
    MadeExercise made{choice, {}};
    if (settings.help) {
        const MultipleChoiceHelp help = *settings.help;
        made.afterAdd = [target = QPointer<MultipleChoiceExercise>(choice), help] {
            if (target)
                target->setHelp(help.on, help.choiceFrame, help.checkFrame);
        };
    }
    return made;
}

MadeExercise make(const ShowAnswerSettings &settings, const ExerciseCase &exercise)
{
    using exercises::ShowAnswer::ShowAnswerPicturesExercise;
    auto *answers = construct<ShowAnswerPicturesExercise>(exercise.notification);
    applyBase(*answers, exercise);
    answers->setTextsFormat(settings.font, settings.fontSize, settings.fontColor, settings.fontBold);
    // The answer fields fix the number of answers, so they come first.
    answers->setAnswerMCsXY(settings.answerXY);
    answers->setAnswerMCsDimensions(settings.answerSize);
    answers->setAnswers(settings.answers);
    answers->setSolutionButtonMCsXY(settings.buttonXY);
    answers->setSolutionButtonMCsPercent(settings.buttonPercent);
    answers->setPicturesXY(settings.picturesXY);
    answers->setPicturesPercent(settings.picturesPercent);
    answers->helpOn = settings.helpOn;
    return {answers, {}};
}

// A type whose class has not reached the program.
template <typename Settings>
MadeExercise make(const Settings &, const ExerciseCase &)
{
    return {};
}

} // namespace

MadeExercise makeExercise(const ExerciseCase &exercise)
{
    return std::visit([&exercise](const auto &settings) { return make(settings, exercise); }, exercise.settings);
}

} // namespace UnitTypes
