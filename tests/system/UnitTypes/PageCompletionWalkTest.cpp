#include "system/UnitTypes/PageReachWalk.h"

#include "Games/ChoosingGame/ChoosingGame.h"
#include "Games/MemoryCard/MemoryCard.h"
#include "Games/MemoryCard/MemoryCards.h"
#include "Games/Puzzle/Puzzle.h"
#include "Games/SnakesAndLadders/SnakesAndLadders.h"
#include "Games/Puzzle/PuzzlePiece.h"
#include "Utilities/Tools.h"
#include "exercises/Circle/CircleExercise.h"
#include "exercises/Circle/CircleObject.h"
#include "exercises/Color/ColorClickExercise.h"
#include "exercises/Color/ColorPaletteItem.h"
#include "exercises/DragAndDropPictures/DragAndDropPicturesExercise.h"
#include "exercises/DragAndDropPictures/DragPictureObject.h"
#include "exercises/DragAndDropPictures/DropPictureObject.h"
#include "exercises/FlashcardsExercise/AudioTagButton.h"
#include "exercises/FlashcardsExercise/Flashcard.h"
#include "exercises/FlashcardsExercise/FlashcardSelection.h"
#include "exercises/FlashcardsExercise/FlashcardsExercise.h"
#include "exercises/Follow/FollowExercise.h"
#include "exercises/Matching/MatchingEndObject.h"
#include "exercises/Matching/MatchingExercise.h"
#include "exercises/Matching/MatchingStartObject.h"
#include "exercises/MultipleChoice/MultipleChoiceChoice.h"
#include "exercises/MultipleChoice/MultipleChoiceExercise.h"
#include "exercises/MultipleChoice/MultipleChoiceSentence.h"
#include "exercises/ShowAnswer/ShowAnswerPicturesExercise.h"
#include "exercises/components/ExerciseCheckButton.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

// The real program on the demo book: on every page of the page tables, every exercise is finished
// by taps from the answers of the page tables and the jigsaw's file (a swatch of a region's answer,
// then the region; every right object; every piece, then its cell; a copy of each slot's picture,
// the slot and its check button; each end's starts, then its check button; each sentence's right
// choice and its check; every reveal button; the points of a path in order; every flash card
// opened, its sounds played and closed again; the two cards of every word of a memory game; the
// right picture of every quiz question; spins and right answers until a race is won). Colouring,
// circle, jigsaw, follow, memory and race play the
// reward on a page that holds them alone or that forces it; on a page with drag-and-drop,
// matching or multiple choice the navigation bar plays it once, when the last checked item is right.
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

    // The two cards of each word in turn, each tap once the game takes taps again.
    void findEveryPair(const std::string &at, Games::MemoryCard::MemoryCards &game)
    {
        using Games::MemoryCard::MemoryCard;
        using Games::MemoryCard::MemoryCards;
        ASSERT_TRUE(settle([&game] {
            return !game.cards().isEmpty() && MemoryCards::acceptClick &&
                   std::all_of(game.cards().cbegin(), game.cards().cend(), [](const QPointer<MemoryCard> &card) {
                       return card && page_walk::shapeCentre(card.data()).has_value();
                   });
        })) << at << ": the cards never took taps";
        QMap<QString, QList<MemoryCard *>> pairs;
        for (const QPointer<MemoryCard> &card : game.cards())
            pairs[card->kind()].append(card.data());
        for (auto pair = pairs.cbegin(); pair != pairs.cend(); ++pair) {
            ASSERT_EQ(pair.value().size(), 2) << at << ": " << pair.key().toStdString();
            for (MemoryCard *card : pair.value()) {
                ASSERT_TRUE(settle([] { return MemoryCards::acceptClick; })) << at << ": " << pair.key().toStdString();
                ASSERT_TRUE(tapShape(card)) << at << ": a card of " << pair.key().toStdString();
            }
            ASSERT_TRUE(settle([&pair] {
                return std::none_of(pair.value().cbegin(), pair.value().cend(),
                                    [](const MemoryCard *card) { return card->isOpen(); });
            })) << at << ": the cards of " << pair.key().toStdString() << " were not matched";
        }
    }

    // Every question answered by its right picture; the result names the winner or the tie.
    void answerEveryQuestion(const std::string &at, Games::ChoosingGame::ChoosingGame &game)
    {
        ASSERT_TRUE(settle([&game] { return game.currentQuestion().has_value() && !game.buttons().isEmpty(); }))
            << at << ": no question came";
        while (!game.hasEnded()) {
            const QString right = game.currentQuestion()->correctAnswer();
            const qsizetype left = game.questions().size();
            const auto button = std::find_if(game.buttons().cbegin(), game.buttons().cend(),
                                             [&](const auto &each) { return each && each->name() == right; });
            ASSERT_NE(button, game.buttons().cend()) << at << ": no picture of " << right.toStdString();
            ASSERT_TRUE(tapShape(*button)) << at << ": the picture of " << right.toStdString();
            ASSERT_TRUE(settle([&] { return game.hasEnded() || game.questions().size() < left; }))
                << at << ": the answer " << right.toStdString() << " led nowhere";
        }
        ASSERT_TRUE(game.questionTextField()) << at;
        const QString result = game.questionTextField()->text();
        EXPECT_TRUE(page_walk::isShown(game.questionTextField()) &&
                    (result.contains(QStringLiteral("Winner: ")) || result.contains(QStringLiteral("Tie: "))))
            << at << ": " << result.toStdString();
    }

    using Race = Games::SnakesAndLadders::SnakesAndLadders;

    // The panel's slides end a rounding step off their target.
    static bool panelAt(const Race &game, double x) { return std::abs(game.questionPanel()->x() - x) < 0.5; }

    // Two players; each turn a spin and the right answer, until a pawn on the last cell wins.
    void winTheRace(const std::string &at, Race &game)
    {
        // Even a spin of one each turn brings the first pawn home within this many turns.
        constexpr int MostTurns = 2 * (Race::LastCell + 1);
        ASSERT_TRUE(settle([&game] { return game.playersPanel() && game.spinner(); })) << at;
        QList<platform::display::DisplayObject *> two;
        book_walk::findNamed(game.playersPanel(), QStringLiteral("two"), two);
        ASSERT_EQ(two.size(), 1) << at;
        ASSERT_TRUE(settle([&] { return page_walk::shapeCentre(two.constFirst()).has_value(); })) << at;
        advance(Race::SlideMs);
        ASSERT_TRUE(tapShape(two.constFirst())) << at << ": the button for two players";
        ASSERT_EQ(game.numPlayers(), 2) << at;
        for (int turn = 0; turn < MostTurns && !game.isOver(); ++turn) {
            ASSERT_TRUE(settle([&game] { return game.spinnerListens() && game.pawnToMove(); })) << at << ": turn " << turn;
            ASSERT_TRUE(tapShape(game.spinner())) << at << ": the spinner, turn " << turn;
            ASSERT_TRUE(settle([&] {
                return game.correctButton() && !game.spinnerListens() && panelAt(game, 0);
            })) << at << ": no question on turn " << turn;
            ASSERT_TRUE(tapShape(game.correctButton())) << at << ": the right answer, turn " << turn;
            ASSERT_TRUE(settle([&] { return game.isOver() || panelAt(game, Race::PanelOutX); }))
                << at << ": turn " << turn;
        }
        EXPECT_TRUE(game.isOver()) << at;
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

    // Every end is linked to each of its starts (a tap on the start, one on the end) and checked by
    // its own button.
    void linkEveryLine(const std::string &at, exercises::Matching::MatchingExercise &matching)
    {
        const QList<exercises::Matching::MatchingStartObject *> starts = matching.starts();
        const QList<exercises::Matching::MatchingEndObject *> ends = matching.ends();
        ASSERT_FALSE(ends.isEmpty()) << at;
        for (exercises::Matching::MatchingEndObject *end : ends) {
            for (const int answer : end->answers()) {
                ASSERT_LE(answer, starts.size()) << at << ": end " << end->i();
                ASSERT_TRUE(tapShape(starts.at(answer - 1))) << at << ": start " << answer;
                ASSERT_TRUE(tapShape(end)) << at << ": end " << end->i();
                EXPECT_TRUE(end->isMatchedTo(answer - 1)) << at << ": end " << end->i() << ", start " << answer;
            }
            ASSERT_TRUE(end->checkBtn()) << at << ": end " << end->i();
            ASSERT_TRUE(tapShape(end->checkBtn())) << at << ": check button of end " << end->i();
            EXPECT_TRUE(end->checked() && end->solved()) << at << ": end " << end->i();
        }
        EXPECT_TRUE(matching.isSolved) << at;
    }

    void chooseEveryAnswer(const std::string &at, exercises::MultipleChoice::MultipleChoiceExercise &exercise)
    {
        const QList<exercises::MultipleChoice::MultipleChoiceSentence *> sentences = exercise.sentences();
        ASSERT_FALSE(sentences.isEmpty()) << at;
        for (exercises::MultipleChoice::MultipleChoiceSentence *sentence : sentences) {
            exercises::MultipleChoice::MultipleChoiceChoice *right = sentence->choiceAt(sentence->answer());
            ASSERT_TRUE(right) << at << ": sentence " << sentence->num();
            ASSERT_TRUE(tapShape(right)) << at << ": sentence " << sentence->num();
            EXPECT_TRUE(sentence->isSolved()) << at << ": sentence " << sentence->num();
            ASSERT_TRUE(sentence->check()) << at << ": sentence " << sentence->num();
            ASSERT_TRUE(tapShape(sentence->check())) << at << ": check of sentence " << sentence->num();
            EXPECT_TRUE(sentence->isChecked()) << at << ": sentence " << sentence->num();
        }
        EXPECT_TRUE(exercise.isSolved) << at;
    }

    void flipEveryAnswer(const std::string &at, exercises::ShowAnswer::ShowAnswerPicturesExercise &exercise)
    {
        ASSERT_GT(exercise.itemCount(), 0) << at;
        for (int item = 0; item < exercise.itemCount(); ++item) {
            ASSERT_TRUE(exercise.button(item)) << at << ": answer " << item + 1 << " has no button";
            ASSERT_TRUE(tapShape(exercise.button(item))) << at << ": answer " << item + 1;
            EXPECT_TRUE(exercise.revealed(item)) << at << ": answer " << item + 1;
        }
        EXPECT_TRUE(exercise.isSolved) << at;
    }

    // The points in the page's order; a first point given as reached is not tapped again.
    void followThePath(const std::string &at, exercises::Follow::FollowExercise &follow,
                       const UnitTypes::FollowSettings &settings)
    {
        const QList<platform::display::Image *> points = follow.points();
        ASSERT_FALSE(settings.correctOrder.isEmpty()) << at;
        for (qsizetype step = settings.firstClicked ? 1 : 0; step < settings.correctOrder.size(); ++step) {
            const int point = settings.correctOrder.at(step);
            ASSERT_LE(point, points.size()) << at;
            ASSERT_TRUE(tapShape(points.at(point - 1))) << at << ": point " << point;
        }
        EXPECT_TRUE(follow.isSolved) << at;
        EXPECT_EQ(follow.arrowCounter(), follow.arrows().size()) << at;
    }

    // Each card spins into the middle, plays each of its sounds and goes back to its place.
    void openEveryCard(const std::string &at, exercises::FlashcardsExercise::FlashcardsExercise &cards)
    {
        constexpr int SpinMs = 1500;
        const QList<exercises::FlashcardsExercise::Flashcard *> all = cards.cards();
        ASSERT_FALSE(all.isEmpty()) << at;
        for (qsizetype index = 0; index < all.size(); ++index) {
            exercises::FlashcardsExercise::Flashcard *card = all.at(index);
            ASSERT_TRUE(tapShape(card)) << at << ": card " << index + 1;
            advance(SpinMs);
            exercises::FlashcardsExercise::FlashcardSelection *selection = cards.selection();
            ASSERT_TRUE(selection && selection->card() == card && page_walk::isShown(selection))
                << at << ": card " << index + 1 << " did not open";
            for (exercises::FlashcardsExercise::AudioTagButton *sound : selection->shownSoundButtons())
                ASSERT_TRUE(tapShape(sound)) << at << ": card " << index + 1;
            ASSERT_TRUE(tapShape(selection->backButton())) << at << ": card " << index + 1;
            advance(SpinMs);
            EXPECT_FALSE(selection->card() && page_walk::isShown(selection)) << at << ": card " << index + 1 << " stayed open";
        }
    }

    void finishPage(const pagefolders::ObjectFolder &folder, UnitTypes::UnitTypeBase &page)
    {
        const std::string at = page_walk::pageName(folder);
        const QList<exercises::ExerciseBase *> built = exercisesOf(page);
        ASSERT_EQ(built.size(), folder.exercises.size()) << at;
        int barExercises = 0;
        int barRewards = 0;
        for (qsizetype index = 0; index < built.size(); ++index) {
            exercises::ExerciseBase *exercise = built.at(index);
            const int before = _rewards;
            // Finished by the exercise itself (its own reward) or by the navigation bar's count of the
            // page's checked items (one reward once every item of the page is right).
            bool finished = false;
            bool barCounted = false;
            if (auto *colour = qobject_cast<exercises::Color::ColorClickExercise *>(exercise)) {
                ASSERT_NO_FATAL_FAILURE(colourEveryRegion(at, *colour));
                finished = true;
            } else if (auto *circle = qobject_cast<exercises::Circle::CircleExercise *>(exercise)) {
                ASSERT_NO_FATAL_FAILURE(findEveryRightObject(at, *circle));
                finished = true;
            } else if (auto *puzzle = qobject_cast<Games::Puzzle::Puzzle *>(exercise)) {
                ASSERT_NO_FATAL_FAILURE(placeEveryPiece(at, *puzzle));
                finished = true;
            } else if (auto *memory = qobject_cast<Games::MemoryCard::MemoryCards *>(exercise)) {
                ASSERT_NO_FATAL_FAILURE(findEveryPair(at, *memory));
                // The last pair asks for the reward at once and again when its word has been said.
                ASSERT_TRUE(settle([&] { return _rewards - before >= 2; })) << at << ": no reward for the last pair";
                continue;
            } else if (auto *quiz = qobject_cast<Games::ChoosingGame::ChoosingGame *>(exercise)) {
                // The quiz names its winner and asks for no reward.
                ASSERT_NO_FATAL_FAILURE(answerEveryQuestion(at, *quiz));
            } else if (auto *race = qobject_cast<Games::SnakesAndLadders::SnakesAndLadders *>(exercise)) {
                ASSERT_NO_FATAL_FAILURE(winTheRace(at, *race));
                finished = true;
            } else if (auto *drag = qobject_cast<exercises::DragAndDropPictures::DragAndDropPicturesExercise *>(
                           exercise)) {
                ASSERT_NO_FATAL_FAILURE(dropEveryPicture(at, *drag));
                barCounted = true;
            } else if (auto *matching = qobject_cast<exercises::Matching::MatchingExercise *>(exercise)) {
                ASSERT_NO_FATAL_FAILURE(linkEveryLine(at, *matching));
                barCounted = true;
            } else if (auto *choice = qobject_cast<exercises::MultipleChoice::MultipleChoiceExercise *>(exercise)) {
                ASSERT_NO_FATAL_FAILURE(chooseEveryAnswer(at, *choice));
                barCounted = true;
            } else if (auto *reveal = qobject_cast<exercises::ShowAnswer::ShowAnswerPicturesExercise *>(exercise)) {
                ASSERT_NO_FATAL_FAILURE(flipEveryAnswer(at, *reveal));
            } else if (auto *follow = qobject_cast<exercises::Follow::FollowExercise *>(exercise)) {
                ASSERT_NO_FATAL_FAILURE(
                    followThePath(at, *follow, std::get<UnitTypes::FollowSettings>(folder.exercises.at(index).settings)));
                finished = true;
            } else if (auto *cards = qobject_cast<exercises::FlashcardsExercise::FlashcardsExercise *>(exercise)) {
                // Cards ask nothing of the child and have no reward.
                ASSERT_NO_FATAL_FAILURE(openEveryCard(at, *cards));
            }
            if (barCounted) {
                ++barExercises;
                barRewards += _rewards - before;
            }
            if (finished) {
                const bool rewarded = page.childrenEx() == 1 || folder.exercises.at(index).forceBravo;
                EXPECT_EQ(_rewards - before, rewarded ? 1 : 0)
                    << at << ": " << exercise->metaObject()->className() << " finished";
            }
        }
        if (barExercises > 0) {
            EXPECT_EQ(barRewards, 1) << at << ": the bar's reward once every checked item is right";
        }
    }

    int _rewards = 0;
};

TEST_P(PageCompletionWalk, EveryExerciseOfTapsCanBeFinished)
{
    ASSERT_NO_FATAL_FAILURE(walkUnit(GetParam(), [this](const pagefolders::ObjectFolder &folder,
                                                        UnitTypes::UnitTypeBase &page) { finishPage(folder, page); }));
}

// A grammar video or song page asks nothing of the child: its video is all it holds.
QList<page_walk::UnitCase> unitsWithExercises()
{
    QList<page_walk::UnitCase> units = page_walk::unitCases();
    units.removeIf([](const page_walk::UnitCase &unit) { return page_walk::isVideoUnit(unit.unitType); });
    return units;
}

INSTANTIATE_TEST_SUITE_P(Book, PageCompletionWalk, ::testing::ValuesIn(unitsWithExercises()), page_walk::paramName);

} // namespace
