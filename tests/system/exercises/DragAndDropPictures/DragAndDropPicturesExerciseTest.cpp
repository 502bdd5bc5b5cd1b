/*
 * Plays a picture-matching exercise by tapping: a copy of a picture is selected, then a slot, and
 * the slot's button or checkAll() grades it. configured() turns a Layout into an exercise and
 * presented() also puts it on a page. copy(), slot() and place() take numbers from 1, while the
 * exercise's own lists count from 0. The tests follow the state that taps share, currDrag() for
 * the selected copy and dropFlag() for the selected slot, and the counts, glows and visibility
 * that result. Two table-driven tests cover putting a copy back and grading a single slot.
 */
#include "system/exercises/PictureExerciseFixture.h"

#include "exercises/DragAndDropPictures/DragAndDropPicturesExercise.h"
#include "exercises/DragAndDropPictures/DragBasePictureObject.h"
#include "exercises/DragAndDropPictures/DragPictureObject.h"
#include "exercises/DragAndDropPictures/DropPictureObject.h"
#include "exercises/components/ClickBG.h"
#include "exercises/components/ExerciseCheckButton.h"

#include "platform/display/Filters.h"

namespace {

using exercises::DragAndDropPictures::DragAndDropPicturesExercise;
using exercises::DragAndDropPictures::DragBasePictureObject;
using exercises::DragAndDropPictures::DragPictureObject;
using exercises::DragAndDropPictures::DropPictureObject;
using exercises::components::ExerciseCheckButton;

// Must match the first colour given to setColors() in configured(), which is written out there as
// a number. The other two are passed by name.
constexpr quint32 Selected = 0x0000FF;
constexpr quint32 Correct = 0x6DB31A;
constexpr quint32 Wrong = 0xE30013;

// The glow colour of an item, or none.
std::optional<quint32> glowOf(const platform::display::DisplayObject *item)
{
    // A different kind of filter, or none, gives no value. The mask drops the top byte, so
    // 0xFF6DB31A compares equal to Correct, 0x6DB31A.
    if (const auto *glow = std::get_if<platform::display::GlowFilter>(&item->filter()))
        return glow->color.rgb() & 0xFFFFFF;
    return std::nullopt;
}

// Copies per source picture and the source picture of each slot.
struct Layout
{
    // One entry per picture, and the length of the list sets how many pictures there are: {3}
    // means one picture with three copies.
    QList<int> times{1, 1, 1, 1};
    // One entry per slot, holding a picture number from 1: slot 1 wants picture 2 and slot 4 wants
    // picture 1. A picture may occur more than once, as in {1, 1, 1}.
    QList<int> answers{2, 3, 4, 1};
    // When set, the copies start out below their source instead of on top of it.
    bool helpOnDrag = false;
    bool showImages = false;
    // At 2 a slot is as large as a picture, 40 by 40; at 1 a placed copy sticks out of it.
    double slotScale = 2;
};

class DragAndDropPicturesExerciseTest : public PictureExerciseFixture
{
protected:
    void SetUp() override
    {
        PictureExerciseFixture::SetUp();
        writeAtlas(QStringLiteral("assets/exercises/DragAndDropPictures/"), QStringLiteral("DragAndDropPictures"),
                   checkFrames(QStringLiteral("dndp_CheckButton_")));
        QList<Region> regions;
        // These names count from 0, dndp_drag_0 to dndp_drag_3. There is a single dndp_drop_0,
        // however many slots a layout has.
        for (int picture = 0; picture < 4; ++picture)
            regions << Region{QStringLiteral("dndp_drag_%1").arg(picture)};
        regions << Region{QStringLiteral("dndp_drop_0")} << Region{QStringLiteral("dndp_show_0")}
                << Region{QStringLiteral("dndp_show_1")} << Region{QStringLiteral("dndp_show_2")}
                << Region{QStringLiteral("dndp_show_3")};
        writeAtlas(objectFolder(1), QStringLiteral("dndp_atlas"), regions);
    }

    // Source pictures down the left at twice their size, slots in a row below, each button under
    // its slot; slot n takes picture answers[n].
    static DragAndDropPicturesExercise *configured(const Layout &layout)
    {
        auto *exercise = new DragAndDropPicturesExercise();
        // The two counts are independent: three copies of one picture for three slots give
        // pictures = 1 and slotCount = 3. Lists about sources and show images follow the first,
        // lists about slots and buttons the second.
        const qsizetype pictures = layout.times.size();
        const qsizetype slotCount = layout.answers.size();
        QList<QPointF> sources, slotsXY, buttons;
        for (int picture = 0; picture < pictures; ++picture)
            sources << QPointF(50, 50 + 60 * picture);
        // Slots 40 wide stand 60 apart, which leaves 20 between them; slot 3 is at x 300 + 60 * 2
        // = 420. The checks on where a placed copy lies rely on these corners.
        for (int slot = 0; slot < slotCount; ++slot) {
            slotsXY << QPointF(300 + 60 * slot, 300);
            buttons << QPointF(310 + 60 * slot, 350);
        }
        exercise->helpOn(layout.helpOnDrag, false);
        exercise->setColors(0x0000FF, Correct, Wrong);
        exercise->setDropMCsXY(sources);
        exercise->setDropMCsPercent(QList<double>(pictures, 2));
        exercise->setDropMCsTimes(layout.times);
        exercise->setHitMCsXY(slotsXY);
        exercise->setHitMCsPercent(QList<double>(slotCount, layout.slotScale));
        exercise->setHitMCsCheckButtonsXY(buttons);
        exercise->setHitMCsCheckButtonsPercent(QList<double>(slotCount, 1));
        exercise->setAnswers(layout.answers);
        // Has to be set before the two setters below, which change nothing when it is false and
        // print ShowMCsMissingLine instead.
        exercise->showMCsExist = layout.showImages;
        exercise->setShowMCsXY(QList<QPointF>(pictures, QPointF(700, 50)));
        exercise->setShowMCsPercent(QList<double>(pictures, 1));
        // The background receives the taps that nothing above it takes, and such a tap ends a
        // selection.
        exercise->addClickBG(new exercises::components::ClickBG());
        return exercise;
    }

    DragAndDropPicturesExercise *presented(const Layout &layout = {}) { return presentedAlone(configured(layout)); }

    static DragPictureObject *copy(DragAndDropPicturesExercise *exercise, int picture, int number = 1)
    {
        // Both numbers count from 1. A pair that no copy matches gives nullptr, so ask only for
        // copies the layout has, such as picture 1, number 3 with times {3}.
        for (DragPictureObject *item : exercise->copies()) {
            if (item->i() == picture && item->j() == number)
                return item;
        }
        return nullptr;
    }
    static DropPictureObject *slot(DragAndDropPicturesExercise *exercise, int number)
    {
        // at() needs a valid index, so number has to lie between 1 and the number of slots.
        return exercise->dropSlots().at(number - 1);
    }
    // Taps picture `picture` (its first unplaced copy) and then slot `number`.
    void place(DragAndDropPicturesExercise *exercise, int picture, int number)
    {
        // Skipping placed copies lets repeated calls use up the copies of one picture in turn, and
        // the break keeps the selection on the first one found. If none is left, nothing gets
        // selected and the tap on the slot still follows.
        for (DragPictureObject *item : exercise->copies()) {
            if (item->i() == picture && !item->placed()) {
                tapOn(item);
                break;
            }
        }
        tapOn(slot(exercise, number));
    }
    void tapButton(DragAndDropPicturesExercise *exercise, int number) { tapOn(exercise->slotButton(number - 1)); }
    // This point is to the right of and below all that configured() lays out: the last slot of the
    // default layout ends at x 520 and the show images start at (700, 50). So only the background
    // can take the tap.
    void tapBackground() { tap(900, 550); }
};

TEST_F(DragAndDropPicturesExerciseTest, BuildsFadedSourcesCopiesOnThemAndEmptySlots)
{
    DragAndDropPicturesExercise *exercise = presented();
    EXPECT_EQ(exercise->totalNum(), 4);
    ASSERT_EQ(exercise->sources().size(), 4);
    EXPECT_DOUBLE_EQ(exercise->sources().first()->alpha(), 0.4);
    // Picture 2 sits at y 50 + 60 = 110. Its copy has the very same box, so it covers the faded
    // source until it is moved.
    EXPECT_EQ(exercise->sources().at(1)->bounds(exercise), QRectF(50, 110, 40, 40));
    EXPECT_EQ(copy(exercise, 2)->bounds(exercise), QRectF(50, 110, 40, 40));
    EXPECT_EQ(slot(exercise, 1)->answer(), 2);
    EXPECT_EQ(exercise->slotButton(0)->state(), ExerciseCheckButton::Disabled);
    EXPECT_FALSE(exercise->slotButton(0)->isListening());
    EXPECT_FALSE(exercise->solutionPicture(0)->isVisible());
    EXPECT_EQ(exercise->solutionPicture(0)->i(), 2);
    EXPECT_EQ(exercise->solutionPicture(0)->j(), 0);
    // From back to front come copies, slots, buttons and solution pictures. A filled slot has to
    // lie above its copy to take the taps meant for it.
    EXPECT_LT(exercise->childIndex(copy(exercise, 4)), exercise->childIndex(slot(exercise, 1)))
        << "a slot lies above the copy it holds";
    EXPECT_LT(exercise->childIndex(exercise->slotButton(3)), exercise->childIndex(exercise->solutionPicture(0)));
}

TEST_F(DragAndDropPicturesExerciseTest, APlacedCopyFillsItsSlotWhichStaysTappableWhileTransparent)
{
    DragAndDropPicturesExercise *exercise = presented();
    tapOn(copy(exercise, 2));
    EXPECT_EQ(glowOf(copy(exercise, 2)), Selected);
    EXPECT_EQ(exercise->currDrag(), copy(exercise, 2));
    // Picking a second copy moves the selection; the first loses its glow without having been
    // placed.
    tapOn(copy(exercise, 3));
    EXPECT_EQ(glowOf(copy(exercise, 2)), std::nullopt) << "only the last tapped copy glows";
    EXPECT_EQ(glowOf(copy(exercise, 3)), Selected);

    // Slot 2 wants picture 3, the one selected, so it counts as solved straight away though
    // nothing has been checked.
    tapOn(slot(exercise, 2));
    DropPictureObject *filled = slot(exercise, 2);
    EXPECT_TRUE(filled->occupied());
    EXPECT_TRUE(filled->solved());
    EXPECT_EQ(filled->alpha(), 0);
    EXPECT_EQ(copy(exercise, 3)->bounds(exercise).topLeft(), QPointF(360, 300));
    EXPECT_TRUE(copy(exercise, 3)->placed());
    EXPECT_EQ(glowOf(copy(exercise, 3)), std::nullopt);
    EXPECT_EQ(exercise->slotButton(1)->state(), ExerciseCheckButton::Enabled);
    EXPECT_TRUE(exercise->slotButton(1)->isListening());
    EXPECT_EQ(exercise->currDrag(), nullptr);
    EXPECT_EQ(exercise->activeNum(), 1);
    EXPECT_EQ(exercise->correctNum(), 1) << "right before it is checked";
    EXPECT_EQ(barCheckState(), QStringLiteral("enabled"));

    // The copy beneath has a hole at its centre, so a tap there can only be taken by the slot,
    // even at alpha 0. dropFlag() then holds the slot's number, counted from 1.
    tapAt(centreOf(filled));
    EXPECT_EQ(exercise->dropFlag(), 2) << "the transparent slot takes the tap and picks its copy up";
    EXPECT_EQ(glowOf(copy(exercise, 3)), Selected);
}

TEST_F(DragAndDropPicturesExerciseTest, AnEmptySlotTappedWithNothingSelectedOnlySaysSo)
{
    DragAndDropPicturesExercise *exercise = presented();
    // No copy is selected and the slot is empty, so there is nothing to move. dropFlag() stays at
    // -1, its value when no slot is selected.
    tapOn(slot(exercise, 1));
    EXPECT_TRUE(consoleContains(DragAndDropPicturesExercise::EmptySlotLine));
    EXPECT_FALSE(slot(exercise, 1)->occupied());
    EXPECT_EQ(exercise->dropFlag(), -1);
}

TEST_F(DragAndDropPicturesExerciseTest, ASelectedFilledSlotHandsItsCopyToAnEmptySlot)
{
    DragAndDropPicturesExercise *exercise = presented();
    place(exercise, 2, 1);
    tapOn(slot(exercise, 1));
    // With slot 1 picked up, a tap on an empty slot moves the copy there. Slot 3 wants picture 4,
    // so picture 2 is no longer right, and slot 1 goes back to its empty look with its button
    // disabled.
    tapOn(slot(exercise, 3));
    EXPECT_FALSE(slot(exercise, 1)->occupied());
    EXPECT_EQ(slot(exercise, 1)->alpha(), 1);
    EXPECT_EQ(exercise->slotButton(0)->state(), ExerciseCheckButton::Disabled);
    EXPECT_TRUE(slot(exercise, 3)->occupied());
    EXPECT_FALSE(slot(exercise, 3)->solved());
    EXPECT_EQ(copy(exercise, 2)->bounds(exercise).topLeft(), QPointF(420, 300));
    EXPECT_EQ(exercise->dropFlag(), -1);
    EXPECT_EQ(glowOf(copy(exercise, 2)), std::nullopt);
}

// What the child taps after picking up the copy of picture 2 from slot 1.
enum class Target { ItsSource, Background, AnotherPicture };
struct PutBackCase
{
    const char *name;
    Target target;
    // True when the tap sends the copy back to its source and ends the selection, false when copy
    // and selection stay as they were.
    bool returned;
};

class DragAndDropPutBackTest : public DragAndDropPicturesExerciseTest,
                               public ::testing::WithParamInterface<PutBackCase>
{
};

TEST_P(DragAndDropPutBackTest, TheSamePictureOrTheBackgroundSendsTheCopyHome)
{
    const PutBackCase &c = GetParam();
    DragAndDropPicturesExercise *exercise = presented();
    place(exercise, 2, 1);
    tapOn(slot(exercise, 1));
    // The outcome below means something only if slot 1 really is selected, so the test ends here
    // otherwise.
    ASSERT_EQ(exercise->dropFlag(), 1);
    switch (c.target) {
    case Target::ItsSource:
        // The copy lies in slot 1, so the faded source is bare and takes the tap itself.
        tapOn(exercise->sources().at(1));
        break;
    case Target::Background:
        tapBackground();
        break;
    case Target::AnotherPicture:
        // A tap on a different picture leaves slot 1 with both its copy and the selection.
        tapOn(copy(exercise, 3));
    }
    EXPECT_EQ(slot(exercise, 1)->occupied(), !c.returned);
    EXPECT_EQ(exercise->dropFlag(), c.returned ? -1 : 1);
    EXPECT_EQ(copy(exercise, 2)->placed(), !c.returned);
    if (c.returned) {
        EXPECT_EQ(copy(exercise, 2)->bounds(exercise).topLeft(), QPointF(50, 110));
        EXPECT_EQ(glowOf(copy(exercise, 2)), std::nullopt);
        EXPECT_EQ(exercise->activeNum(), 0);
    }
}

// The name of each row becomes part of a test name, where googletest accepts only letters, digits
// and underscores and wants no duplicates.
INSTANTIATE_TEST_SUITE_P(
    Table, DragAndDropPutBackTest,
    ::testing::Values(PutBackCase{"itsSourcePicture", Target::ItsSource, true},
                      PutBackCase{"theBackground", Target::Background, true},
                      PutBackCase{"anotherPicture", Target::AnotherPicture, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DragAndDropPicturesExerciseTest, ATapOnAHoleOfAPictureFallsThroughIt)
{
    DragAndDropPicturesExercise *exercise = presented();
    // The picture is transparent at its centre and at its corner, while tapOn() hits a solid spot.
    // The copy lies exactly on its source, so their holes coincide and the tap goes through both.
    tapAt(centreOf(copy(exercise, 1)));
    EXPECT_EQ(exercise->currDrag(), nullptr) << "the hole of the copy and of its source";
    tapAt(cornerOf(copy(exercise, 1)));
    EXPECT_EQ(exercise->currDrag(), nullptr);
    tapOn(copy(exercise, 1));
    EXPECT_EQ(exercise->currDrag(), copy(exercise, 1));
    // With the copy selected, the same tap shows where it ends up after falling through: the
    // selection is cleared.
    tapAt(centreOf(copy(exercise, 1)));
    EXPECT_EQ(exercise->currDrag(), nullptr) << "the background beneath drops the selection";
}

TEST_F(DragAndDropPicturesExerciseTest, APlacedCopyLargerThanItsSlotAnswersAsItsSlot)
{
    Layout layout;
    // The slot shrinks to 20 by 20 while the copy keeps its 40 by 40, so the copy reaches 20
    // beyond the slot to the right and below.
    layout.slotScale = 1;
    DragAndDropPicturesExercise *exercise = presented(layout);
    place(exercise, 2, 1);
    const QRectF copyBox = copy(exercise, 2)->bounds(nullptr);
    // A point 2 in from the copy's far corner is inside the copy and outside the slot. If it lay
    // in the slot too, the tap below would prove nothing about the copy.
    ASSERT_FALSE(slot(exercise, 1)->bounds(nullptr).contains(copyBox.bottomRight() - QPointF(2, 2)));
    tapAt(copyBox.bottomRight() - QPointF(2, 2));
    EXPECT_EQ(exercise->dropFlag(), 1) << "the slot's copy is picked up through its slot";
    tapOn(slot(exercise, 3));
    EXPECT_FALSE(slot(exercise, 1)->occupied()) << "so the copy leaves the first slot as it fills the next";
    EXPECT_TRUE(slot(exercise, 3)->occupied());
    // One copy was moved and no second one placed, so the count stays at 1.
    EXPECT_EQ(exercise->activeNum(), 1);
}

TEST_F(DragAndDropPicturesExerciseTest, CopiesLaidOutBelowTheirSourceComeBackOntoIt)
{
    Layout layout;
    layout.times = {2};
    layout.answers = {1, 1};
    layout.helpOnDrag = true;
    DragAndDropPicturesExercise *exercise = presented(layout);
    // The source is at y 50 and the copies follow in steps of 50, hence 100 and 150.
    EXPECT_EQ(copy(exercise, 1, 1)->y(), 100);
    EXPECT_EQ(copy(exercise, 1, 2)->y(), 150);
    tapOn(copy(exercise, 1, 2));
    tapOn(slot(exercise, 2));
    EXPECT_TRUE(copy(exercise, 1, 2)->placed());
    // Picks the copy up again so that the tap on the background can send it off. It goes to the
    // source at (50, 50), not to the spot at y 150 where it started.
    tapOn(slot(exercise, 2));
    tapBackground();
    EXPECT_EQ(copy(exercise, 1, 2)->bounds(exercise).topLeft(), QPointF(50, 50));
}

TEST_F(DragAndDropPicturesExerciseTest, APictureOfThreeCopiesFillsThreeSlotsAndLeavesItsSource)
{
    Layout layout;
    // Without helpOnDrag the three copies lie on one another on their source, and place() takes
    // them one after another.
    layout.times = {3};
    layout.answers = {1, 1, 1};
    DragAndDropPicturesExercise *exercise = presented(layout);
    for (int number = 1; number <= 3; ++number)
        place(exercise, 1, number);
    EXPECT_EQ(exercise->correctNum(), 3);
    for (int number = 1; number <= 3; ++number)
        EXPECT_TRUE(copy(exercise, 1, number)->placed());
    // Only the faded source is left where the pictures were; a tap there with nothing selected does nothing.
    tapOn(exercise->sources().first());
    EXPECT_EQ(exercise->currDrag(), nullptr);
    // With slot 2 selected the same source does react: it takes that slot's copy back, while slot
    // 1 keeps its own.
    tapOn(slot(exercise, 2));
    tapOn(exercise->sources().first());
    EXPECT_FALSE(slot(exercise, 2)->occupied()) << "the source takes its picture back";
    EXPECT_TRUE(slot(exercise, 1)->occupied());
}

// Slot 1 (answer 2) filled with a picture and checked by its own button; only a right picture
// shows the slot's show image.
struct SlotCheckCase
{
    const char *name;
    int picture;
    // Being a reference, this does not hold the text itself; whatever it is bound to must outlive
    // the table and the copies made of its rows.
    const QString &state;
    quint32 glow;
    const char *sound;
    bool showsImage;
};

class DragAndDropSlotCheckTest : public DragAndDropPicturesExerciseTest,
                                 public ::testing::WithParamInterface<SlotCheckCase>
{
};

TEST_P(DragAndDropSlotCheckTest, TheButtonGradesAndASecondTapFreesTheSlotAgain)
{
    const SlotCheckCase &c = GetParam();
    Layout layout;
    layout.showImages = true;
    DragAndDropPicturesExercise *exercise = presented(layout);
    place(exercise, c.picture, 1);
    // Placing the right picture does not reveal the show image yet; that takes the check.
    ASSERT_FALSE(exercise->showImage(0)->isVisible());
    tapButton(exercise, 1);
    EXPECT_EQ(exercise->slotButton(0)->state(), c.state);
    EXPECT_EQ(glowOf(copy(exercise, c.picture)), c.glow);
    EXPECT_TRUE(played().contains(QString::fromLatin1(c.sound)));
    EXPECT_TRUE(slot(exercise, 1)->checked());
    EXPECT_EQ(exercise->showImage(0)->isVisible(), c.showsImage);
    tapOn(slot(exercise, 1));
    EXPECT_EQ(exercise->dropFlag(), -1) << "a checked slot takes no taps";

    // The same button now undoes the check: its state, the glow, the show image and the count
    // return to what they were before.
    tapButton(exercise, 1);
    EXPECT_EQ(exercise->slotButton(0)->state(), ExerciseCheckButton::Enabled);
    EXPECT_EQ(glowOf(copy(exercise, c.picture)), std::nullopt);
    EXPECT_FALSE(exercise->showImage(0)->isVisible());
    EXPECT_EQ(exercise->checkedNum(), 0);
    // An unchecked slot takes taps again, so it can be emptied. Picture 2 then solves it in both
    // cases, even after picture 3 was graded wrong.
    tapOn(slot(exercise, 1));
    tapBackground();
    place(exercise, 2, 1);
    EXPECT_TRUE(slot(exercise, 1)->solved()) << "emptied and refilled";
}

INSTANTIATE_TEST_SUITE_P(
    Table, DragAndDropSlotCheckTest,
    ::testing::Values(SlotCheckCase{"right", 2, ExerciseCheckButton::Correct, Correct, "correct", true},
                      SlotCheckCase{"wrong", 3, ExerciseCheckButton::Wrong, Wrong, "wrong", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DragAndDropPicturesExerciseTest, CheckingASelectedSlotEndsTheSelection)
{
    DragAndDropPicturesExercise *exercise = presented();
    place(exercise, 2, 1);
    tapOn(slot(exercise, 1));
    // The check comes while slot 1 is still selected. It has to end that selection, or the tap on
    // slot 2 would move the graded copy out of slot 1.
    exercise->checkAll();
    EXPECT_EQ(exercise->dropFlag(), -1);
    EXPECT_EQ(exercise->currDrag(), nullptr);
    EXPECT_EQ(glowOf(copy(exercise, 2)), Correct);
    tapOn(slot(exercise, 2));
    EXPECT_FALSE(slot(exercise, 2)->occupied()) << "nothing to place";
    EXPECT_TRUE(slot(exercise, 1)->occupied());
}

TEST_F(DragAndDropPicturesExerciseTest, CheckAllAndUncheckAllAndTheReward)
{
    Layout layout;
    layout.showImages = true;
    DragAndDropPicturesExercise *exercise = presented(layout);
    // Slot 1 wants picture 2 and gets it; slot 2 wants 3 and gets 1. That makes one right, one
    // wrong and two empty slots, which are not graded: score 1, checked 2.
    place(exercise, 2, 1);
    place(exercise, 1, 2);
    exercise->checkAll();
    EXPECT_EQ(exercise->slotButton(0)->state(), ExerciseCheckButton::Correct);
    EXPECT_EQ(exercise->slotButton(1)->state(), ExerciseCheckButton::Wrong);
    EXPECT_EQ(exercise->slotButton(2)->state(), ExerciseCheckButton::Disabled);
    EXPECT_TRUE(exercise->showImage(0)->isVisible());
    EXPECT_FALSE(exercise->showImage(1)->isVisible()) << "a wrong picture never shows the answer";
    // Grading them all at once is silent, unlike a tap on a single slot's button.
    EXPECT_FALSE(played().contains(QStringLiteral("correct")) || played().contains(QStringLiteral("wrong")));
    EXPECT_EQ(exercise->score(), 1);
    EXPECT_EQ(exercise->checkedNum(), 2);
    exercise->uncheckAll();
    EXPECT_EQ(exercise->checkedNum(), 0) << "the bar's sums are never stale";
    EXPECT_FALSE(exercise->showImage(0)->isVisible());
    EXPECT_EQ(glowOf(copy(exercise, 1)), std::nullopt);

    // Sends picture 1 home from slot 2, which frees its only copy for slot 4, where it belongs.
    // The placements that follow match the answers 3, 4 and 1.
    tapOn(slot(exercise, 2));
    tapBackground();
    place(exercise, 3, 2);
    place(exercise, 4, 3);
    place(exercise, 1, 4);
    EXPECT_EQ(exercise->correctNum(), 4);
    EXPECT_EQ(bravos, 0);
    // All four slots hold the right picture by now, yet no reward has come, because it waits for
    // the checks. After the four buttons it has been given once, not once per slot.
    for (int number = 1; number <= 4; ++number)
        tapButton(exercise, number);
    EXPECT_TRUE(exercise->isSolved);
    EXPECT_EQ(exercise->score(), 4);
    EXPECT_EQ(bravos, 1);
}

TEST_F(DragAndDropPicturesExerciseTest, ShowAllShowsTheSolutionAndHideAllTheChildsWork)
{
    Layout layout;
    layout.showImages = true;
    DragAndDropPicturesExercise *exercise = presented(layout);
    place(exercise, 2, 1);
    tapButton(exercise, 1);
    // Picture 3 goes into slot 3, which wants 4. This slot is wrong and left unchecked, in
    // contrast to slot 1, which is right and checked.
    place(exercise, 2 + 1, 3);
    // Takes the child's copies, slots and buttons out of sight and shows the solution in their
    // place, including the show image of slot 3, which the child's own work has not earned.
    exercise->showAll();
    EXPECT_FALSE(copy(exercise, 1)->isVisible());
    EXPECT_FALSE(slot(exercise, 1)->isVisible());
    EXPECT_FALSE(exercise->slotButton(0)->isVisible());
    EXPECT_TRUE(exercise->solutionPicture(3)->isVisible());
    EXPECT_TRUE(exercise->solutionButton(3)->isVisible());
    EXPECT_TRUE(exercise->showImage(2)->isVisible());
    tapOn(exercise->sources().at(3));
    EXPECT_EQ(exercise->currDrag(), nullptr) << "the sources take no taps";

    // Brings the child's work back as it stood: slot 1 is still transparent over its copy, its
    // show image stays because of the check, and that of slot 3 goes away again.
    exercise->hideAll();
    EXPECT_TRUE(copy(exercise, 1)->isVisible());
    EXPECT_TRUE(slot(exercise, 1)->isVisible());
    EXPECT_EQ(slot(exercise, 1)->alpha(), 0) << "a filled slot stays transparent";
    EXPECT_FALSE(exercise->solutionPicture(3)->isVisible());
    EXPECT_TRUE(exercise->showImage(0)->isVisible()) << "slot 1 is checked and right";
    EXPECT_FALSE(exercise->showImage(2)->isVisible());
    EXPECT_EQ(copy(exercise, 3)->bounds(exercise).topLeft(), QPointF(420, 300));
    tapOn(copy(exercise, 4));
    EXPECT_EQ(exercise->currDrag(), copy(exercise, 4));
}

TEST_F(DragAndDropPicturesExerciseTest, ShowImageSettersWithoutShowImagesChangeNothing)
{
    // The default layout leaves showMCsExist false, so the message already comes while
    // configured() runs, before the exercise is on a page.
    auto *exercise = configured({});
    EXPECT_TRUE(consoleContains(DragAndDropPicturesExercise::ShowMCsMissingLine));
    presentedAlone(exercise);
    EXPECT_EQ(exercise->showImage(0), nullptr);
}

TEST_F(DragAndDropPicturesExerciseTest, UnloadedWhileLoadingItBuildsNothingAndASecondUnloadIsHarmless)
{
    auto *exercise = configured({});
    QPointer<DragAndDropPicturesExercise> guard(exercise);
    page = pageWith({exercise});
    // Both calls come before pumpEvents() has run, so the unload arrives before loading can
    // finish.
    exercise->unload();
    exercise->unload();
    pumpEvents();
    advance(100);
    // Either outcome will do: the exercise has been deleted, or it still exists and was not
    // presented. The null test must come first, as a null QPointer cannot be called through.
    EXPECT_TRUE(guard.isNull() || !guard->isPresented());
}

TEST_F(DragAndDropPicturesExerciseTest, UnloadedWithACopySelectedItFreesEverythingOnce)
{
    DragAndDropPicturesExercise *exercise = presented();
    place(exercise, 2, 1);
    tapOn(slot(exercise, 1));
    QPointer<DragPictureObject> selected(exercise->currDrag());
    // The second call still goes through page, so the page has to outlive the first one; it is
    // gone only after the events have run.
    page->unload();
    page->unload();
    pumpEvents();
    EXPECT_TRUE(page.isNull());
    EXPECT_TRUE(selected.isNull());
}

TEST_F(DragAndDropPicturesExerciseTest, WithoutItsAtlasesItSaysSoAndCanBeLeft)
{
    // Removes the button atlas with its whole folder and, below, the description of the picture
    // atlas, both before the exercise is built. The exercise then has to stand up to the usual
    // calls without its textures.
    QDir(programPath(QStringLiteral("assets/exercises/DragAndDropPictures"))).removeRecursively();
    QFile::remove(programPath(objectFolder(1) + QStringLiteral("dndp_atlas.xml")));
    DragAndDropPicturesExercise *exercise = presented();
    EXPECT_TRUE(consoleContains(QStringLiteral("atlas not found : DragAndDropPictures")));
    EXPECT_TRUE(consoleContains(QStringLiteral("atlas not found : dndp_atlas")));
    EXPECT_TRUE(consoleContains(QStringLiteral("texture not found : dndp_drag_0")));
    tapBackground();
    exercise->checkAll();
    exercise->showAll();
    exercise->hideAll();
    page->unload();
    pumpEvents();
    EXPECT_TRUE(page.isNull());
}

} // namespace
