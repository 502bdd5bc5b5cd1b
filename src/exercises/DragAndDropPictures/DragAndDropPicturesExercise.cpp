/*
 * Builds a picture-placing exercise from lists of positions, scales and answers, then runs it by
 * taps. The setters must be called before addToStage, which fetches the atlases and lets
 * presentExercise create the objects from those lists in one pass. Afterwards each slot knows its
 * occupant and its solved and checked flags, while _currDrag and _dropFlag hold the selection. Tap
 * handlers change slots through hitActive, grade and ungrade, and a recount follows each such
 * change. Pictures and slots are numbered from 1, whereas the lists are indexed from 0.
 */
#include "exercises/DragAndDropPictures/DragAndDropPicturesExercise.h"
#include "exercises/components/LivingItems.h"

#include "Utilities/Dispose.h"
#include "Utilities/Tools.h"
#include "exercises/DragAndDropPictures/DragBasePictureObject.h"
#include "exercises/DragAndDropPictures/DragPictureObject.h"
#include "exercises/DragAndDropPictures/DropPictureObject.h"
#include "exercises/components/ClickBG.h"
#include "exercises/components/ExerciseCheckButton.h"
#include "exercises/components/ItemTaps.h"

#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/display/Image.h"

namespace exercises::DragAndDropPictures {

using components::ExerciseCheckButton;
using components::ItemTaps;
using platform::console::Console;

namespace {

constexpr double GlowBlur = 15;

} // namespace

// Passes its own staticMetaObject because a virtual metaObject() call inside the base constructor
// would still report the base class, and the base derives the object's name from it.
DragAndDropPicturesExercise::DragAndDropPicturesExercise(const OptionalNotificationList &list, const QString &text)
    : ExerciseBase(staticMetaObject, list, text)
{
    setUpType(FilesPrefix, Answers::CheckAndShowAll, SharedFolder);
}

// Both flags are read while the objects are built, so a later call changes nothing on screen: drag
// spreads the copies below their source, show makes the show pictures visible from the start.
void DragAndDropPicturesExercise::helpOn(bool drag, bool show)
{
    _helpOnDrag = drag;
    _helpOnShow = show;
}

void DragAndDropPicturesExercise::setColors(quint32 normal, quint32 correct, quint32 wrong)
{
    _normalColor = normal;
    _correctColor = correct;
    _wrongColor = wrong;
}

// The number of points fixes the number of slots and the total that recount compares against: five
// points need five right pictures before isSolved can become true.
void DragAndDropPicturesExercise::setHitMCsXY(const QList<QPointF> &points)
{
    _slotsXY = points;
    _totalNum = static_cast<int>(points.size());
}

void DragAndDropPicturesExercise::setShowMCsXY(const QList<QPointF> &points)
{
    if (showMCsExist)
        _showXY = points;
}

void DragAndDropPicturesExercise::setShowMCsPercent(const QList<double> &scales)
{
    if (!showMCsExist) {
        Console::line(ShowMCsMissingLine);
        return;
    }
    _showPercent = scales;
}

// Only remembers the background; presentExercise acts on the flags. addToExercise also settles the
// ending: unloadOwnParts unloads a background that was added here and merely stops listening to
// one that was not.
void DragAndDropPicturesExercise::addClickBG(components::ClickBG *background, bool addToExercise, bool addListener)
{
    _clickBG = background;
    _clickBGAdded = addToExercise;
    _clickBGListened = addListener;
}

QList<DragBasePictureObject *> DragAndDropPicturesExercise::sources() const { return components::livingItems(_sources); }
QList<DragPictureObject *> DragAndDropPicturesExercise::copies() const { return components::livingItems(_copies); }
QList<DropPictureObject *> DragAndDropPicturesExercise::dropSlots() const { return components::livingItems(_slots); }
// QList::value returns a null QPointer for an index outside the list, so this and the similar
// lookups below give nullptr for an unknown slot.
ExerciseCheckButton *DragAndDropPicturesExercise::slotButton(int slot) const { return _slotButtons.value(slot); }
DragPictureObject *DragAndDropPicturesExercise::solutionPicture(int slot) const { return _solutions.value(slot); }
ExerciseCheckButton *DragAndDropPicturesExercise::solutionButton(int slot) const
{
    return _solutionButtons.value(slot);
}
platform::display::Image *DragAndDropPicturesExercise::showImage(int slot) const { return _showImages.value(slot); }
DragPictureObject *DragAndDropPicturesExercise::currDrag() const { return _currDrag.data(); }

// Picture numbers start at 1 and texture names at 0, so picture 3 is looked up as dndp_drag_2. A
// missing texture is logged and the null texture is still returned.
platform::display::Texture DragAndDropPicturesExercise::pictureTexture(int picture) const
{
    const QString textureName = _filesPrefix + QStringLiteral("drag_") + QString::number(picture - 1);
    platform::display::Texture texture = _exAtlas.texture(textureName);
    if (texture.isNull())
        Console::line(name() + QStringLiteral(", texture not found : ") + textureName);
    return texture;
}

void DragAndDropPicturesExercise::addToStage()
{
    setParameters(assets());
    addRubrik();
    if (platform::display::Image *background = addBackground())
        setChildIndex(background, 0);
    const QString objectAtlas = _filesPrefix + QStringLiteral("atlas");
    for (const QString &atlasName : {SharedAtlasName, objectAtlas}) {
        if (!assets().hasAtlas(atlasName))
            Console::line(name() + QStringLiteral(", atlas not found : ") + atlasName);
    }
    _dndpAtlas = assets().atlas(SharedAtlasName);
    _exAtlas = assets().atlas(objectAtlas);
    presentExercise();
}

// The order of the calls is the order of the children: slots are added after the copies, so a slot
// lies over the copy placed in it and receives the tap, with solutions and show pictures after
// both. The base version runs last because it marks the exercise as built and announces it.
void DragAndDropPicturesExercise::presentExercise()
{
    if (isUnloaded())
        return;
    initCustomTxts();
    if (_clickBG) {
        if (_clickBGAdded)
            addChild(_clickBG);
        if (_clickBGListened)
            ItemTaps::listen(*_clickBG, this, [this] { clickBGTapped(); });
    }
    initDropMCs();
    initDragMCs();
    initHitMCs();
    initSolutionMCs();
    initShowMCs();
    ExerciseBase::presentExercise();
}

// Creates the fixed source pictures, one per entry of _sourcesXY. A missing scale becomes 1; a
// missing count becomes 0, which leaves that picture without copies.
void DragAndDropPicturesExercise::initDropMCs()
{
    for (int index = 0; index < _sourcesXY.size(); ++index) {
        const int picture = index + 1;
        auto *source = new DragBasePictureObject(pictureTexture(picture), picture, _sourcesTimes.value(index),
                                                 _sourcesXY.at(index).x(), _sourcesXY.at(index).y(),
                                                 _sourcesPercent.value(index, 1));
        addChild(source);
        _sources.append(source);
    }
    listenToSources(true);
}

// Creates the copies that move, numbered from 1 within each picture. With _helpOnDrag set, a
// source at y 100 gets its copies at 150 and 200; otherwise they lie exactly on the source.
void DragAndDropPicturesExercise::initDragMCs()
{
    for (int index = 0; index < _sourcesXY.size(); ++index) {
        const int picture = index + 1;
        const QPointF home = _sourcesXY.at(index);
        for (int copyNumber = 1; copyNumber <= _sourcesTimes.value(index); ++copyNumber) {
            auto *copy = new DragPictureObject(pictureTexture(picture), picture, copyNumber,
                                               _sourcesPercent.value(index, 1));
            copy->setXY(home.x(), home.y() + (_helpOnDrag ? CopySpacing * copyNumber : 0));
            addChild(copy);
            _copies.append(copy);
            const QPointer<DragPictureObject> guard(copy);
            ItemTaps::listen(*copy, this, [this, guard] {
                if (guard)
                    copyTapped(*guard);
            });
        }
    }
}

void DragAndDropPicturesExercise::initHitMCs()
{
    const platform::display::Texture slotTexture = _exAtlas.texture(_filesPrefix + QStringLiteral("drop_0"));
    if (slotTexture.isNull())
        Console::line(name() + QStringLiteral(", texture not found : ") + _filesPrefix + QStringLiteral("drop_0"));
    const QList<platform::display::Texture> frames = _dndpAtlas.textures(CheckButtonPrefix);
    for (int index = 0; index < _slotsXY.size(); ++index) {
        const int number = index + 1;
        auto *slot = new DropPictureObject(slotTexture, number, _slotsXY.at(index).x(), _slotsXY.at(index).y(),
                                           _slotsPercent.value(index, 1));
        // A slot without an entry in _answers gets 0, which equals no picture number, so hitActive
        // never marks it solved.
        slot->setAnswer(_answers.value(index));
        addChild(slot);
        _slots.append(slot);
        listenToSlot(*slot, true);

        const QPointF at = _buttonsXY.value(index);
        auto *button = new ExerciseCheckButton(frames, number, at.x(), at.y(), _buttonsPercent.value(index, 1));
        const QPointer<ExerciseCheckButton> guard(button);
        const QPointer<DragAndDropPicturesExercise> self(this);
        // Unlike the ItemTaps calls, this handler is given no context object, so it guards the
        // exercise as well as the button. hitActive attaches it when the slot is filled and
        // detaches it when the slot is emptied.
        button->setListener([self, guard, index](platform::display::Event &event) {
            if (self && guard && ItemTaps::endedOn(event, *guard))
                self->checkButtonTapped(index);
        });
        addChild(button);
        _slotButtons.append(button);
    }
    _currDrag = nullptr;
    _dropFlag = NoSlotSelected;
}

// Prepares the show-all view: each slot gets a hidden picture of its answer and a hidden second
// button in the same places. Copy number 0 and a separate list keep these pictures out of copyOf.
void DragAndDropPicturesExercise::initSolutionMCs()
{
    const QList<platform::display::Texture> frames = _dndpAtlas.textures(CheckButtonPrefix);
    for (int index = 0; index < _slotsXY.size(); ++index) {
        const int answer = _answers.value(index);
        auto *solution = new DragPictureObject(pictureTexture(answer), answer, 0, _sourcesPercent.value(answer - 1, 1));
        solution->setXY(_slotsXY.at(index).x(), _slotsXY.at(index).y());
        solution->setVisible(false);
        addChild(solution);
        _solutions.append(solution);
        const QPointF at = _buttonsXY.value(index);
        auto *button = new ExerciseCheckButton(frames, index + 1, at.x(), at.y(), _buttonsPercent.value(index, 1));
        button->setVisible(false);
        addChild(button);
        _solutionButtons.append(button);
    }
}

// Texture, position and scale are chosen by the answer, but the images are stored by slot. If slot
// 1 has answer 3, show image 0 uses dndp_show_2 and entry 2 of _showXY. Without showMCsExist the
// list stays empty and showImage gives nullptr.
void DragAndDropPicturesExercise::initShowMCs()
{
    if (!showMCsExist)
        return;
    for (int index = 0; index < _slotsXY.size(); ++index) {
        const int answer = _answers.value(index);
        const QString textureName = _filesPrefix + QStringLiteral("show_") + QString::number(answer - 1);
        const platform::display::Texture texture = _exAtlas.texture(textureName);
        if (texture.isNull())
            Console::line(name() + QStringLiteral(", texture not found : ") + textureName);
        auto *image = new platform::display::Image(texture);
        image->setName(textureName);
        const QPointF at = _showXY.value(answer - 1);
        image->setXY(at.x(), at.y());
        image->setScale(_showPercent.value(answer - 1, 1));
        image->setVisible(_helpOnShow);
        image->setTouchable(false);
        addChild(image);
        _showImages.append(image);
    }
}

void DragAndDropPicturesExercise::listenToSlot(DropPictureObject &slot, bool listen)
{
    const int index = slot.i() - 1;
    if (listen)
        ItemTaps::listen(slot, this, [this, index] { slotTapped(index); });
    else
        ItemTaps::stopListening(slot, this);
}

void DragAndDropPicturesExercise::listenToSources(bool listen)
{
    for (DragBasePictureObject *source : sources()) {
        const int picture = source->i();
        if (listen)
            ItemTaps::listen(*source, this, [this, picture] { sourceTapped(picture); });
        else
            ItemTaps::stopListening(*source, this);
    }
}

DragPictureObject *DragAndDropPicturesExercise::copyOf(int picture, int copy) const
{
    for (DragPictureObject *item : copies()) {
        if (item->i() == picture && item->j() == copy)
            return item;
    }
    return nullptr;
}

// The slot stores the occupant's two numbers and not a pointer, so the copy is looked up afresh,
// with nullptr if no listed copy matches.
DragPictureObject *DragAndDropPicturesExercise::occupantOf(const DropPictureObject &slot) const
{
    return slot.occupiedBy() ? copyOf(slot.occupiedBy()->picture, slot.occupiedBy()->copy) : nullptr;
}

DropPictureObject *DragAndDropPicturesExercise::slotHolding(const DragPictureObject &copy) const
{
    for (DropPictureObject *slot : dropSlots()) {
        if (slot->occupiedBy() && slot->occupiedBy()->picture == copy.i() && slot->occupiedBy()->copy == copy.j())
            return slot;
    }
    return nullptr;
}

// The single place where a slot is filled or emptied, so that the occupant, the copy's position
// and placed flag, and the check button change together. Filling expects an empty slot, because an
// earlier occupant is not sent home; slotTapped tests for that first.
void DragAndDropPicturesExercise::hitActive(DropPictureObject &slot, DragPictureObject *copy, bool fill)
{
    ExerciseCheckButton *button = _slotButtons.value(slot.i() - 1);
    if (fill && copy) {
        slot.setAlpha(0);
        slot.setOccupiedBy(DropPictureObject::Occupant{copy->i(), copy->j()});
        if (button) {
            button->setState(ExerciseCheckButton::Enabled);
            button->addListener();
        }
        copy->setXY(slot.x(), slot.y());
        copy->setPlaced(true);
        // Judged already at placing but shown only by grade: picture 2 in a slot with answer 2
        // counts as solved while it still has no check colour.
        slot.setSolved(copy->i() == slot.answer());
        return;
    }
    if (button) {
        button->setState(ExerciseCheckButton::Disabled);
        button->removeListener();
    }
    // Looked up before setOccupiedBy clears the record below, otherwise the copy would stay on the
    // slot and keep its placed flag.
    if (DragPictureObject *occupant = occupantOf(slot)) {
        const QPointF home = _sourcesXY.value(occupant->i() - 1);
        occupant->setXY(home.x(), home.y());
        occupant->setPlaced(false);
    }
    slot.setAlpha(1);
    slot.setOccupiedBy(std::nullopt);
    slot.setSolved(false);
}

// Placed copies are skipped because their glow may be the colour of a check; deselect handles the
// selected one.
void DragAndDropPicturesExercise::removeFilters()
{
    for (DragPictureObject *copy : copies()) {
        if (!copy->placed())
            copy->removeFilter();
    }
}

void DragAndDropPicturesExercise::deselect()
{
    // A placed copy keeps only the glow of its check: the selection glow goes with the selection.
    if (_currDrag && _currDrag->placed()) {
        const DropPictureObject *slot = slotHolding(*_currDrag);
        if (!slot || !slot->checked())
            _currDrag->removeFilter();
    }
    _currDrag = nullptr;
    _dropFlag = NoSlotSelected;
}

void DragAndDropPicturesExercise::copyTapped(DragPictureObject &copy)
{
    if (isUnloaded() || _showingAll)
        return;
    // A placed copy that reaches past its slot answers as its slot: a copy leaves a slot only
    // through the slot.
    if (copy.placed()) {
        if (DropPictureObject *slot = slotHolding(copy)) {
            if (!slot->checked())
                slotTapped(slot->i() - 1);
        }
        return;
    }
    if (_dropFlag != NoSlotSelected) {
        DropPictureObject *slot = _slots.value(_dropFlag - 1);
        // Unplaced copies lie at their picture's home, so tapping one of the same picture calls
        // the occupant back there. A copy of another picture leaves the selection as it is.
        if (slot && slot->occupiedBy() && slot->occupiedBy()->picture == copy.i()) {
            hitActive(*slot, nullptr, false);
            removeFilters();
            deselect();
        }
        recount(false);
        return;
    }
    removeFilters();
    deselect();
    copy.addFilter(FilterColor, 1, GlowBlur);
    _currDrag = &copy;
}

// Does for a source what copyTapped does for a copy at home, which matters when all copies of the
// picture are placed and only the source is left to tap.
void DragAndDropPicturesExercise::sourceTapped(int picture)
{
    if (isUnloaded() || _showingAll || _dropFlag == NoSlotSelected)
        return;
    DropPictureObject *slot = _slots.value(_dropFlag - 1);
    if (slot && slot->occupiedBy() && slot->occupiedBy()->picture == picture) {
        hitActive(*slot, nullptr, false);
        removeFilters();
        deselect();
    }
    recount(false);
}

void DragAndDropPicturesExercise::slotTapped(int index)
{
    DropPictureObject *slot = _slots.value(index);
    if (isUnloaded() || _showingAll || !slot || slot->checked())
        return;
    if (_currDrag && !slot->occupied()) {
        // Moving from slot 1 to slot 3: _dropFlag is 1, so slot 1 is emptied first, which sends
        // the copy home, and slot 3 then takes it. In the other order, emptying slot 1 would pull
        // the copy back home after it was placed, because slot 1 still names it as occupant.
        DragPictureObject *copy = _currDrag;
        if (_dropFlag != NoSlotSelected) {
            if (DropPictureObject *previous = _slots.value(_dropFlag - 1))
                hitActive(*previous, nullptr, false);
            _dropFlag = NoSlotSelected;
        }
        removeFilters();
        copy->removeFilter();
        hitActive(*slot, copy, true);
        deselect();
        recount(false);
    } else if (slot->occupied()) {
        removeFilters();
        deselect();
        if (DragPictureObject *copy = occupantOf(*slot)) {
            copy->addFilter(FilterColor, 1, GlowBlur);
            _currDrag = copy;
        }
        // Set after deselect, which would reset it. A copy selected at home leaves it at
        // NoSlotSelected.
        _dropFlag = slot->i();
    } else {
        Console::line(EmptySlotLine);
    }
}

// A tap on the background takes the selected copy out of its slot, whereas a copy selected at home
// merely loses its glow.
void DragAndDropPicturesExercise::clickBGTapped()
{
    if (isUnloaded() || _showingAll)
        return;
    if (_dropFlag != NoSlotSelected) {
        if (DropPictureObject *slot = _slots.value(_dropFlag - 1))
            hitActive(*slot, nullptr, false);
        removeFilters();
        deselect();
        recount(false);
    } else if (_currDrag) {
        removeFilters();
        deselect();
    }
}

void DragAndDropPicturesExercise::grade(DropPictureObject &slot)
{
    // A checked slot keeps its copy until it is unchecked, so it cannot stay the selection.
    if (_dropFlag == slot.i())
        deselect();
    ExerciseCheckButton *button = _slotButtons.value(slot.i() - 1);
    DragPictureObject *copy = occupantOf(slot);
    if (button)
        button->setState(slot.solved() ? ExerciseCheckButton::Correct : ExerciseCheckButton::Wrong);
    // The check colour goes on after deselect: checked is still false at this point, so deselect
    // would take the glow off again.
    if (copy)
        copy->addFilter(slot.solved() ? _correctColor : _wrongColor, 1, GlowBlur);
    listenToSlot(slot, false);
    if (platform::display::Image *image = showImage(slot.i() - 1); image && slot.solved())
        image->setVisible(true);
    slot.setChecked(true);
}

void DragAndDropPicturesExercise::ungrade(DropPictureObject &slot)
{
    if (ExerciseCheckButton *button = _slotButtons.value(slot.i() - 1))
        button->setState(ExerciseCheckButton::Enabled);
    if (DragPictureObject *copy = occupantOf(slot))
        copy->removeFilter();
    listenToSlot(slot, true);
    slot.setChecked(false);
    if (platform::display::Image *image = showImage(slot.i() - 1))
        image->setVisible(false);
}

// Toggles between checking and unchecking one slot. The sound is played here and not in grade, so
// checkAll colours several slots without it.
void DragAndDropPicturesExercise::checkButtonTapped(int index)
{
    DropPictureObject *slot = _slots.value(index);
    if (isUnloaded() || _showingAll || !slot || !slot->occupied())
        return;
    if (slot->checked()) {
        ungrade(*slot);
    } else {
        if (slot->solved())
            Utilities::Tools::playCorrectSound();
        else
            Utilities::Tools::playWrongSound();
        grade(*slot);
    }
    recount(true);
}

// Counts all slots afresh and does not add or subtract, so repeated calls do no harm. Placing and
// removing pass false, as no check has changed.
void DragAndDropPicturesExercise::recount(bool refreshScoreBox)
{
    if (isUnloaded())
        return;
    countItems(dropSlots(), [](const DropPictureObject *slot) {
        return ItemState{slot->occupied(), slot->checked(), slot->solved()};
    });
    if (refreshScoreBox)
        updateScoreBox();
    // Judged only when no filled slot is left unchecked. With 4 slots, all checked and right, it
    // becomes true; with 3 filled and 3 right it becomes false; with 4 filled and 2 checked it
    // keeps its value.
    if (_activeNum == _checkedNum)
        isSolved = _correctNum == _totalNum && _activeNum == _totalNum;
    ItemTaps::refreshNaviBarCheck();
}

void DragAndDropPicturesExercise::checkAll()
{
    for (DropPictureObject *slot : dropSlots()) {
        if (slot->occupied() && !slot->checked())
            grade(*slot);
    }
    recount(true);
}

void DragAndDropPicturesExercise::uncheckAll()
{
    for (DropPictureObject *slot : dropSlots()) {
        if (slot->occupied() && slot->checked()) {
            ungrade(*slot);
            if (_showingAll)
                listenToSlot(*slot, false);
        }
    }
    // Every counter follows the change, so the bar's sums are never stale.
    recount(true);
}

// Changes only visibility and the source listeners: occupants, checks and counters stay, so
// hideAll can bring the placed pictures back. Meanwhile the flag makes the tap handlers return
// early.
void DragAndDropPicturesExercise::showAll()
{
    _showingAll = true;
    for (DropPictureObject *slot : dropSlots())
        slot->setVisible(false);
    for (ExerciseCheckButton *button : components::livingItems(_slotButtons))
        button->setVisible(false);
    for (DragPictureObject *solution : components::livingItems(_solutions))
        solution->setVisible(true);
    for (ExerciseCheckButton *button : components::livingItems(_solutionButtons))
        button->setVisible(true);
    for (platform::display::Image *image : components::livingItems(_showImages))
        image->setVisible(true);
    for (DragPictureObject *copy : copies())
        copy->setVisible(false);
    listenToSources(false);
}

void DragAndDropPicturesExercise::hideAll()
{
    _showingAll = false;
    for (DropPictureObject *slot : dropSlots()) {
        slot->setVisible(true);
        // Show-all made each show picture visible, so it is set back to what its slot earned:
        // checked and right.
        if (platform::display::Image *image = showImage(slot->i() - 1))
            image->setVisible(slot->checked() && slot->solved());
    }
    for (ExerciseCheckButton *button : components::livingItems(_slotButtons))
        button->setVisible(true);
    for (DragPictureObject *solution : components::livingItems(_solutions))
        solution->setVisible(false);
    for (ExerciseCheckButton *button : components::livingItems(_solutionButtons))
        button->setVisible(false);
    for (DragPictureObject *copy : copies())
        copy->setVisible(true);
    listenToSources(true);
}

// The exercise's own parts go first and those of the base class last. Each list is cleared right
// after its items are unloaded, so no later step meets them.
void DragAndDropPicturesExercise::unloadOwnParts(Utilities::UnloadSteps &steps)
{
    steps.run([this] {
        if (_clickBG && _clickBGAdded)
            _clickBG->unload();
        else if (_clickBG)
            ItemTaps::stopListening(*_clickBG, this);
    });
    steps.run([this] {
        _exAtlas = platform::display::TextureAtlas();
        _dndpAtlas = platform::display::TextureAtlas();
    });
    // The selected copy is one of the copies: it is freed with them, once.
    steps.run([this] { _currDrag = nullptr; });
    steps.run([this] {
        for (DragBasePictureObject *source : sources())
            source->unload();
        _sources.clear();
    });
    steps.run([this] {
        for (DragPictureObject *copy : copies() + components::livingItems(_solutions))
            copy->unload();
        _copies.clear();
        _solutions.clear();
    });
    steps.run([this] {
        for (DropPictureObject *slot : dropSlots())
            slot->unload();
        _slots.clear();
    });
    steps.run([this] {
        for (ExerciseCheckButton *button : components::livingItems(_slotButtons) + components::livingItems(_solutionButtons))
            button->unload();
        _slotButtons.clear();
        _solutionButtons.clear();
    });
    steps.run([this] {
        for (platform::display::Image *image : components::livingItems(_showImages))
            Utilities::Dispose::image(image);
        _showImages.clear();
    });
    ExerciseBase::unloadOwnParts(steps);
}

} // namespace exercises::DragAndDropPictures
