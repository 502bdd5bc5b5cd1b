/*
 * Builds a sentence and its check button from each stored parameter set, then keeps the counters
 * in step with them. Typing travels from field to sentence and through the input callback to
 * checkCompletion; a tap reaches checkButtonTapped, which grades, ungrades or toggles the answers
 * before calling it too. checkAll and uncheckAll work on all sentences and recount without
 * refreshing the bar or the score box. Sentences have to be added before presentExercise reads
 * sentencesParams.
 */
#include "exercises/Write/WriteExercise.h"
#include "exercises/components/LivingItems.h"

#include "UnitTypes/UnitTypeBase.h"
#include "Utilities/Tools.h"
#include "exercises/Write/WriteSentence.h"
#include "exercises/Write/WriteTextField.h"
#include "exercises/PageNavigation.h"
#include "exercises/components/ExerciseCheckButton.h"

#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"

namespace exercises::Write {

using components::ExerciseCheckButton;

WriteExercise::WriteExercise(const OptionalNotificationList &list, const QString &text)
    : ExerciseBase(staticMetaObject, list, text)
{
    setUpType(FilesPrefix, Answers::CheckAndShowAll, SharedFolder);
}

// _sentences holds guarded pointers that turn null when a sentence is deleted. Callers use the
// result without a null test, so it must hold live sentences only.
QList<WriteSentence *> WriteExercise::sentences() const
{
    return components::livingItems(_sentences);
}

void WriteExercise::addPlacedPicture(const QString &textureName, const PlaceParams &params)
{
    // A missing texture is skipped without a console line, so the page simply has no such picture.
    if (!assets().hasTexture(textureName))
        return;
    auto *picture = new platform::display::Image(assets().texture(textureName));
    picture->setName(textureName);
    picture->setXY(params.x, params.y);
    // A scale of 0.5 turns 800 by 600 into 400 by 300; at 1 the texture's own size is kept.
    if (params.scale != 1) {
        picture->setWidth(picture->width() * params.scale);
        picture->setHeight(picture->height() * params.scale);
    }
    addChild(picture);
}

void WriteExercise::addToStage()
{
    setParameters(assets());
    _atlas = assets().atlas(AtlasName);
    // Background, rubric, then sentences: the order of adding puts the input fields over the
    // pictures.
    addPlacedPicture(_filesPrefix + QStringLiteral("BG"), _backgroundParams);
    addPlacedPicture(_filesPrefix + QStringLiteral("rubrik"), _rubrikParams);
    presentExercise();
}

void WriteExercise::presentExercise()
{
    if (isUnloaded())
        return;
    initCustomTxts();
    // Without an atlas the frames are looked up among the single textures under the same prefix.
    const QList<platform::display::Texture> frames = _atlas.isNull()
                                                         ? assets().textures(CheckButtonPrefix)
                                                         : _atlas.textures(CheckButtonPrefix);
    if (frames.isEmpty())
        platform::console::Console::line(name() + QStringLiteral(", check button frames not found"));
    for (const WriteSentenceParams &params : std::as_const(sentencesParams)) {
        auto *check = new ExerciseCheckButton(frames, params.id, params.button.x, params.button.y,
                                              params.button.scale);
        auto *sentence = new WriteSentence(params.id, params.texts, check);
        // The button's listener holds a guarded pointer, so a tap arriving after the sentence is
        // deleted does nothing.
        const QPointer<WriteSentence> guard(sentence);
        check->setListener([this, guard](platform::display::Event &event) {
            if (guard)
                checkButtonTapped(*guard, event);
        });
        sentence->setOnInput([this] { checkCompletion(); });
        addChild(sentence);
        _sentences.append(sentence);
        if (sentence->isFree())
            ++_numFree;
    }
    // One sentence that can be judged keeps the exercise checkable: two free out of three changes
    // nothing, three out of three makes it free. With no sentences, 0 equals 0 and it is free as
    // well.
    if (_numFree == sentencesParams.size()) {
        _isFree = true;
        _isCheckable = false;
    }
    _totalNum = static_cast<int>(sentencesParams.size());
    ExerciseBase::presentExercise();
}

// Shared by the single button and checkAll. The sound is left to the tap handler, so checking a
// whole page plays none from here.
void WriteExercise::grade(WriteSentence &sentence)
{
    const bool solved = sentence.isSolved();
    if (ExerciseCheckButton *check = sentence.checkButton())
        check->setState(solved ? ExerciseCheckButton::Correct : ExerciseCheckButton::Wrong);
    sentence.setChecked(true);
    sentence.answersColor(CorrectColor, WrongColor);
}

void WriteExercise::checkButtonTapped(WriteSentence &sentence, platform::display::Event &event)
{
    ExerciseCheckButton *check = sentence.checkButton();
    const auto *touch = dynamic_cast<platform::display::TouchEvent *>(&event);
    // Only the end of a touch on this button counts, so one press acts once rather than in each
    // touch phase.
    if (!check || !touch || !touch->touch(check, platform::display::TouchPhase::Ended) || isUnloaded())
        return;
    platform::console::Console::line(name() + QStringLiteral(", Check Button ") + QString::number(check->id()) +
                                     QStringLiteral(" Clicked"));
    const QString state = check->state();
    // The button's state picks the action: a graded sentence goes back to Enabled with its own
    // colours, an Enabled one is graded, and any other state toggles the shown answers.
    if (state == ExerciseCheckButton::Correct || state == ExerciseCheckButton::Wrong) {
        check->setState(ExerciseCheckButton::Enabled);
        sentence.setChecked(false);
        sentence.answersColorReset();
    } else if (state == ExerciseCheckButton::Enabled) {
        if (sentence.isSolved())
            Utilities::Tools::playCorrectSound();
        else
            Utilities::Tools::playWrongSound();
        grade(sentence);
    } else {
        sentence.answersColorReset();
        sentence.setShowAnswers(!sentence.showAnswers());
    }
    checkCompletion(true);
}

void WriteExercise::recount()
{
    countItems(sentences(), [](const WriteSentence *sentence) {
        return ItemState{sentence->isOccupied(), sentence->isChecked(), sentence->isSolved()};
    });
}

// A free exercise leaves early, so it never touches the score box or the bar. Typing calls this
// with the default false and leaves the score box as it was.
void WriteExercise::checkCompletion(bool refreshScoreBox)
{
    if (_isFree || isUnloaded())
        return;
    recount();
    if (refreshScoreBox)
        updateScoreBox();
    const UnitTypes::UnitTypeBase *page = pageObject();
    // The test is on the type of the page's exercise, not on it being this object. A null page
    // counts as not main.
    const bool isMainExercise = page && qobject_cast<const WriteExercise *>(page->exercise()) != nullptr;
    PageNavigation::current().refreshCheck(!isMainExercise, false);
}

// What the pupil typed is kept inside each field, so hideAll can bring it back. The check buttons
// are disabled for as long as the answers show.
void WriteExercise::showAll()
{
    for (WriteSentence *sentence : sentences()) {
        sentence->setShowAnswers(true);
        if (ExerciseCheckButton *check = sentence->checkButton())
            check->setDisabled(true);
    }
}

void WriteExercise::hideAll()
{
    for (WriteSentence *sentence : sentences()) {
        sentence->setShowAnswers(false);
        if (ExerciseCheckButton *check = sentence->checkButton())
            check->setDisabled(false);
    }
}

void WriteExercise::checkAll()
{
    for (WriteSentence *sentence : sentences()) {
        // Of three sentences, one already checked and one empty, only the third is graded.
        if (!sentence->isChecked() && sentence->isOccupied())
            grade(*sentence);
    }
    // Every counter follows the grading, so the bar's sums are never stale.
    recount();
}

void WriteExercise::uncheckAll()
{
    for (WriteSentence *sentence : sentences()) {
        // Unchecked sentences are skipped because their button may be Disabled for want of input,
        // and Enabled would be wrong there.
        if (!sentence->isChecked())
            continue;
        if (ExerciseCheckButton *check = sentence->checkButton())
            check->setState(ExerciseCheckButton::Enabled);
        sentence->givenAnswers();
        sentence->setChecked(false);
    }
    recount();
}

void WriteExercise::unloadOwnParts(Utilities::UnloadSteps &steps)
{
    steps.run([this] { _atlas = platform::display::TextureAtlas(); });
    steps.run([this] {
        // unload() schedules the sentence's own deletion, so the list is only cleared and nothing
        // is deleted here.
        for (WriteSentence *sentence : sentences())
            sentence->unload();
        _sentences.clear();
    });
    ExerciseBase::unloadOwnParts(steps);
}

} // namespace exercises::Write
