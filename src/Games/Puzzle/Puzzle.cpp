/*
 * Runs a jigsaw in which the player taps a loose piece and then the cell it belongs to. addToStage
 * reads the XML parameters, and presentExercise builds the board from them: cells first, then the
 * layer for placed pieces, then the loose pieces. After that, onPieceTouch sets _currPuzzlePiece,
 * and onCellTouch compares its id with the cell's and either places it or plays the wrong sound.
 * Being placed means having moved into _completedPuzzleSprite, and completion is counted from that
 * layer.
 */
#include "Games/Puzzle/Puzzle.h"

#include "Games/GameSupport.h"
#include "Params/ImageParams.h"
#include "UnitTypes/UnitTypeBase.h"
#include "Utilities/Dispose.h"
#include "Utilities/Tools.h"
#include "exercises/PageNavigation.h"

#include "platform/anim/FrameClock.h"
#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace Games::Puzzle {

using platform::console::Console;

namespace {
const QString AtlasName = QStringLiteral("puzzle_atlas");
} // namespace

Puzzle::Puzzle(const OptionalNotificationList &list, const QString &text) : ExerciseBase(staticMetaObject, list, text)
{
    // Set before loadAssets, so that loading starts with the prefix in place.
    _filesPrefix = FilesPrefix;
    _hasShowAll = true;
    loadAssets();
}

bool Puzzle::offers(Operation operation) const
{
    return operation == Operation::ShowAll || operation == Operation::HideAll;
}

void Puzzle::addToStage()
{
    setParameters(assets());
    _song.start(assets());
    // Read through the jigsaw file's own reader, which bounds its size and depth; a file past the
    // size bound is refused from its size on disk, before any of it is read.
    const QString source = objectFolder() + QStringLiteral("/puzzle_params.xml");
    const platform::runtime::BoundedFile file =
        platform::runtime::Runtime::instance().readFileWithin(Utilities::Tools::appFilePath(source), PuzzleParams::kMaxBytes);
    const std::optional<QDomDocument> document = PuzzleParams::readFile(file, source);
    if (file.reading == platform::runtime::FileReading::Missing)
        Console::line(name() + QStringLiteral(", puzzle_params.xml missing in ") + objectFolder());
    // Without a readable document whose root is "params", _params stays empty. The exercise is
    // still presented, but presentExercise then builds no board.
    if (document) {
        const QDomElement root = document->documentElement();
        if (root.tagName() == QStringLiteral("params"))
            _params.emplace(root);
        else
            Console::line(name() + QStringLiteral(", puzzle_params.xml has no params root in ") + objectFolder());
    }
    if (_params) {
        _selectedPieceColor = _params->selectedColor();
        _gridAlpha = _params->gridAlpha();
        // A coordinate the file leaves out arrives as not-a-number and counts as 0.
        setXY(std::isnan(_params->x()) ? 0 : _params->x(), std::isnan(_params->y()) ? 0 : _params->y());
        // The background is added before the rubrik, so it lies beneath it. A record without a
        // texture name is passed over silently, while a name with no texture behind it is logged.
        for (const QVariantMap *record : {&_params->background(), &_params->rubrik()}) {
            Params::ImageParams image = Params::ImageParams::fromObject(*record);
            if (image.textureName().isEmpty())
                continue;
            if (!assets().hasTexture(image.textureName())) {
                Console::line(name() + QStringLiteral(", texture not found : ") + image.textureName());
                continue;
            }
            addChild(image.toImage(assets()));
        }
    }
    presentExercise();
}

// Builds the board when there are parameters, then lets the base class present the exercise in
// either case.
void Puzzle::presentExercise()
{
    if (isUnloaded())
        return;
    if (_params) {
        const Params::DisplayObjectParams place = Params::DisplayObjectParams::fromObject(_params->audioOnOffButton());
        _song.addButton(assets(), this, std::isnan(place.x()) ? 0 : place.x(), std::isnan(place.y()) ? 0 : place.y(),
                        name());
        _atlas = assets().atlas(AtlasName);
        if (_atlas.isNull())
            Console::line(name() + QStringLiteral(", atlas not found : ") + AtlasName);
        // The listener is stored in the cells' quads, not in this object, so it checks through a
        // guarded pointer that the game still exists.
        const QPointer<Puzzle> self(this);
        _params->grid().addQuads(this, std::nullopt, _gridAlpha, [self](platform::display::TouchEvent &event) {
            if (self)
                self->onCellTouch(event);
        });
        // Added after the cells and before the pieces, so placed pieces lie over the board and
        // under those still loose. It stays at the origin, so a piece's coordinates mean the same
        // inside it as outside.
        auto *layer = new platform::display::Sprite();
        layer->setName(QStringLiteral("completedPuzzleSprite"));
        addChild(layer);
        _completedPuzzleSprite = layer;
        // Must come before loadAtlasAsBitmap, which hands pixel maps to the pieces made here.
        addPieces();
        loadAtlasAsBitmap();
    }
    ExerciseBase::presentExercise();
}

// Makes the pieces in file order and deals each the next entry of a shuffled list of start places.
// With the order 2, 0, 1 the first piece starts at place 2 and the second at place 0; a fourth
// piece finds the list used up and keeps its own position.
void Puzzle::addPieces()
{
    const int places = _params->randomPositions().numRectangles();
    QList<int> indices = Utilities::Tools::generateArray(0, places - 1);
    const QList<int> order = Utilities::Tools::randomiseArray(indices);
    if (places < _params->pieces().size())
        Console::line(name() + QStringLiteral(", fewer start places than pieces"));
    int next = 0;
    for (const PuzzlePieceParams &record : _params->pieces()) {
        if (!_atlas.contains(record.textureName()))
            Console::line(name() + QStringLiteral(", texture not found : ") + record.textureName());
        auto *piece = new PuzzlePiece(_atlas.texture(record.textureName()), record, _selectedPieceColor);
        addChild(piece);
        // Without a start place of its own the piece starts where it belongs, and stays loose.
        if (next < order.size()) {
            const GridRectangle &start = _params->randomPositions().grid().at(order.at(next++));
            piece->setInitX(start.x());
            piece->setInitY(start.y());
        } else {
            piece->setInitX(piece->x());
            piece->setInitY(piece->y());
        }
        piece->addEventListener(platform::display::EventType::Touch, this, &Puzzle::onPieceTouch);
        _pieces.append(piece);
    }
}

void Puzzle::loadAtlasAsBitmap()
{
    const QString path = Utilities::Tools::appFilePath(objectFolder() + QLatin1Char('/') + FilesPrefix +
                                                       QStringLiteral("atlas.png"));
    if (!platform::runtime::Runtime::instance().fileExists(path)) {
        Console::line(AtlasNotFoundLine);
        return;
    }
    // The pixel maps come on a later frame; until then taps on pieces reach the cells below.
    platform::anim::FrameClock::instance().delayedCall(this, 0, [this] {
        // The game may have been unloaded since the call was queued, and its atlas released with
        // it.
        if (isUnloaded())
            return;
        for (const QPointer<PuzzlePiece> &piece : std::as_const(_pieces)) {
            if (piece && _atlas.contains(piece->name()))
                piece->setBitmapData(_atlas.texture(piece->name()));
        }
    });
}

void Puzzle::onPieceTouch(platform::display::TouchEvent &event)
{
    for (const QPointer<PuzzlePiece> &piece : std::as_const(_pieces)) {
        // Placed pieces are passed over, so the first loose piece the touch belongs to is chosen.
        if (piece && !piece->placed() && GameSupport::processTouch(event, piece)) {
            select(piece);
            return;
        }
    }
}

void Puzzle::select(PuzzlePiece *piece)
{
    // The old piece loses its mark before the pointer moves on. Tapping the selected piece again
    // clears the mark and sets it anew, so it stays selected.
    if (_currPuzzlePiece)
        _currPuzzlePiece->setSelected(false);
    _currPuzzlePiece = piece;
    if (numChildren() > 0)
        swapChildren(piece, childAt(numChildren() - 1));
    piece->setSelected(true);
}

// Tries the selected piece on the tapped cell. With no piece selected the tap does nothing, not
// even the wrong sound. After a wrong cell the piece stays selected for another try.
void Puzzle::onCellTouch(platform::display::TouchEvent &event)
{
    if (!_currPuzzlePiece || isUnloaded())
        return;
    for (const GridRectangle &cell : _params->grid().grid()) {
        if (cell.quad() && GameSupport::processTouch(event, cell.quad())) {
            bool isNumber = false;
            const int id = cell.quad()->name().toInt(&isNumber);
            // toInt gives 0 for a name that is not a number, which would match a piece whose id is
            // 0; the flag rules that out.
            if (isNumber && id == _currPuzzlePiece->id())
                place(_currPuzzlePiece, cell.quad());
            else
                Utilities::Tools::playWrongSound();
            return;
        }
    }
}

// Fixes a piece for good: it stops taking touches and moves from the game into the layer of placed
// pieces. testCompletion comes last because it counts that layer's children.
void Puzzle::place(PuzzlePiece *piece, platform::display::DisplayObject *cell)
{
    piece->setPlaced(true);
    piece->setSelected(false);
    piece->removeEventListeners();
    piece->setUseHandCursor(false);
    piece->setTouchable(false);
    removeChild(piece);
    _completedPuzzleSprite->addChild(piece);
    sortPlaced();
    piece->goToFinalPlace();
    // A cell takes one piece only.
    cell->removeEventListeners();
    cell->setUseHandCursor(false);
    _currPuzzlePiece = nullptr;
    Utilities::Tools::playCorrectSound();
    testCompletion();
}

int Puzzle::sortPuzzlePieces(const PuzzlePiece *piece1, const PuzzlePiece *piece2)
{
    return piece1->id() - piece2->id();
}

// Stacks placed pieces by id, whatever order they were placed in: ids placed as 5, 2, 9 end up at
// indexes 1, 0 and 2. Pieces with equal ids keep their present order.
void Puzzle::sortPlaced()
{
    QList<PuzzlePiece *> placed;
    for (platform::display::DisplayObject *child : _completedPuzzleSprite->children()) {
        if (auto *piece = qobject_cast<PuzzlePiece *>(child))
            placed.append(piece);
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const PuzzlePiece *a, const PuzzlePiece *b) { return sortPuzzlePieces(a, b) < 0; });
    // Goes upward from 0, so each piece set later leaves the ones already in position below it.
    for (int index = 0; index < placed.size(); ++index)
        _completedPuzzleSprite->setChildIndex(placed.at(index), index);
}

// Compares the number of children in the layer with the number of pieces. A board without pieces
// is never solved, and pieces merely shown by showAll do not count, as they stay outside the
// layer.
bool Puzzle::isSolved() const
{
    return _completedPuzzleSprite && !_pieces.isEmpty() && _completedPuzzleSprite->numChildren() == _pieces.size();
}

void Puzzle::testCompletion()
{
    if (!isSolved())
        return;
    const UnitTypes::UnitTypeBase *page = pageObject();
    // A solved board is rewarded only when the page's childrenEx() is 1 or forceBravo() holds;
    // without a page, only forceBravo() can allow it.
    if (!((page && page->childrenEx() == 1) || forceBravo()))
        return;
    Utilities::Tools::playBravo();
    exercises::PageNavigation::current().setToolState(exercises::BarTool::ShowAll, exercises::PageNavigation::Disabled);
}

// Moves the loose pieces to their final places without marking them placed, so hideAll can send
// them back. _currPuzzlePiece is kept although its mark is cleared.
void Puzzle::showAll()
{
    for (const QPointer<PuzzlePiece> &piece : std::as_const(_pieces)) {
        if (piece && !piece->placed()) {
            piece->goToFinalPlace();
            piece->setSelected(false);
        }
    }
}

void Puzzle::hideAll()
{
    for (const QPointer<PuzzlePiece> &piece : std::as_const(_pieces)) {
        if (piece && !piece->placed())
            piece->goToInitPlace();
    }
    // Restores the mark showAll took away, so the piece selected before is visibly selected again.
    if (_currPuzzlePiece)
        _currPuzzlePiece->setSelected(true);
}

// Works from users to what they use: hit areas are cleared before the atlas is released, and the
// pieces are unloaded before the layer that holds the placed ones is disposed of. The base class
// comes last.
void Puzzle::unloadOwnParts(Utilities::UnloadSteps &steps)
{
    steps.run([this] { _song.unload(); });
    steps.run([this] {
        for (const QPointer<PuzzlePiece> &piece : std::as_const(_pieces)) {
            if (piece)
                piece->setHitArea({});
        }
    });
    steps.run([this] { _atlas.release(); });
    steps.run([this] {
        if (_params)
            _params->grid().unload();
    });
    steps.run([this] {
        for (const QPointer<PuzzlePiece> &piece : std::as_const(_pieces)) {
            if (piece)
                piece->unload();
        }
        _pieces.clear();
        _currPuzzlePiece = nullptr;
    });
    steps.run([this] { Utilities::Dispose::sprite(_completedPuzzleSprite); });
    ExerciseBase::unloadOwnParts(steps);
}

} // namespace Games::Puzzle
