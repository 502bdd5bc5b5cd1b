/*
 * Builds a line-joining exercise from the lists given to its setters and then runs it on taps.
 * Positions, scales and answers must be set before presentation, which creates the objects from
 * them. Taps change the selection and draw or remove lines; the tap handlers and the check methods
 * finish in recount, which renews the counts and the solved flag. User lines and check lines live
 * in two lists paired by index, and checking swaps which one of a pair is visible. Show-all sets a
 * flag that makes the tap handlers return at once.
 */
#include "exercises/Matching/MatchingExercise.h"
#include "exercises/components/LivingItems.h"

#include "Utilities/Dispose.h"
#include "Utilities/Tools.h"
#include "exercises/Matching/MatchingEndObject.h"
#include "exercises/Matching/MatchingLine.h"
#include "exercises/Matching/MatchingStartObject.h"
#include "exercises/components/ClickBG.h"
#include "exercises/components/ExerciseCheckButton.h"
#include "exercises/components/ItemTaps.h"

#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"

namespace exercises::Matching {

using components::ExerciseCheckButton;
using components::ItemTaps;
using platform::console::Console;

MatchingExercise::MatchingExercise(const OptionalNotificationList &list, const QString &text)
    : ExerciseBase(staticMetaObject, list, text)
{
    setUpType(FilesPrefix, Answers::CheckAndShowAll, SharedFolder);
    isSolved = false;
}

void MatchingExercise::setEndsXY(const QList<QPointF> &points)
{
    _endsXY = points;
    // The total is the number of ends, not of answers or lines; recount needs that many ends
    // joined and right before the exercise is solved.
    _totalNum = static_cast<int>(points.size());
}

void MatchingExercise::addClickBG(components::ClickBG *background, bool addToExercise, bool addListener)
{
    // Nothing is added or listened to yet: presentExercise acts on the two flags, and
    // _clickBGAdded later decides whether unloading takes the background down as well.
    _clickBG = background;
    _clickBGAdded = addToExercise;
    _clickBGListened = addListener;
}

void MatchingExercise::setColorLines(quint32 normal, quint32 correct, quint32 wrong, quint32 showAnswer)
{
    // A line takes its colour when it is created, so a later call does not reach lines already
    // made.
    _colors = {normal, correct, wrong, showAnswer};
}

QList<MatchingStartObject *> MatchingExercise::starts() const { return components::livingItems(_starts); }
QList<MatchingEndObject *> MatchingExercise::ends() const { return components::livingItems(_ends); }
QList<MatchingLine *> MatchingExercise::userLines() const { return components::livingItems(_userLines); }
QList<MatchingLine *> MatchingExercise::checkLines() const { return components::livingItems(_checkLines); }
QList<MatchingLine *> MatchingExercise::solutionLines() const { return components::livingItems(_solutionLines); }
QList<ExerciseCheckButton *> MatchingExercise::coverButtons() const { return components::livingItems(_coverButtons); }
components::ClickBG *MatchingExercise::clickBG() const { return _clickBG.data(); }

void MatchingExercise::addToStage()
{
    setParameters(assets());
    if (platform::display::Image *background = addBackground())
        setChildIndex(background, 0);
    addRubrik();
    // presentExercise takes its frames from this atlas, so the atlas has to be filled first.
    _atlas = atlasOrLine(AtlasName);
    presentExercise();
}

void MatchingExercise::presentExercise()
{
    if (isUnloaded())
        return;
    initCustomTxts();
    auto *layer = new platform::display::Sprite();
    layer->setName(QStringLiteral("linesLayer"));
    // The layer takes no touches, so a line that crosses a marker does not catch the marker's tap.
    // drawLine draws nothing once this layer is gone.
    layer->setTouchable(false);
    addChild(layer);
    _linesLayer = layer;

    if (_clickBG) {
        if (_clickBGAdded)
            addChild(_clickBG);
        if (_clickBGListened)
            ItemTaps::listen(*_clickBG, this, [this] { clickBGTapped(); });
    }

    const QList<platform::display::Texture> startFrames = _atlas.textures(_filesPrefix + QStringLiteral("start_"));
    const QList<platform::display::Texture> endFrames = _atlas.textures(_filesPrefix + QStringLiteral("end_"));
    const QList<platform::display::Texture> buttonFrames = _atlas.textures(CheckButtonPrefix);
    // Missing frames are only reported; the objects below are still built, with the empty lists.
    if (startFrames.isEmpty() || endFrames.isEmpty() || buttonFrames.isEmpty())
        Console::line(name() + QStringLiteral(", start, end or check button frames not found"));

    for (int index = 0; index < _startsXY.size(); ++index) {
        auto *start = new MatchingStartObject(startFrames, index, _startsXY.at(index).x(), _startsXY.at(index).y(),
                                              _startsScale.value(index, 1));
        addChild(start);
        _starts.append(start);
        ItemTaps::listen(*start, this, [this, index] { startTapped(index); });
    }
    for (int index = 0; index < _endsXY.size(); ++index) {
        // The end positions set how many ends there are. A missing button position gives the point
        // 0, 0, a missing scale gives 1 and missing answers give an empty list; surplus entries
        // are ignored.
        const QPointF buttonAt = _buttonsXY.value(index);
        auto *button = new ExerciseCheckButton(buttonFrames, index + 1, buttonAt.x(), buttonAt.y(),
                                               _buttonsScale.value(index, 1));
        // The button keeps this function, so it captures guarded pointers: a touch that arrives
        // after the button or the exercise is gone does nothing.
        const QPointer<ExerciseCheckButton> guard(button);
        const QPointer<MatchingExercise> self(this);
        button->setListener([self, guard, index](platform::display::Event &event) {
            if (self && guard && ItemTaps::endedOn(event, *guard))
                self->checkButtonTapped(index);
        });
        addChild(button);
        auto *end = new MatchingEndObject(endFrames, index, _endsXY.at(index).x(), _endsXY.at(index).y(),
                                          _endsScale.value(index, 1), _answers.value(index));
        // The end switches this button on and off as its lines come and go, so it must have it
        // before the first line is drawn.
        end->setCheckBtn(button);
        addChild(end);
        _ends.append(end);
        listenToEnd(*end, true);
    }
    for (int index = 0; index < _endsXY.size(); ++index) {
        for (int answer : _answers.value(index)) {
            // With four starts, 1 to 4 pass, and answer 3 becomes start 2. A number outside that
            // range gets no solution line but stays in the end's answers, so tapping can never
            // solve that end.
            if (answer < 1 || answer > _startsXY.size()) {
                Console::line(name() + QStringLiteral(", answer out of range : ") + QString::number(answer));
                continue;
            }
            auto *line = new MatchingLine(answer - 1, index, startPoint(answer - 1), endPoint(index), _colors.showAnswer);
            line->setVisible(false);
            addChild(line);
            _solutionLines.append(line);
        }
        const QPointF buttonAt = _buttonsXY.value(index);
        // A second button with the same number, place and scale but no listener. showAll makes it
        // visible on the child's own button, whose grade is thereby left untouched underneath.
        auto *cover = new ExerciseCheckButton(buttonFrames, index + 1, buttonAt.x(), buttonAt.y(),
                                              _buttonsScale.value(index, 1));
        cover->setVisible(false);
        addChild(cover);
        _coverButtons.append(cover);
    }
    ExerciseBase::presentExercise();
}

QPointF MatchingExercise::startPoint(int start) const
{
    return _startsXY.value(start);
}

QPointF MatchingExercise::endPoint(int end) const
{
    return _endsXY.value(end);
}

void MatchingExercise::listenToEnd(MatchingEndObject &end, bool listen)
{
    if (listen) {
        const int index = end.i();
        ItemTaps::listen(end, this, [this, index] { endTapped(index); });
    } else {
        ItemTaps::stopListening(end, this);
    }
}

void MatchingExercise::listenToStarts(bool listen)
{
    for (MatchingStartObject *start : starts()) {
        const int index = start->i();
        if (listen)
            ItemTaps::listen(*start, this, [this, index] { startTapped(index); });
        else
            ItemTaps::stopListening(*start, this);
    }
}

void MatchingExercise::selectStart(int index)
{
    // No start has the index -1, so selectStart(-1) takes the clicked look from all of them; that
    // is how a selection is cleared. selectEnd works the same way.
    for (MatchingStartObject *start : starts())
        start->setClicked(start->i() == index);
    _selectedStart = index;
}

void MatchingExercise::selectEnd(int index)
{
    for (MatchingEndObject *end : ends())
        end->setClicked(end->i() == index);
    _selectedEnd = index;
}

void MatchingExercise::clearSelections()
{
    selectStart(-1);
    selectEnd(-1);
}

void MatchingExercise::startTapped(int index)
{
    if (isUnloaded() || _showingAll)
        return;
    Console::line(QStringLiteral("Matching Exercise, Start Item : ") + QString::number(index) +
                  QStringLiteral(", Clicked"));
    selectStart(index);
    // The list gives null for -1, so with no end selected the tap only selects the start. If end 2
    // is selected and joined to start 1, a tap on start 1 removes that line and clears both
    // selections.
    MatchingEndObject *end = _ends.value(_selectedEnd);
    if (end && end->isMatchedTo(index)) {
        removeLine(index, _selectedEnd);
        recount(false);
    }
}

void MatchingExercise::endTapped(int index)
{
    if (isUnloaded() || _showingAll)
        return;
    Console::line(QStringLiteral("Matching Exercise, End Object ") + QString::number(index) + QStringLiteral(" Clicked"));
    MatchingEndObject *end = _ends.value(index);
    if (!end)
        return;
    selectEnd(-1);
    // With a start selected, the tap draws the line and ends the selection; if that line exists
    // already, the start stays selected. With none, only an end that has lines becomes selected,
    // ready for a tap on a start or on the background to remove them.
    if (_selectedStart >= 0) {
        if (end->isMatchedTo(_selectedStart)) {
            Console::line(QStringLiteral("Matching Exercise, Line already exists"));
        } else {
            drawLine(_selectedStart, index);
            selectStart(-1);
        }
    } else if (end->matched()) {
        selectEnd(index);
    }
    recount(false);
}

void MatchingExercise::drawLine(int start, int end)
{
    MatchingEndObject *target = _ends.value(end);
    if (!target || !_linesLayer)
        return;
    auto *line = new MatchingLine(start, end, startPoint(start), endPoint(end), _colors.normal);
    _linesLayer->addChild(line);
    // Each link adds one entry to both lists in the same call, so index 2 in one is the same link
    // as index 2 in the other. removeLine and showLinesOf depend on this pairing.
    _userLines.append(line);
    target->matchWith(start);
    // Whether the link is right is settled here once, by the colour; the line then stays hidden
    // until its end is checked.
    auto *check = new MatchingLine(start, end, startPoint(start), endPoint(end),
                                   target->isCorrect(start) ? _colors.correct : _colors.wrong);
    check->setVisible(false);
    _linesLayer->addChild(check);
    _checkLines.append(check);
}

void MatchingExercise::removeLine(int start, int end, bool removeAll)
{
    MatchingEndObject *target = _ends.value(end);
    // A checked end keeps its lines until it is unchecked: its lines are its grade.
    if (!target || target->checked())
        return;
    for (qsizetype index = 0; index < _userLines.size(); ++index) {
        const MatchingLine *line = _userLines.at(index);
        if (!line || line->from() != start || line->to() != end)
            continue;
        // Taking both lines of the pair out at the same index keeps the lists aligned. The loop
        // ends right after, because the index now belongs to the next line.
        Utilities::Dispose::displayObj(_userLines.takeAt(index));
        if (index < _checkLines.size())
            Utilities::Dispose::displayObj(_checkLines.takeAt(index));
        break;
    }
    // This also recomputes the solved state and disables the check button once the last line is
    // gone.
    target->removeMatchWith(start);
    // clickBGTapped removes several lines in a row and clears the selections itself, so it passes
    // true.
    if (!removeAll)
        clearSelections();
}

void MatchingExercise::clickBGTapped()
{
    if (isUnloaded() || _showingAll)
        return;
    selectStart(-1);
    MatchingEndObject *end = _ends.value(_selectedEnd);
    if (!end)
        return;
    // The loop needs its own copy, because removeLine shortens the end's list while it runs.
    const QList<int> linked = end->matchedTo();
    for (qsizetype at = linked.size() - 1; at >= 0; --at)
        removeLine(linked.at(at), end->i(), true);
    selectEnd(-1);
    recount(false);
}

void MatchingExercise::showLinesOf(int end, bool checkedLook)
{
    for (qsizetype index = 0; index < _userLines.size(); ++index) {
        MatchingLine *line = _userLines.at(index);
        // A negative end stands for the lines of all ends.
        if (!line || (end >= 0 && line->to() != end))
            continue;
        line->setVisible(!checkedLook);
        if (MatchingLine *check = _checkLines.value(index))
            check->setVisible(checkedLook);
    }
}

void MatchingExercise::grade(MatchingEndObject &end)
{
    if (ExerciseCheckButton *button = end.checkBtn())
        button->setState(end.solved() ? ExerciseCheckButton::Correct : ExerciseCheckButton::Wrong);
    // Closing the end to taps keeps its links, and so its grade, fixed until it is unchecked.
    listenToEnd(end, false);
    end.setChecked(true);
}

void MatchingExercise::checkButtonTapped(int index)
{
    if (isUnloaded() || _showingAll)
        return;
    Console::line(QStringLiteral("Matching Exercise, End Check Button ") + QString::number(index) +
                  QStringLiteral(" Clicked"));
    MatchingEndObject *end = _ends.value(index);
    if (!end || !end->matched())
        return;
    // The same button takes its grade back: the end opens to taps again and its plain lines
    // return.
    if (end->checked()) {
        if (ExerciseCheckButton *button = end->checkBtn())
            button->setState(ExerciseCheckButton::Enabled);
        listenToEnd(*end, true);
        end->setChecked(false);
        showLinesOf(index, false);
    } else {
        // The sounds are played here and not in grade, so checkAll does not play one for each end.
        if (end->solved())
            Utilities::Tools::playCorrectSound();
        else
            Utilities::Tools::playWrongSound();
        grade(*end);
        showLinesOf(index, true);
        clearSelections();
    }
    recount(true);
}

void MatchingExercise::recount(bool refreshScoreBox)
{
    if (isUnloaded())
        return;
    countItems(ends(), [](const MatchingEndObject *end) {
        return ItemState{end->matched(), end->checked(), end->solved()};
    });
    // Taps that only change lines pass false, so they leave the score box alone until a grade
    // changes.
    if (refreshScoreBox)
        updateScoreBox();
    // The flag changes only when every joined end is checked, and otherwise keeps its last value.
    // With 4 ends, 3 joined and 3 checked give false because 3 is not the total; 4 joined, 4
    // checked and 4 correct give true.
    if (_activeNum == _checkedNum)
        isSolved = _correctNum == _totalNum && _activeNum == _totalNum;
    ItemTaps::refreshNaviBarCheck();
}

void MatchingExercise::checkAll()
{
    for (MatchingEndObject *end : ends()) {
        // Ends without lines are passed over; an end that is already checked simply gets the same
        // grade again.
        if (end->matched())
            grade(*end);
    }
    showLinesOf(-1, true);
    clearSelections();
    recount(true);
}

void MatchingExercise::uncheckAll()
{
    for (MatchingEndObject *end : ends()) {
        if (!end->matched() || !end->checked())
            continue;
        if (ExerciseCheckButton *button = end->checkBtn())
            button->setState(ExerciseCheckButton::Enabled);
        // While the answers are shown the end stays closed to taps; hideAll opens the unchecked
        // ends again.
        if (!_showingAll)
            listenToEnd(*end, true);
        end->setChecked(false);
    }
    showLinesOf(-1, false);
    recount(true);
}

void MatchingExercise::showAll()
{
    // The background and the child's check buttons keep their listeners during show-all; this flag
    // is what makes their handlers ignore taps.
    _showingAll = true;
    for (MatchingLine *line : userLines())
        line->setVisible(false);
    for (MatchingLine *line : checkLines())
        line->setVisible(false);
    for (ExerciseCheckButton *cover : coverButtons())
        cover->setVisible(true);
    for (MatchingLine *line : solutionLines())
        line->setVisible(true);
    listenToStarts(false);
    for (MatchingEndObject *end : ends())
        listenToEnd(*end, false);
}

void MatchingExercise::hideAll()
{
    _showingAll = false;
    // Each end returns to its own look: check lines if it is checked, plain lines if not.
    for (MatchingEndObject *end : ends())
        showLinesOf(end->i(), end->checked());
    for (ExerciseCheckButton *cover : coverButtons())
        cover->setVisible(false);
    for (MatchingLine *line : solutionLines())
        line->setVisible(false);
    listenToStarts(true);
    // A checked end stays closed to new lines until it is unchecked.
    for (MatchingEndObject *end : ends()) {
        if (!end->checked())
            listenToEnd(*end, true);
    }
}

void MatchingExercise::unloadOwnParts(Utilities::UnloadSteps &steps)
{
    steps.run([this] {
        // A background that was added to the exercise is unloaded with it; one that was not only
        // loses this exercise's listener and is left to its owner.
        if (_clickBG && _clickBGAdded)
            _clickBG->unload();
        else if (_clickBG)
            ItemTaps::stopListening(*_clickBG, this);
    });
    steps.run([this] { _atlas = platform::display::TextureAtlas(); });
    steps.run([this] {
        // Each end unloads its check button as well, so those buttons need no step of their own.
        for (MatchingEndObject *end : ends())
            end->unload();
        _ends.clear();
    });
    steps.run([this] {
        for (MatchingStartObject *start : starts())
            start->unload();
        _starts.clear();
    });
    steps.run([this] {
        // User and check lines are children of the lines layer, solution lines of the exercise
        // itself. All of them go before the next step disposes the layer.
        for (MatchingLine *line : userLines() + checkLines() + solutionLines())
            Utilities::Dispose::displayObj(line);
        _userLines.clear();
        _checkLines.clear();
        _solutionLines.clear();
    });
    steps.run([this] {
        for (ExerciseCheckButton *cover : coverButtons())
            cover->unload();
        _coverButtons.clear();
        Utilities::Dispose::sprite(_linesLayer);
    });
    // The base class adds its steps last, after the exercise's own parts.
    ExerciseBase::unloadOwnParts(steps);
}

} // namespace exercises::Matching
