/*
 * Builds a multiple-choice exercise from per-sentence parameters and runs its picking, grading and
 * answer display. addToStage fetches the atlas and calls presentExercise, which makes the
 * sentences and starts listening to their choices. A pick marks its sentence occupied and makes
 * the check clip listen; that clip then toggles between graded and ungraded, and both kinds of tap
 * end in recount. showAll and hideAll change what is displayed and listened to, while the picks
 * and grades stay stored in the sentences.
 */
#include "exercises/MultipleChoice/MultipleChoiceExercise.h"
#include "exercises/components/LivingItems.h"

#include "Utilities/Scale9Image.h"
#include "Utilities/Tools.h"
#include "exercises/MultipleChoice/MultipleChoiceChoice.h"
#include "exercises/MultipleChoice/MultipleChoiceSentence.h"
#include "exercises/PageNavigation.h"
#include "exercises/components/ItemTaps.h"

#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Image.h"

#include <cmath>

namespace exercises::MultipleChoice {

using components::ItemTaps;
using platform::console::Console;

namespace {

const QRectF NineSliceCentre(4, 4, 22, 22);

bool stretchesByNineSlice(const QString &type)
{
    return type == QStringLiteral("rectangle") || type == QStringLiteral("line");
}

} // namespace

MultipleChoiceExercise::MultipleChoiceExercise(const OptionalNotificationList &list, const QString &text)
    : ExerciseBase(staticMetaObject, list, text)
{
    setUpType(FilesPrefix, Answers::CheckAndShowAll, SharedFolder);
    isSolved = false;
}

void MultipleChoiceExercise::setSentencesType(const QStringList &types)
{
    // Starting over drops everything the other setters stored, so they must be called again after
    // a second call.
    _params.clear();
    for (const QString &type : types)
        _params.append(SentenceParams{type, {}, {}, {}, {}, 0, {}, 1});
    _totalNum = static_cast<int>(_params.size());
}

void MultipleChoiceExercise::setChoicesXY(const QList<QList<QPointF>> &points)
{
    // The loop follows the sentences, not the input: with 3 sentences and 2 lists the third gets
    // an empty list and so no choices, while a surplus list is dropped. The setters below pair
    // their input the same way.
    for (qsizetype index = 0; index < _params.size(); ++index)
        _params[index].choicesXY = points.value(index);
}

void MultipleChoiceExercise::setChoicesPercent(const QList<QList<double>> &scales)
{
    _percentMode = true;
    for (qsizetype index = 0; index < _params.size(); ++index)
        _params[index].choicesPercent = scales.value(index);
}

void MultipleChoiceExercise::setChoicesDimensions(const QList<QList<QSizeF>> &sizes)
{
    // Only sizes that arrive after percentages are refused here. Sizes set earlier stay stored,
    // but makeGraphic ignores them once percent mode is on.
    if (_percentMode) {
        Console::line(BothSizesLine);
        return;
    }
    for (qsizetype index = 0; index < _params.size(); ++index)
        _params[index].choicesDimensions = sizes.value(index);
}

void MultipleChoiceExercise::setChoicesColors(const QList<QStringList> &colors)
{
    for (qsizetype index = 0; index < _params.size(); ++index)
        _params[index].colors = colors.value(index);
}

void MultipleChoiceExercise::setCorrectSentenceChoices(const QList<int> &answers)
{
    for (qsizetype index = 0; index < _params.size(); ++index)
        _params[index].answer = answers.value(index);
}

void MultipleChoiceExercise::setCheckButtonsXY(const QList<QPointF> &points)
{
    for (qsizetype index = 0; index < _params.size(); ++index)
        _params[index].checkXY = points.value(index);
}

void MultipleChoiceExercise::setCheckButtonsScale(const QList<double> &scales)
{
    for (qsizetype index = 0; index < _params.size(); ++index)
        _params[index].checkScale = scales.value(index, 1);
}

void MultipleChoiceExercise::setHelp(bool on, int choiceItemsFrame, int correctWrongFrame)
{
    Q_UNUSED(correctWrongFrame);
    _helpOn = on;
    _helpChoiceFrame = choiceItemsFrame;
}

QList<MultipleChoiceSentence *> MultipleChoiceExercise::sentences() const
{
    return components::livingItems(_sentences);
}

void MultipleChoiceExercise::addToStage()
{
    setParameters(assets());
    // buildSentence and makeGraphic read their textures from this atlas, so it is set before
    // presentExercise.
    _atlas = atlasOrLine(AtlasName);
    addBackground();
    addRubrik();
    presentExercise();
}

void MultipleChoiceExercise::presentExercise()
{
    if (isUnloaded())
        return;
    // Custom texts go through the base's one picture, above the background and rubric.
    initCustomTxts();
    for (int index = 0; index < _params.size(); ++index)
        buildSentence(index);
    // Help changes the alpha alone, so a shown mark is not a pick: the sentence stays unoccupied,
    // and its first tap clears the shown marks through setCurrChoice.
    if (_helpOn) {
        for (MultipleChoiceSentence *sentence : sentences()) {
            for (MultipleChoiceChoice *choice : sentence->choice())
                choice->setAlphaState(_helpChoiceFrame != 0 ? 1 : 0);
        }
    }
    ExerciseBase::presentExercise();
}

platform::display::DisplayObject *MultipleChoiceExercise::makeGraphic(const SentenceParams &params, int choice) const
{
    // With _filesPrefix "mc_", type "line" and colour "red" the name is mc_line_red. The colour is
    // looked up by the 0-based choice index.
    const QString textureName = _filesPrefix + params.type + QLatin1Char('_') + params.colors.value(choice);
    platform::display::Texture texture = _atlas.texture(textureName);
    if (texture.isNull()) {
        Console::line(name() + QStringLiteral(", texture not found : ") + textureName);
        // An empty image takes the place of the graphic, so the choice still exists and later
        // choices keep their numbers.
        return new platform::display::Image();
    }
    if (!_percentMode && stretchesByNineSlice(params.type)) {
        auto *graphic = new Utilities::Scale9Image(texture, NineSliceCentre);
        const QSizeF size = params.choicesDimensions.value(choice);
        graphic->setWidth(std::trunc(size.width()));
        graphic->setHeight(std::trunc(size.height()));
        return graphic;
    }
    auto *graphic = new platform::display::Image(texture);
    graphic->setSmoothing(true);
    if (_percentMode) {
        // A texture 41 wide at scale 0.5 gives 20.5, cut to 20.
        const double scale = params.choicesPercent.value(choice, 1);
        graphic->setWidth(std::trunc(graphic->width() * scale));
        graphic->setHeight(std::trunc(graphic->height() * scale));
    } else {
        const QSizeF size = params.choicesDimensions.value(choice);
        graphic->setWidth(std::trunc(size.width()));
        graphic->setHeight(std::trunc(size.height()));
    }
    return graphic;
}

void MultipleChoiceExercise::buildSentence(int index)
{
    const SentenceParams &params = _params.at(index);
    // Sentences and choices are numbered from 1 while the lists start at 0. Appending in index
    // order is what lets the tap handlers find sentence n at index n - 1.
    const int num = index + 1;
    auto *sentence = new MultipleChoiceSentence(num, params.type, params.answer);
    auto *check = new platform::display::FrameClip(_atlas.textures(CheckClipPrefix));
    check->setName(QStringLiteral("checkBtn_") + QString::number(index));
    check->stop();
    check->setXY(std::round(params.checkXY.x()), std::round(params.checkXY.y()));
    // A clip 30 wide at scale 0.75 gives 22.5, rounded to 23. Its position is rounded too, whereas
    // choice positions are cut toward zero.
    if (check->width() > 0 && check->height() > 0) {
        check->setWidth(std::round(check->width() * params.checkScale));
        check->setHeight(std::round(check->height() * params.checkScale));
    }
    sentence->setCheck(check);
    // The points alone decide how many choices there are; surplus colours or sizes have no effect.
    for (int choiceIndex = 0; choiceIndex < params.choicesXY.size(); ++choiceIndex) {
        auto *choice = new MultipleChoiceChoice(makeGraphic(params, choiceIndex), num, choiceIndex + 1);
        const QPointF at = params.choicesXY.at(choiceIndex);
        choice->setXY(std::trunc(at.x()), std::trunc(at.y()));
        sentence->addChoice(choice);
    }
    addChild(sentence);
    _sentences.append(sentence);
    // Only the choices listen at first; the check clip joins them with the first pick, in
    // choiceTapped.
    listenToChoices(*sentence, true);
}

void MultipleChoiceExercise::listenToChoices(MultipleChoiceSentence &sentence, bool listen)
{
    for (MultipleChoiceChoice *choice : sentence.choice()) {
        if (!listen) {
            ItemTaps::stopListening(*choice, this);
            continue;
        }
        // The handler captures numbers, and choiceTapped looks the sentence up again, so no
        // sentence or choice pointer is kept that could dangle.
        const int sentenceNum = choice->sentenceNum();
        const int choiceNum = choice->choiceNum();
        ItemTaps::listen(*choice, this, [this, sentenceNum, choiceNum] { choiceTapped(sentenceNum, choiceNum); });
    }
}

void MultipleChoiceExercise::listenToCheck(MultipleChoiceSentence &sentence, bool listen)
{
    platform::display::FrameClip *check = sentence.check();
    if (!check)
        return;
    const int num = sentence.num();
    if (listen)
        ItemTaps::listen(*check, this, [this, num] { checkTapped(num); });
    else
        ItemTaps::stopListening(*check, this);
}

void MultipleChoiceExercise::choiceTapped(int sentenceNum, int choiceNum)
{
    MultipleChoiceSentence *sentence = _sentences.value(sentenceNum - 1);
    // A number outside the list and a destroyed sentence both yield null, which ends the tap here.
    if (isUnloaded() || _showingAll || !sentence)
        return;
    Console::line(QStringLiteral("Multiple Choice Exercise, Sentence : ") + QString::number(sentenceNum) +
                  QStringLiteral(", Choice : ") + QString::number(choiceNum) + QStringLiteral(" Clicked"));
    PageNavigation::current().setToolState(BarTool::Check, PageNavigation::Enabled);
    sentence->setCurrChoice(choiceNum);
    sentence->setOccupied(true);
    // A new pick cancels an earlier grade. Without clearing the checked flag, the next tap on the
    // clip would undo a grade instead of giving one.
    sentence->setCheckFrame(MultipleChoiceSentence::Ready);
    sentence->setChecked(false);
    listenToCheck(*sentence, true);
    recount(false);
}

void MultipleChoiceExercise::checkTapped(int sentenceNum)
{
    MultipleChoiceSentence *sentence = _sentences.value(sentenceNum - 1);
    if (isUnloaded() || _showingAll || !sentence || !sentence->isOccupied())
        return;
    // The clip is a toggle: after a wrong pick the first tap shows Wrong and the second returns to
    // Ready, leaving the pick in place. Only the grading tap plays a sound.
    if (sentence->isChecked()) {
        sentence->setCheckFrame(MultipleChoiceSentence::Ready);
        sentence->setChecked(false);
    } else {
        const bool right = sentence->isSolved();
        sentence->setCorrect(right);
        if (right)
            Utilities::Tools::playCorrectSound();
        else
            Utilities::Tools::playWrongSound();
        sentence->setChecked(true);
    }
    recount(true);
}

void MultipleChoiceExercise::count()
{
    // An unanswered sentence is never correct, whatever its answer key says.
    countItems(sentences(), [](const MultipleChoiceSentence *sentence) {
        // The correct flag does not wait for grading: a right pick that is still unchecked passes
        // true, false, true.
        return ItemState{sentence->isOccupied(), sentence->isChecked(),
                         sentence->isOccupied() && sentence->isSolved()};
    });
}

void MultipleChoiceExercise::recount(bool refreshScoreBox)
{
    if (isUnloaded())
        return;
    count();
    if (refreshScoreBox)
        updateScoreBox();
    // Both counts must reach the total: with 4 sentences, _correctNum 4 and _activeNum 3 still
    // give false.
    isSolved = _correctNum == _totalNum && _activeNum == _totalNum;
    ItemTaps::refreshNaviBarCheck();
}

void MultipleChoiceExercise::checkAll()
{
    for (MultipleChoiceSentence *sentence : sentences()) {
        if (!sentence->isOccupied() || sentence->isChecked())
            continue;
        sentence->setCorrect(sentence->isSolved());
        sentence->setChecked(true);
    }
    // Every counter follows the grading, so the bar's sums are never stale.
    count();
    isSolved = _score == _totalNum;
    Console::line(QStringLiteral("Multiple Choice Exercise, Check Exercise, isSolved = ") +
                  (isSolved ? QStringLiteral("true") : QStringLiteral("false")));
}

void MultipleChoiceExercise::uncheckAll()
{
    for (MultipleChoiceSentence *sentence : sentences()) {
        if (!sentence->isChecked())
            continue;
        // While the answers are shown the clips stay Idle; hideAll later chooses their frame from
        // the flag cleared here.
        if (!_showingAll)
            sentence->setCheckFrame(MultipleChoiceSentence::Ready);
        sentence->setChecked(false);
    }
    count();
}

void MultipleChoiceExercise::showAll()
{
    _showingAll = true;
    // Marks change by alpha only, so the stored pick survives for hideAll. With answer 2 and pick
    // 3, mark 2 appears and mark 3 disappears.
    for (MultipleChoiceSentence *sentence : sentences()) {
        sentence->setCheckFrame(MultipleChoiceSentence::Idle);
        for (MultipleChoiceChoice *choice : sentence->choice())
            choice->setAlphaState(choice->choiceNum() == sentence->answer() ? 1 : 0);
    }
    for (MultipleChoiceSentence *sentence : sentences()) {
        listenToChoices(*sentence, false);
        if (sentence->isOccupied())
            listenToCheck(*sentence, false);
    }
}

void MultipleChoiceExercise::hideAll()
{
    _showingAll = false;
    for (MultipleChoiceSentence *sentence : sentences()) {
        for (MultipleChoiceChoice *choice : sentence->choice())
            choice->setAlphaState(sentence->isOccupied() && choice->choiceNum() == sentence->currChoice() ? 1 : 0);
        // The frame is worked out again from the flags, since showAll set the clips to Idle and
        // checkAll or uncheckAll may have changed the grades meanwhile.
        if (!sentence->isOccupied())
            sentence->setCheckFrame(MultipleChoiceSentence::Idle);
        else if (!sentence->isChecked())
            sentence->setCheckFrame(MultipleChoiceSentence::Ready);
        else
            sentence->setCorrect(sentence->isSolved());
    }
    for (MultipleChoiceSentence *sentence : sentences()) {
        listenToChoices(*sentence, true);
        if (sentence->isOccupied())
            listenToCheck(*sentence, true);
    }
}

void MultipleChoiceExercise::unloadOwnParts(Utilities::UnloadSteps &steps)
{
    // The sentences go first, then the atlas their graphics were made from, then the base's parts.
    steps.run([this] {
        for (MultipleChoiceSentence *sentence : sentences())
            sentence->unload();
        _sentences.clear();
    });
    steps.run([this] { _atlas = platform::display::TextureAtlas(); });
    ExerciseBase::unloadOwnParts(steps);
}

} // namespace exercises::MultipleChoice
