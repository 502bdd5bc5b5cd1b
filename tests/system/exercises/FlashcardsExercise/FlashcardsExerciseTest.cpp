/*
 * Drives a page of picture cards: a tapped card spins to the centre, a veil and buttons appear,
 * the buttons play sounds, and the back button sends the card home. SetUp() writes the files and
 * presents one exercise, which the tests then steer by taps and by advancing the clock in steps
 * measured against the exercise's own durations. The selection holds the open card, the veil and
 * the buttons, while the exercise holds the cards and the running sound channel. Unloading is
 * tried at several moments of this sequence, because spins, veil and sounds may still be running
 * then.
 */
#include "system/exercises/ExerciseFixture.h"

#include "exercises/FlashcardsExercise/AudioTagButton.h"
#include "exercises/FlashcardsExercise/Flashcard.h"
#include "exercises/FlashcardsExercise/FlashcardSelection.h"
#include "exercises/FlashcardsExercise/FlashcardsExercise.h"

#include "platform/display/Button.h"
#include "platform/display/Quad.h"

#include "platform/audio/FakeAudioBackend.h"
#include "platform/audio/SoundChannel.h"

#include <QPointer>

#include <cmath>

namespace {

using exercises::FlashcardsExercise::AudioTagButton;
using exercises::FlashcardsExercise::Flashcard;
using exercises::FlashcardsExercise::FlashcardsExercise;

// Length given to each fake sound, so that advancing the clock by this much brings a sound to its
// end.
constexpr double SoundMs = 1000;
// A tween ends on the first frame at or after its duration.
constexpr double Frame = 20;

// Card 7 (a 400 by 300 picture) centred at (200, 150) at 0.25 with one sound; card 8 (200 by 100)
// at (600, 150) at 0.5 with three; card 10 (300 by 300) at (600, 450) at 0.2 with six; card 9
// has no picture. The object folder holds the sounds "1" to "6"; "silent" is not there.
class FlashcardsExerciseTest : public ExerciseFixture
{
protected:
    // The files must be in place before the exercise is presented, since that is when the pictures
    // are looked up. Card 9 is added on purpose without a picture file, so four cards go in and
    // three come out.
    void SetUp() override
    {
        ExerciseFixture::SetUp();
        writePicture(QStringLiteral("assets/exercises/Flashcards/audio_button.png"), QSize(30, 30));
        writePicture(QStringLiteral("assets/exercises/Flashcards/back_button.png"), QSize(60, 30));
        writePicture(QStringLiteral("assets/flashcards/images/7.png"), QSize(400, 300));
        writePicture(QStringLiteral("assets/flashcards/images/8.png"), QSize(200, 100));
        writePicture(QStringLiteral("assets/flashcards/images/10.png"), QSize(300, 300));
        for (int n = 1; n <= 6; ++n) {
            writeSound(objectFolder(1) + QString::number(n) + QStringLiteral(".wav"));
            // The length is registered under the bare name, such as "1", without folder or
            // extension.
            audio().setLengthMs(QString::number(n), SoundMs);
        }
        exercise = new FlashcardsExercise();
        exercise->addFlashcard({7, 200, 150, 0.25, {QStringLiteral("1")}});
        exercise->addFlashcard(
            {8, 600, 150, 0.5, {QStringLiteral("2"), QStringLiteral("silent"), QStringLiteral("3")}});
        exercise->addFlashcard({9, 800, 150, 0.5, {QStringLiteral("1")}});
        exercise->addFlashcard({10, 600, 450, 0.2,
                                {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                 QStringLiteral("5"), QStringLiteral("6")}});
        page = pageWith({exercise});
        ASSERT_TRUE(presented(exercise));
    }

    // Returns null for a card that was left out. The helpers below use the result unchecked, so
    // they need an id that has a picture.
    Flashcard *card(const QString &id) const
    {
        for (Flashcard *each : exercise->cards())
            if (each->image() == id)
                return each;
        return nullptr;
    }

    // Opens a card and waits for its spin and the veil.
    void open(const QString &id)
    {
        // A card's x and y are its centre, so the tap hits it wherever it lies at the moment.
        tap(card(id)->x(), card(id)->y());
        // Two waits, because the veil starts when the spin has ended. One step over the spin alone
        // would leave the veil unfinished.
        advance(FlashcardsExercise::TurnMs + Frame);
        advance(FlashcardsExercise::VeilMs + Frame);
    }

    QList<double> soundButtonYs() const
    {
        QList<double> ys;
        for (AudioTagButton *button : exercise->selection()->shownSoundButtons())
            ys.append(button->y());
        return ys;
    }

    void tapSoundButton(int index)
    {
        // bounds(nullptr) gives stage coordinates, which is what tap() takes. The index must be
        // below the number of shown buttons.
        const QPointF centre = exercise->selection()->shownSoundButtons().at(index)->bounds(nullptr).center();
        tap(centre.x(), centre.y());
    }

    void tapBack()
    {
        // Needs a loaded back button, so the test without the shared folder does not use this
        // helper.
        const QPointF centre = exercise->selection()->backButton()->bounds(nullptr).center();
        tap(centre.x(), centre.y());
    }

    // One value per shown button in column order, which lets a test compare the whole column and
    // notice a glow left on a neighbour.
    QList<bool> glows() const
    {
        QList<bool> result;
        for (AudioTagButton *button : exercise->selection()->shownSoundButtons())
            result.append(button->glows());
        return result;
    }

    FlashcardsExercise *exercise = nullptr;
    UnitTypes::UnitTypeBase *page = nullptr;
};

// Card 7 is 400 by 300 at 0.25, so 100 by 75. Centred on (200, 150), its left edge is 200 - 50 =
// 150 and its top edge 150 - 37.5 = 112.5.
TEST_F(FlashcardsExerciseTest, CardsLieCentredOnTheirPlacesAtTheirScaleAndACardWithoutPictureIsLeftOut)
{
    ASSERT_EQ(exercise->cards().size(), 3);
    EXPECT_EQ(card(QStringLiteral("9")), nullptr);
    EXPECT_TRUE(consoleContains(QStringLiteral("card picture not found : 9")));
    Flashcard *first = card(QStringLiteral("7"));
    EXPECT_EQ(first->bounds(nullptr), QRectF(150, 112.5, 100, 75));
    EXPECT_TRUE(first->useHandCursor());
    EXPECT_FALSE(exercise->selection()->isVisible());
    for (auto operation : {exercises::ExerciseOperations::Operation::ShowAll,
                           exercises::ExerciseOperations::Operation::CheckAll})
        EXPECT_FALSE(exercise->offers(operation)) << "the bar's answer operations are not this type's";
    page->unload();
}

TEST_F(FlashcardsExerciseTest, ATappedCardSpinsToTheCentreAtFullSizeAndShowsItsButtons)
{
    Flashcard *opened = card(QStringLiteral("7"));
    tap(200, 150);
    tap(600, 150);  // while the first one spins: no other card answers
    advance(FlashcardsExercise::TurnMs + Frame);
    // The target is the middle of a 1024 by 582 page: 512 and 291. The comparison allows a tiny
    // error because the position comes out of tween arithmetic.
    EXPECT_NEAR(opened->x(), 512, 1e-6);
    EXPECT_NEAR(opened->y(), 291, 1e-6);
    EXPECT_NEAR(opened->scale(), 1, 1e-9);
    EXPECT_NEAR(opened->bounds(nullptr).width(), 400, 1e-6) << "the picture's full size";
    EXPECT_TRUE(exercise->selection()->isVisible());
    EXPECT_EQ(exercise->selection()->card(), opened);
    // Card 8 was tapped during the spin. Its unchanged scale shows that the tap was dropped and
    // not kept for later.
    EXPECT_EQ(card(QStringLiteral("8"))->scale(), 0.5) << "the other card stayed where it was";
    advance(FlashcardsExercise::VeilMs + Frame);
    EXPECT_DOUBLE_EQ(exercise->selection()->veil()->alpha(), 0.8);
    EXPECT_EQ(exercise->selection()->backButton()->pos(), QPointF(880, 6));
    EXPECT_EQ(soundButtonYs(), QList<double>{300});
    EXPECT_DOUBLE_EQ(exercise->selection()->shownSoundButtons().at(0)->x(), 45);
    page->unload();
}

// Three buttons stand 70 apart from 300. With six the column starts higher, at 160, and the last
// step is 50 instead of 70, so the positions can't be computed from one fixed step. Card 8 shows
// three buttons although its sound "silent" has no file: the count follows the card's list, not
// the files found.
TEST_F(FlashcardsExerciseTest, SoundButtonsStandInAColumnByTheirCount)
{
    open(QStringLiteral("8"));
    EXPECT_EQ(soundButtonYs(), QList<double>({300, 370, 440}));
    // No wait after going back: card 10 must open while card 8 is still on its way home.
    tapBack();
    open(QStringLiteral("10"));
    EXPECT_EQ(soundButtonYs(), QList<double>({160, 230, 300, 370, 440, 490}));
    page->unload();
}

TEST_F(FlashcardsExerciseTest, ASoundButtonPlaysItsSoundWithAGlowThatMovesAndEndsWithTheSound)
{
    open(QStringLiteral("8"));
    // Forgets earlier plays, so that the list compared below holds just this test's sounds.
    audio().clearRecords();
    tapSoundButton(0);
    EXPECT_EQ(glows(), QList<bool>({true, false, false}));
    // std::get throws if the filter holds another type, so a missing glow fails the test here.
    const auto glow = std::get<platform::display::GlowFilter>(
        exercise->selection()->shownSoundButtons().at(0)->button()->filter());
    // QColor::rgb() carries alpha in its top byte; the mask leaves red, green and blue for the
    // comparison.
    EXPECT_EQ(glow.color.rgb() & 0xFFFFFF, 0xFF6600u);
    // A QPointer, because the channel may be destroyed when its sound is cut off. The check below
    // accepts both a freed and a stopped channel.
    QPointer<platform::audio::SoundChannel> first = exercise->soundChannel;

    // Half the length, so the first sound is still running when the next button is tapped.
    advance(SoundMs / 2);
    tapSoundButton(2);
    EXPECT_TRUE(!first || !first->isPlaying()) << "a second tap ends the sound still running";
    EXPECT_EQ(glows(), QList<bool>({false, false, true}));
    tapSoundButton(1);
    EXPECT_EQ(glows(), QList<bool>({false, false, false})) << "a sound the folder lacks: silent and dark";
    // Three taps but two plays: the sound without a file is not passed on to the audio backend.
    EXPECT_EQ(audio().playedNames(), QStringList({QStringLiteral("2"), QStringLiteral("3")}));

    tapSoundButton(0);
    advance(SoundMs);
    EXPECT_EQ(glows(), QList<bool>({false, false, false})) << "the glow goes when the sound ends";
    page->unload();
}

// Going back takes effect in one step for sound, veil and parent sprite; the card's turn home is
// what takes time. The card belongs to the cards' sprite again before it has arrived, which is why
// other cards can be opened meanwhile.
TEST_F(FlashcardsExerciseTest, BackSilencesTheCardAndEveryCardTakesTapsAgainAtOnce)
{
    open(QStringLiteral("7"));
    tapSoundButton(0);
    QPointer<platform::audio::SoundChannel> playing = exercise->soundChannel;
    tapBack();
    EXPECT_TRUE(!playing || !playing->isPlaying());
    EXPECT_FALSE(exercise->selection()->isVisible());
    EXPECT_DOUBLE_EQ(exercise->selection()->veil()->alpha(), 0);
    Flashcard *returning = card(QStringLiteral("7"));
    EXPECT_EQ(returning->parentSprite(), exercise->cardsSprite());

    // Card 8 is tapped halfway through card 7's return. The second half brings card 7 home, at
    // left 150 and width 100 as at the start, while card 8 is midway. The third half completes
    // card 8's own turn.
    advance(FlashcardsExercise::TurnMs / 2);
    tap(600, 150);  // another card while the first still turns home
    advance(FlashcardsExercise::TurnMs / 2);
    EXPECT_NEAR(returning->bounds(nullptr).left(), 150, 1e-6);
    EXPECT_NEAR(returning->bounds(nullptr).width(), 100, 1e-6);
    advance(FlashcardsExercise::TurnMs / 2);
    EXPECT_EQ(exercise->selection()->card(), card(QStringLiteral("8")));
    EXPECT_NEAR(card(QStringLiteral("8"))->x(), 512, 1e-6);
    page->unload();
}

// A quarter of the return has run when the card is tapped, so three quarters are left. If that
// tween lived on beside the new one, both would move the same card and could pull it home again.
TEST_F(FlashcardsExerciseTest, ACardRetappedOnItsWayHomeOpensAgainFromWhereItIs)
{
    open(QStringLiteral("7"));
    tapBack();
    advance(FlashcardsExercise::TurnMs / 4);
    Flashcard *returning = card(QStringLiteral("7"));
    tap(returning->x(), returning->y());
    advance(FlashcardsExercise::TurnMs + Frame);
    EXPECT_NEAR(returning->x(), 512, 1e-6);
    EXPECT_NEAR(returning->scale(), 1, 1e-9);
    // More time than the old return had left, so a leftover tween would show by moving the card
    // off the centre.
    advance(FlashcardsExercise::TurnMs);
    EXPECT_NEAR(returning->x(), 512, 1e-6) << "the return was called off";
    page->unload();
}

// Leaving the page in the middle of any step is safe and leaves nothing behind.
class FlashcardsUnloadTest : public FlashcardsExerciseTest, public ::testing::WithParamInterface<double>
{
};

// The parameter is the time in milliseconds between the tap and the unload, with 0 meaning that no
// frame has passed. If sound buttons are already shown, one is tapped first, so that a sound is
// cut off as well.
TEST_P(FlashcardsUnloadTest, UnloadingMidWayEndsEverythingOnce)
{
    tap(200, 150);
    advance(GetParam());
    if (!exercise->selection()->shownSoundButtons().isEmpty())
        tapSoundButton(0);
    const QPointer<FlashcardsExercise> guard = exercise;
    page->unload();
    // The repeat must find nothing left to end.
    page->unload();
    // Gives leftover tweens and the 1000 ms sound time to fire after the unload; one still bound
    // to the exercise would reach a dead object here.
    advance(3000);
    pumpEvents();
    EXPECT_TRUE(guard.isNull());
}

INSTANTIATE_TEST_SUITE_P(Moments, FlashcardsUnloadTest, ::testing::Values(0.0, 500.0, 1200.0, 2000.0));

// The audio and back button pictures come from a folder shared by such exercises. Without them
// each loss is reported by a line, and opening a card must still work.
TEST_F(FlashcardsExerciseTest, WithoutItsSharedFolderACardStillOpensAndThePageCanBeLeft)
{
    // The page from SetUp() goes first, then the folder, and the console is cleared last, so that
    // the lines checked below belong to the new exercise.
    page->unload();
    QDir(programPath(QStringLiteral("assets/exercises/Flashcards"))).removeRecursively();
    clearConsole();
    exercise = new FlashcardsExercise();
    exercise->addFlashcard({8, 600, 150, 0.5, {QStringLiteral("2")}});
    page = pageWith({exercise});
    ASSERT_TRUE(presented(exercise));
    EXPECT_TRUE(consoleContains(QStringLiteral("texture not found : audio_button")));
    EXPECT_TRUE(consoleContains(QStringLiteral("texture not found : back_button")));
    open(QStringLiteral("8"));
    EXPECT_EQ(exercise->selection()->card(), card(QStringLiteral("8")));
    const QPointer<FlashcardsExercise> guard = exercise;
    page->unload();
    pumpEvents();
    EXPECT_TRUE(guard.isNull());
}

// Building waits for the exercise to be on the stage, so one that is constructed and given a card
// stays unbuilt.
TEST_F(FlashcardsExerciseTest, AnExerciseNeverPutOnTheStageLoadsNothingAndUnloadsCleanly)
{
    auto *idle = new FlashcardsExercise();
    idle->addFlashcard({7, 200, 150, 0.25, {QStringLiteral("1")}});
    const QPointer<FlashcardsExercise> guard = idle;
    // The condition can't become true; the call just lets the main loop run for its time limit,
    // which gives a load the chance to start.
    waitUntil([] { return false; }, 100);
    EXPECT_FALSE(idle->isBuilt());
    // There is no page to pass the call on, so the exercise is unloaded directly. The page made in
    // SetUp() is unloaded separately at the end.
    idle->unload();
    pumpEvents();
    EXPECT_TRUE(guard.isNull());
    page->unload();
}

} // namespace
