/*
 * Tests a writing exercise from the single field up to the page: which answers a field accepts,
 * how a sentence's button follows the writing, and how the navigation bar, score box and reward
 * react. Parameters are built by fieldOf() and sentenceOf(), then presentedExercise() adds the
 * sentences before the page is made. Text goes in through write() and grading through tapCheck(),
 * checkAll() or the bar. A field with no accepted answers is free, and a sentence of free fields
 * only is never graded. Changing the text takes a grading back, while showAll() and hideAll()
 * leave the pupil's text as it was.
 */
#include "system/exercises/ExerciseFixture.h"

#include "controls/naviBar/CheckButton.h"
#include "controls/naviBar/ShowAllButton.h"
#include "exercises/DisplayExercise.h"
#include "exercises/Write/WriteExercise.h"
#include "exercises/Write/WriteSentence.h"
#include "exercises/Write/WriteTextField.h"
#include "exercises/components/ExerciseCheckButton.h"
#include "exercises/components/ScoreBox/ScoreBox.h"

#include <QPointer>

namespace {

using exercises::Write::WriteExercise;
using exercises::Write::WriteFieldParams;
using exercises::Write::WriteSentence;
using exercises::Write::WriteSentenceParams;
using exercises::Write::WriteTextField;
using exercises::components::ExerciseCheckButton;

// The curved apostrophe that a field puts in place of a typed straight one.
const QChar Typographic(0x2019);

// An empty `answers` makes the field free: there is nothing to judge its text by.
WriteFieldParams fieldOf(double x, double y, QStringList answers, bool caseSensitive = false)
{
    WriteFieldParams params;
    params.x = x;
    params.y = y;
    params.width = 120;
    params.height = 30;
    params.answers = std::move(answers);
    params.case_sensitive = caseSensitive;
    return params;
}

class WriteExerciseTest : public ExerciseFixture
{
protected:
    void SetUp() override
    {
        ExerciseFixture::SetUp();
        // The shared folder: four 20 by 20 check-button frames in name order.
        const QString folder = QStringLiteral("assets/exercises/Write/");
        // The picture must be 80 wide to hold the four frames that the XML cuts at x 0, 20, 40 and
        // 60.
        writePicture(folder + QStringLiteral("Write.png"), QSize(80, 20));
        writeFile(folder + QStringLiteral("Write.xml"),
                  "<TextureAtlas imagePath=\"Write.png\">"
                  "<SubTexture name=\"checkButton_0\" x=\"0\" y=\"0\" width=\"20\" height=\"20\"/>"
                  "<SubTexture name=\"checkButton_1\" x=\"20\" y=\"0\" width=\"20\" height=\"20\"/>"
                  "<SubTexture name=\"checkButton_2\" x=\"40\" y=\"0\" width=\"20\" height=\"20\"/>"
                  "<SubTexture name=\"checkButton_3\" x=\"60\" y=\"0\" width=\"20\" height=\"20\"/>"
                  "</TextureAtlas>");
        Utilities::Tools::setPlayBravoHook([this] { ++bravos; });
    }

    // Sentence n at y 100 * n, its button at (600, 100 * n).
    static WriteSentenceParams sentenceOf(int id, QList<WriteFieldParams> fields)
    {
        // With id 2 the button stands at (600, 200), in line with fields at y 200 and well clear
        // of those at x 100 and 300.
        return {id, std::move(fields), {600, 100.0 * id, 1}};
    }

    // Puts the exercise alone on a page, or beside `main`. Each call replaces `_page`, and
    // TearDown unloads only the latest, so a test that needs a second page must unload the first
    // itself.
    WriteExercise *presentedExercise(const QList<WriteSentenceParams> &sentences, exercises::ExerciseBase *main = nullptr)
    {
        auto *exercise = new WriteExercise();
        for (const WriteSentenceParams &sentence : sentences)
            exercise->addSentence(sentence);
        QList<exercises::ExerciseBase *> list{exercise};
        // Goes in last because the page's main exercise is the last one added.
        if (main)
            list.append(main);
        _page = pageWith(list);
        EXPECT_TRUE(presented(exercise));
        return exercise;
    }

    static WriteTextField *fieldAt(WriteExercise *exercise, int sentence, int field)
    {
        return exercise->sentences().at(sentence - 1)->fields().at(field - 1);
    }

    // insertText() adds to what is there, so the field is emptied first; otherwise writing
    // "pupils" after "pupil" would give both words.
    static void write(WriteTextField *field, const QString &text)
    {
        field->setText({});
        field->insertText(text);
    }

    void tapCheck(WriteExercise *exercise, int sentence)
    {
        const ExerciseCheckButton *check = exercise->sentences().at(sentence - 1)->checkButton();
        // Bounds taken against nullptr are in stage coordinates, which is what tap() expects.
        const QPointF centre = check->bounds(nullptr).center();
        tap(centre.x(), centre.y());
    }

    // The page has to go before the base fixture is torn down, and pumping events lets its pending
    // clean-up run while everything is still in place.
    void TearDown() override
    {
        if (_page)
            _page->unload();
        pumpEvents();
        ExerciseFixture::TearDown();
    }

    int bravos = 0;
    QPointer<UnitTypes::UnitTypeBase> _page;
};

// The answer test of one field: what the pupil writes against what the field accepts.
struct AnswerCase
{
    const char *name;
    // The one answer the field accepts, compared with the text after the field has changed its
    // apostrophes.
    QString accepted;
    bool caseSensitive;
    QString typed;
    bool solved;
};

class WriteAnswerTest : public WriteExerciseTest, public ::testing::WithParamInterface<AnswerCase>
{
};

TEST_P(WriteAnswerTest, AFieldIsSolvedOnlyByAnAcceptedAnswer)
{
    const AnswerCase &c = GetParam();
    WriteExercise *exercise = presentedExercise({sentenceOf(1, {fieldOf(100, 100, {c.accepted}, c.caseSensitive)})});
    WriteTextField *field = fieldAt(exercise, 1, 1);
    // The text goes through the field's own input handling and is not set directly, so the
    // apostrophe is replaced before the comparison.
    write(field, c.typed);
    EXPECT_EQ(field->solved(), c.solved);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WriteAnswerTest,
    ::testing::Values(AnswerCase{"capitalised", QStringLiteral("am"), false, QStringLiteral("Am"), true},
                      AnswerCase{"capitalisedCaseSensitive", QStringLiteral("am"), true, QStringLiteral("Am"), false},
                      AnswerCase{"trailingSpace", QStringLiteral("am"), false, QStringLiteral("am "), false},
                      AnswerCase{"typographicApostrophe", QStringLiteral("don") + Typographic + QStringLiteral("t"),
                                 false, QStringLiteral("don't"), true},
                      AnswerCase{"straightApostrophe", QStringLiteral("don't"), false, QStringLiteral("don't"), false}),
    [](const ::testing::TestParamInfo<AnswerCase> &info) { return std::string(info.param.name); });

TEST_F(WriteExerciseTest, AStraightApostropheIsShownTypographicAtOnceAndFieldsTakeTwentyFiveCharacters)
{
    WriteExercise *exercise = presentedExercise({sentenceOf(1, {fieldOf(100, 100, {QStringLiteral("x")})})});
    WriteTextField *field = fieldAt(exercise, 1, 1);
    // The name carries the sentence number and then the field number, both from 1.
    EXPECT_EQ(field->name(), QStringLiteral("exercises.Write::WriteTextField_1_1"));
    write(field, QStringLiteral("don't"));
    EXPECT_EQ(field->text(), QStringLiteral("don") + Typographic + QStringLiteral("t"));
    // One character more than fits: the 26th is dropped and the first 25 stay.
    write(field, QString(26, QLatin1Char('a')));
    EXPECT_EQ(field->text(), QString(25, QLatin1Char('a')));
}

// Goes through one life of a sentence: empty, written, graded right, changed, graded wrong and
// ungraded. The steps build on each other, so their order matters.
TEST_F(WriteExerciseTest, AButtonFollowsTheSentenceFromEmptyToGradedAndBack)
{
    WriteExercise *exercise = presentedExercise(
        {sentenceOf(1, {fieldOf(100, 100, {QStringLiteral("am")}), fieldOf(300, 100, {QStringLiteral("pupil")})})});
    WriteSentence *sentence = exercise->sentences().first();
    ExerciseCheckButton *check = sentence->checkButton();
    EXPECT_EQ(sentence->name(), QStringLiteral("exercises.Write::WriteSentence_1"));
    EXPECT_EQ(check->state(), QStringLiteral("disabled"));
    EXPECT_FALSE(check->isListening());
    EXPECT_EQ(exercise->childIndex(sentence), exercise->numChildren() - 1);
    EXPECT_EQ(sentence->childIndex(check), sentence->numChildren() - 1) << "the button above the fields";

    // One written field is enough to enable the button, even though the other is still empty.
    write(fieldAt(exercise, 1, 1), QStringLiteral("am"));
    EXPECT_EQ(check->state(), QStringLiteral("enabled"));
    EXPECT_TRUE(check->isListening());
    EXPECT_EQ(exercise->activeNum(), 1);
    // A sentence is right only as a whole: "am" fits, but the second field has no text yet.
    EXPECT_EQ(exercise->correctNum(), 0) << "one field of two is right";

    write(fieldAt(exercise, 1, 2), QStringLiteral("pupil"));
    tapCheck(exercise, 1);
    EXPECT_TRUE(consoleContains(QStringLiteral("exercises.Write::WriteExercise, Check Button 1 Clicked")));
    EXPECT_EQ(check->state(), QStringLiteral("correct"));
    EXPECT_TRUE(sentence->isChecked());
    EXPECT_EQ(fieldAt(exercise, 1, 1)->format().color, QColor(0x33CC33));
    EXPECT_EQ(exercise->score(), 1);
    EXPECT_EQ(exercise->checkedNum(), 1);

    // The extra letter makes the sentence wrong, which the second check below relies on.
    write(fieldAt(exercise, 1, 2), QStringLiteral("pupils"));
    EXPECT_EQ(check->state(), QStringLiteral("enabled")) << "writing ungrades the sentence";
    EXPECT_FALSE(sentence->isChecked());
    EXPECT_EQ(fieldAt(exercise, 1, 1)->format().color, QColor(0x33CC33)) << "colours stay until focus";
    // The green belongs to a grading that no longer counts; it goes when the pupil enters the
    // field.
    fieldAt(exercise, 1, 1)->setFocus();
    EXPECT_EQ(fieldAt(exercise, 1, 1)->format().color, QColor(Qt::black));

    tapCheck(exercise, 1);
    EXPECT_EQ(check->state(), QStringLiteral("wrong"));
    EXPECT_EQ(fieldAt(exercise, 1, 2)->format().color, QColor(0xFF0000));
    // Taking the grading back also turns the fields black, without waiting for focus.
    tapCheck(exercise, 1);
    EXPECT_EQ(check->state(), QStringLiteral("enabled")) << "a graded button takes the grading back";
    EXPECT_EQ(fieldAt(exercise, 1, 2)->format().color, QColor(Qt::black));
}

TEST_F(WriteExerciseTest, AnExerciseOfFreeSentencesIsFreeAndLeftOutOfChecking)
{
    // Enabled first, so that finding it disabled afterwards shows that the exercise did it.
    bar().naviBar_showAll->setState(QStringLiteral("enabled"));
    WriteExercise *exercise = presentedExercise(
        {sentenceOf(1, {fieldOf(100, 100, {}), fieldOf(300, 100, {})}), sentenceOf(2, {fieldOf(100, 200, {})})});
    WriteSentence *sentence = exercise->sentences().first();
    EXPECT_TRUE(sentence->isFree());
    // The button exists but is no child of the sentence, hence the index -1.
    EXPECT_EQ(sentence->childIndex(sentence->checkButton()), -1) << "a free sentence shows no button";
    EXPECT_TRUE(exercise->isFree());
    EXPECT_FALSE(exercise->isCheckable());
    // The sentences still count in the exercise's own total; it is the score box that leaves them
    // out and shows 0 / 0.
    EXPECT_EQ(exercise->totalNum(), 2);
    EXPECT_EQ(stateOf(bar().naviBar_showAll), QStringLiteral("disabled"));

    auto *box = new exercises::components::ScoreBox({exercise});
    stage().addChild(box);
    ASSERT_TRUE(waitUntil([box] { return box->isReady(); }));
    EXPECT_EQ(box->text(), QStringLiteral("0 / 0"));
    // A free exercise has no link to its box, so the box is unloaded by hand.
    box->unload();
}

TEST_F(WriteExerciseTest, CheckAllGradesTheWrittenSentencesAndTheBarHearsTheResult)
{
    WriteExercise *exercise = presentedExercise({sentenceOf(1, {fieldOf(100, 100, {QStringLiteral("red")})}),
                                                 sentenceOf(2, {fieldOf(100, 200, {QStringLiteral("blue")})}),
                                                 sentenceOf(3, {fieldOf(100, 300, {QStringLiteral("green")})})});
    write(fieldAt(exercise, 1, 1), QStringLiteral("red"));
    write(fieldAt(exercise, 2, 1), QStringLiteral("pink"));
    // Drops the earlier lines, so the ones looked for below can only come from this check.
    clearConsole();
    bar().naviBar_check->setState(QStringLiteral("enabled"));
    // Goes through the bar and not straight to checkAll(), because the bar writes the sums to the
    // console: two sentences written, one of them right.
    bar().naviBar_check->checkEx();

    const QList<WriteSentence *> sentences = exercise->sentences();
    EXPECT_EQ(sentences.at(0)->checkButton()->state(), QStringLiteral("correct"));
    EXPECT_EQ(sentences.at(1)->checkButton()->state(), QStringLiteral("wrong"));
    // The third sentence was left empty, so it is neither graded nor counted.
    EXPECT_EQ(sentences.at(2)->checkButton()->state(), QStringLiteral("disabled"));
    EXPECT_TRUE(consoleContains(QStringLiteral("Active = 2")));
    EXPECT_TRUE(consoleContains(QStringLiteral("Correct = 1")));
    EXPECT_TRUE(consoleContains(QStringLiteral("Check Button not Solved")));
    EXPECT_EQ(exercise->score(), 1);
    EXPECT_EQ(exercise->checkedNum(), 2) << "counters recounted after checkAll";

    exercise->uncheckAll();
    EXPECT_EQ(sentences.at(0)->checkButton()->state(), QStringLiteral("enabled"));
    EXPECT_FALSE(sentences.at(1)->isChecked());
    // Unchecking touches the grading only; even a wrong text stays for the pupil to correct.
    EXPECT_EQ(fieldAt(exercise, 2, 1)->text(), QStringLiteral("pink"));
    EXPECT_EQ(exercise->checkedNum(), 0) << "and after uncheckAll";
    EXPECT_EQ(exercise->score(), 0);
}

TEST_F(WriteExerciseTest, ShowAllRevealsTheFirstAnswersReadOnlyAndHideAllGivesThePupilsTextBack)
{
    // Sentence 1 mixes a judged field with a free one and is judged as a whole, while sentence 2
    // is entirely free. showAll() treats the three fields differently.
    WriteExercise *exercise = presentedExercise(
        {sentenceOf(1, {fieldOf(100, 100, {QStringLiteral("cat"), QStringLiteral("dog")}), fieldOf(300, 100, {})}),
         sentenceOf(2, {fieldOf(100, 200, {})})});
    write(fieldAt(exercise, 1, 1), QStringLiteral("cow"));
    write(fieldAt(exercise, 2, 1), QStringLiteral("mine"));
    ExerciseCheckButton *check = exercise->sentences().first()->checkButton();
    ASSERT_EQ(check->state(), QStringLiteral("enabled"));

    exercise->showAll();
    // Two answers are accepted, and the first one is shown.
    EXPECT_EQ(fieldAt(exercise, 1, 1)->text(), QStringLiteral("cat"));
    EXPECT_FALSE(fieldAt(exercise, 1, 1)->isEditable());
    EXPECT_EQ(fieldAt(exercise, 1, 2)->text(), QString()) << "a free field of a judged sentence shows nothing";
    EXPECT_EQ(fieldAt(exercise, 2, 1)->text(), QStringLiteral("mine")) << "a free sentence keeps the pupil's text";
    EXPECT_TRUE(fieldAt(exercise, 2, 1)->isEditable());
    // During the reveal the fields hold the solution, so a check would not grade the pupil's own
    // text.
    EXPECT_EQ(check->state(), QStringLiteral("disabled"));
    EXPECT_FALSE(check->isListening());
    // Both sentences were written before the reveal, and the shown answers do not change that
    // count.
    EXPECT_EQ(exercise->activeNum(), 2) << "revealing is no writing";

    exercise->hideAll();
    // The pupil's "cow" comes back although "cat" took its place in the field.
    EXPECT_EQ(fieldAt(exercise, 1, 1)->text(), QStringLiteral("cow"));
    EXPECT_TRUE(fieldAt(exercise, 1, 1)->isEditable());
    EXPECT_EQ(check->state(), QStringLiteral("enabled"));
    EXPECT_TRUE(check->isListening());
}

TEST_F(WriteExerciseTest, GradingTheLastSentenceRewardsOnlyWhenTheWriteExerciseIsThePagesMain)
{
    WriteExercise *exercise = presentedExercise({sentenceOf(1, {fieldOf(100, 100, {QStringLiteral("sun")})}),
                                                 sentenceOf(2, {fieldOf(100, 200, {QStringLiteral("sky")})})});
    write(fieldAt(exercise, 1, 1), QStringLiteral("sun"));
    tapCheck(exercise, 1);
    // The first sentence is right, but the second is still ungraded, so there is no reward yet.
    EXPECT_EQ(bravos, 0);
    write(fieldAt(exercise, 2, 1), QStringLiteral("sky"));
    // Enabled just before the last check, so its disabled state below is the result of finishing
    // the exercise.
    bar().naviBar_showAll->setState(QStringLiteral("enabled"));
    tapCheck(exercise, 2);
    EXPECT_EQ(bravos, 1);
    EXPECT_EQ(stateOf(bar().naviBar_check), QStringLiteral("disabled"));
    EXPECT_EQ(stateOf(bar().naviBar_showAll), QStringLiteral("disabled"));
    // `_page` is about to be replaced, and TearDown would no longer reach this page.
    _page->unload();
    pumpEvents();

    // The same on a page whose main exercise (the last one added) is of another type.
    WriteExercise *side = presentedExercise({sentenceOf(1, {fieldOf(100, 100, {QStringLiteral("sun")})})},
                                            new exercises::DisplayExercise());
    write(fieldAt(side, 1, 1), QStringLiteral("sun"));
    tapCheck(side, 1);
    // The counter still holds the 1 from the first page, so an unchanged 1 means no reward came
    // from the side exercise.
    EXPECT_EQ(bravos, 1);
}

TEST_F(WriteExerciseTest, UnloadFreesTheSentencesTheirFieldsAndButtons)
{
    WriteExercise *exercise = presentedExercise(
        {sentenceOf(1, {fieldOf(100, 100, {QStringLiteral("a")})}), sentenceOf(2, {fieldOf(100, 200, {})})});
    // The guards are taken while the objects live; they turn null when the objects are deleted,
    // which plain pointers could not show.
    const QPointer<WriteSentence> sentence = exercise->sentences().first();
    // This button was never put into its sentence, so freeing the sentence's children would not
    // reach it.
    const QPointer<ExerciseCheckButton> freeButton = exercise->sentences().at(1)->checkButton();
    const QPointer<WriteTextField> field = fieldAt(exercise, 1, 1);
    _page->unload();
    // The second call comes before events are pumped and must do no harm.
    _page->unload();
    pumpEvents();
    EXPECT_TRUE(sentence.isNull());
    EXPECT_TRUE(freeButton.isNull()) << "the button a free sentence never showed";
    EXPECT_TRUE(field.isNull());
    EXPECT_FALSE(consoleContains(QStringLiteral("unload error")));
}

TEST_F(WriteExerciseTest, WithoutItsSharedFolderTheExerciseSaysSoAndStillWorks)
{
    // An ASSERT, because with the folder still there the console line below would never appear and
    // the rest would prove nothing.
    ASSERT_TRUE(QDir(programPath(QStringLiteral("assets/exercises/Write"))).removeRecursively());
    WriteExercise *exercise = presentedExercise({sentenceOf(1, {fieldOf(100, 100, {QStringLiteral("a")})})});
    EXPECT_TRUE(consoleContains(QStringLiteral("exercises.Write::WriteExercise, check button frames not found")));
    write(fieldAt(exercise, 1, 1), QStringLiteral("a"));
    // The button's state and the grading work without frames; only its picture is missing.
    EXPECT_EQ(exercise->sentences().first()->checkButton()->state(), QStringLiteral("enabled"));
    exercise->checkAll();
    EXPECT_EQ(exercise->score(), 1);
}

} // namespace
