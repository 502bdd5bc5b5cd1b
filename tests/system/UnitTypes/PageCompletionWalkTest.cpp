#include "system/UnitTypes/PageReachWalk.h"

#include "Games/Puzzle/Puzzle.h"
#include "Games/Puzzle/PuzzlePiece.h"
#include "Utilities/Tools.h"
#include "exercises/Circle/CircleExercise.h"
#include "exercises/Circle/CircleObject.h"
#include "exercises/Color/ColorClickExercise.h"
#include "exercises/Color/ColorPaletteItem.h"
#include "exercises/DragAndDropPictures/DragAndDropPicturesExercise.h"
#include "exercises/DragAndDropPictures/DragPictureObject.h"
#include "exercises/DragAndDropPictures/DropPictureObject.h"
#include "exercises/components/ExerciseCheckButton.h"

// The real program on the demo book: on every page of the page tables, the colouring, circle,
// jigsaw and drag-and-drop exercises are finished by taps from the answers of the page tables and
// the jigsaw's file (a swatch of a region's answer, then the region; every right object; every
// piece, then its cell; a copy of each slot's picture, the slot and its check button), and each
// of the first three plays the reward where the book has it play, on a
// page that holds it alone or that forces it.
namespace {

using page_walk::DisplayObject;

template <typename T>
void collect(DisplayObject *object, QList<T *> &found)
{
    if (auto *wanted = qobject_cast<T *>(object))
        found.append(wanted);
    if (auto *sprite = qobject_cast<platform::display::Sprite *>(object))
        for (DisplayObject *child : sprite->children())
            collect(child, found);
}

class PageCompletionWalk : public page_walk::PageWalk, public ::testing::WithParamInterface<page_walk::UnitCase>
{
protected:
    void SetUp() override
    {
        PageWalk::SetUp();
        Utilities::Tools::setPlayBravoHook([this] { ++_rewards; });
    }

    void TearDown() override
    {
        Utilities::Tools::setPlayBravoHook({});
        PageWalk::TearDown();
    }

    // A tap on the middle of the object's shape, where its own hit test takes it.
    bool tapShape(DisplayObject *object)
    {
        const std::optional<QPointF> centre = page_walk::shapeCentre(object);
        if (!centre)
            return false;
        tap(centre->x(), centre->y());
        advance(50);
        return true;
    }

    void colourEveryRegion(const std::string &at, exercises::Color::ColorClickExercise &exercise)
    {
        QList<exercises::Color::ColorPaletteItem *> swatches;
        collect(&exercise, swatches);
        QList<DisplayObject *> regions;
        page_walk::collectRegions(&exercise, regions);
        ASSERT_FALSE(regions.isEmpty()) << at;
        for (DisplayObject *held : regions) {
            auto *region = static_cast<exercises::Color::ColorObject *>(held);
            ASSERT_FALSE(region->answer().isEmpty()) << at;
            const int colour = region->answer().constFirst();
            ASSERT_LE(colour, swatches.size()) << at;
            ASSERT_TRUE(tapShape(swatches.at(colour - 1))) << at;
            ASSERT_TRUE(tapShape(region)) << at << ": region " << region->i();
            EXPECT_FALSE(region->hasEventListener(QStringLiteral("touch")))
                << at << ": region " << region->i() << " kept no colour";
        }
    }

    void findEveryRightObject(const std::string &at, exercises::Circle::CircleExercise &exercise)
    {
        QList<exercises::Circle::CircleObject *> objects;
        collect(&exercise, objects);
        for (exercises::Circle::CircleObject *object : objects) {
            if (!object->answer())
                continue;
            ASSERT_TRUE(tapShape(object)) << at;
            EXPECT_TRUE(object->solved()) << at << ": " << object->name().toStdString();
        }
    }

    void placeEveryPiece(const std::string &at, Games::Puzzle::Puzzle &puzzle)
    {
        // The game builds once its files have loaded, and its pieces take taps once their pixel maps are in.
        ASSERT_TRUE(settle([&puzzle] {
            return puzzle.params().has_value() && !puzzle.pieces().isEmpty() &&
                   std::all_of(puzzle.pieces().cbegin(), puzzle.pieces().cend(), [](const auto &piece) {
                       return piece && page_walk::shapeCentre(piece.data()).has_value();
                   });
        })) << at << ": the jigsaw never became playable";
        for (const QPointer<Games::Puzzle::PuzzlePiece> &piece : puzzle.pieces()) {
            ASSERT_TRUE(piece) << at;
            ASSERT_TRUE(tapShape(piece)) << at << ": piece " << piece->id() << " takes no tap";
            ASSERT_EQ(puzzle.currPuzzlePiece(), piece.data()) << at << ": piece " << piece->id();
            const auto &cells = puzzle.params()->grid().grid();
            const auto cell = std::find_if(cells.cbegin(), cells.cend(), [&](const auto &each) {
                return each.quad() && each.quad()->name() == QString::number(piece->id());
            });
            ASSERT_NE(cell, cells.cend()) << at;
            ASSERT_TRUE(tapShape(cell->quad())) << at << ": cell " << piece->id();
            advance(300);
            EXPECT_TRUE(piece->placed()) << at << ": piece " << piece->id();
        }
        EXPECT_TRUE(puzzle.isSolved()) << at;
    }

    // Each slot gets a free copy of its picture by a tap on the copy and one on the slot, and its
    // check button marks it right.
    void dropEveryPicture(const std::string &at, exercises::DragAndDropPictures::DragAndDropPicturesExercise &drag)
    {
        using exercises::DragAndDropPictures::DragPictureObject;
        const auto isFree = [&drag](const DragPictureObject *copy) {
            for (const auto *slot : drag.dropSlots())
                if (slot->occupiedBy() && slot->occupiedBy()->picture == copy->i() && slot->occupiedBy()->copy == copy->j())
                    return false;
            return copy->isVisible();
        };
        const QList<exercises::DragAndDropPictures::DropPictureObject *> places = drag.dropSlots();
        ASSERT_FALSE(places.isEmpty()) << at;
        for (exercises::DragAndDropPictures::DropPictureObject *slot : places) {
            const QList<DragPictureObject *> copies = drag.copies();
            const auto copy = std::find_if(copies.cbegin(), copies.cend(), [&](const DragPictureObject *each) {
                return each->i() == slot->answer() && isFree(each);
            });
            ASSERT_NE(copy, copies.cend()) << at << ": no copy left for slot " << slot->i();
            ASSERT_TRUE(tapShape(*copy)) << at << ": picture " << slot->answer();
            ASSERT_TRUE(tapShape(slot)) << at << ": slot " << slot->i();
            ASSERT_TRUE(slot->occupied()) << at << ": slot " << slot->i() << " took no picture";
            ASSERT_TRUE(tapShape(drag.slotButton(slot->i() - 1))) << at << ": check button of slot " << slot->i();
            EXPECT_TRUE(slot->checked() && slot->solved()) << at << ": slot " << slot->i();
        }
    }

    void finishPage(const pagefolders::ObjectFolder &folder, UnitTypes::UnitTypeBase &page)
    {
        const std::string at = page_walk::pageName(folder);
        const QList<exercises::ExerciseBase *> built = exercisesOf(page);
        ASSERT_EQ(built.size(), folder.exercises.size()) << at;
        for (qsizetype index = 0; index < built.size(); ++index) {
            exercises::ExerciseBase *exercise = built.at(index);
            const int before = _rewards;
            bool finished = false;
            if (auto *colour = qobject_cast<exercises::Color::ColorClickExercise *>(exercise)) {
                ASSERT_NO_FATAL_FAILURE(colourEveryRegion(at, *colour));
                finished = true;
            } else if (auto *circle = qobject_cast<exercises::Circle::CircleExercise *>(exercise)) {
                ASSERT_NO_FATAL_FAILURE(findEveryRightObject(at, *circle));
                finished = true;
            } else if (auto *puzzle = qobject_cast<Games::Puzzle::Puzzle *>(exercise)) {
                ASSERT_NO_FATAL_FAILURE(placeEveryPiece(at, *puzzle));
                finished = true;
            } else if (auto *drag = qobject_cast<exercises::DragAndDropPictures::DragAndDropPicturesExercise *>(
                           exercise)) {
                // Its reward comes from the navigation bar's check, not from the exercise.
                ASSERT_NO_FATAL_FAILURE(dropEveryPicture(at, *drag));
            }
            if (finished) {
                const bool rewarded = page.childrenEx() == 1 || folder.exercises.at(index).forceBravo;
                EXPECT_EQ(_rewards - before, rewarded ? 1 : 0)
                    << at << ": " << exercise->metaObject()->className() << " finished";
            }
        }
    }

    int _rewards = 0;
};

TEST_P(PageCompletionWalk, EveryExerciseOfTapsCanBeFinished)
{
    ASSERT_NO_FATAL_FAILURE(walkUnit(GetParam(), [this](const pagefolders::ObjectFolder &folder,
                                                        UnitTypes::UnitTypeBase &page) { finishPage(folder, page); }));
}

INSTANTIATE_TEST_SUITE_P(Book, PageCompletionWalk, ::testing::ValuesIn(page_walk::unitCases()),
                         page_walk::paramName);

} // namespace
