/*
 * Builds a sample page whose single exercise is chosen by the navigation position. The constructor
 * reads part and object from the home container, looks them up in a fixed table and passes the
 * entry found to make, which calls the builder for its kind and then sets position and pictures.
 * Each builder computes a regular grid of coordinates and hands it to the exercise as parallel
 * lists, where the same index means the same item. A position without an entry writes an error
 * line, and the page is still initialised.
 */
#include "UnitTypes/PictureSamplerPage1.h"

#include "Main.h"
#include "exercises/DragAndDropPictures/DragAndDropPicturesExercise.h"
#include "exercises/Matching/MatchingExercise.h"
#include "exercises/MultipleChoice/MultipleChoiceExercise.h"
#include "exercises/ShowAnswer/ShowAnswerPicturesExercise.h"
#include "exercises/components/ClickBG.h"
#include "screens/HomeContainer.h"

#include "platform/console/ClassRegistry.h"
#include "platform/console/Console.h"

namespace UnitTypes {

namespace {

using exercises::ExerciseBase;

const components::NotificationList AudioNotification{{QStringLiteral("audioPlayer")}};

// Lays out starts at x 300 and ends at x 700, one row every 90 points, with the check button to
// the right of its end and 20 higher. Row index 2 has its pair at y 340 and its button at y 320.
exercises::ExerciseBase *matching(const PictureSamplerPage1::Sample &sample)
{
    // The empty text asks for the notification's standard text.
    auto *exercise = sample.notification
                         ? new exercises::Matching::MatchingExercise(AudioNotification, QString())
                         : new exercises::Matching::MatchingExercise();
    QList<QPointF> starts;
    QList<QPointF> ends;
    QList<QPointF> buttons;
    for (int row = 0; row < PictureSamplerPage1::MatchingItems; ++row) {
        const double y = 160 + 90 * row;
        starts << QPointF(300, y);
        ends << QPointF(700, y);
        buttons << QPointF(760, y - 20);
    }
    exercise->setStartsXY(starts);
    exercise->setStartsScale(QList<double>(starts.size(), 1));
    exercise->setEndsXY(ends);
    exercise->setEndsScale(QList<double>(ends.size(), 1));
    exercise->setEndsCheckButtonsXY(buttons);
    exercise->setEndsCheckButtonsScale(QList<double>(buttons.size(), 1));
    // One list per end, holding start numbers from 1: end 1 belongs to start 3, end 2 to start 1,
    // end 3 to start 4 and end 4 to start 2, so no pair lies in a single row. The four entries are
    // fixed, so a change of MatchingItems has to be carried over here.
    exercise->setAnswers({{3}, {1}, {4}, {2}});
    // The tap area lets the child clear a pending selection by tapping beside the items.
    exercise->addClickBG(new exercises::components::ClickBG());
    return exercise;
}

// Fills one row of coordinates, sizes and colours per sentence. The inner lists take their length
// from the row just built, so they stay equal when ChoicesPerSentence changes.
exercises::ExerciseBase *multipleChoice(const PictureSamplerPage1::Sample &)
{
    auto *exercise = new exercises::MultipleChoice::MultipleChoiceExercise();
    QStringList types;
    QList<QList<QPointF>> points;
    QList<QList<QSizeF>> sizes;
    QList<QStringList> colors;
    QList<QPointF> checks;
    for (int sentence = 0; sentence < PictureSamplerPage1::ChoiceSentences; ++sentence) {
        types << QStringLiteral("rectangle");
        QList<QPointF> row;
        // Choices stand 90 apart both ways and measure 70 by 44, which leaves gaps of 20 across
        // and 46 down.
        for (int choice = 0; choice < PictureSamplerPage1::ChoicesPerSentence; ++choice)
            row << QPointF(180 + 90 * choice, 150 + 90 * sentence);
        points << row;
        sizes << QList<QSizeF>(row.size(), QSizeF(70, 44));
        colors << QStringList(row.size(), QStringLiteral("3"));
        checks << QPointF(760, 152 + 90 * sentence);
    }
    exercise->setSentencesType(types);
    exercise->setChoicesXY(points);
    // Only sizes are given and no scales, because the exercise refuses both together.
    exercise->setChoicesDimensions(sizes);
    exercise->setChoicesColors(colors);
    // One fixed entry per sentence, in sentence order; it does not follow ChoiceSentences by
    // itself.
    exercise->setCorrectSentenceChoices({6, 4, 4, 1});
    exercise->setCheckButtonsXY(checks);
    exercise->setCheckButtonsScale(QList<double>(checks.size(), 1));
    return exercise;
}

// Places the pictures side by side, 260 apart, each with its solution button 260 lower and 70
// further right: item index 1 has its picture at (380, 160) and its button at (450, 420). The
// answer texts are still supplied, one per item, so that all lists have the same length.
exercises::ExerciseBase *showAnswer(const PictureSamplerPage1::Sample &)
{
    auto *exercise = new exercises::ShowAnswer::ShowAnswerPicturesExercise();
    QList<QPointF> fields;
    QList<QPointF> buttons;
    QList<QPointF> pictures;
    QStringList answers;
    for (int item = 0; item < PictureSamplerPage1::ShowAnswerItems; ++item) {
        // The answer texts lie beyond the visible page: the child sees the pictures.
        fields << QPointF(1100, 100 + 60 * item);
        buttons << QPointF(190 + 260 * item, 420);
        pictures << QPointF(120 + 260 * item, 160);
        answers << QStringLiteral("answer %1").arg(item + 1);
    }
    exercise->setAnswerMCsXY(fields);
    exercise->setAnswerMCsDimensions(QList<QSizeF>(fields.size(), QSizeF(200, 40)));
    exercise->setAnswers(answers);
    exercise->setSolutionButtonMCsXY(buttons);
    exercise->setSolutionButtonMCsPercent(QList<double>(buttons.size(), 1));
    exercise->setPicturesXY(pictures);
    exercise->setPicturesPercent(QList<double>(pictures.size(), 1));
    exercise->setTextsFormat(QStringLiteral("VAGRoundedStd"), 24, 0x0000FF, false);
    exercise->helpOn = false;
    return exercise;
}

// Serves both drag kinds. The number of copies decides the layout: one copy gives a slot per
// picture, more copies give three slots that share one answer.
exercises::ExerciseBase *dragAndDrop(const PictureSamplerPage1::Sample &sample)
{
    auto *exercise = new exercises::DragAndDropPictures::DragAndDropPicturesExercise();
    const int pictures = PictureSamplerPage1::dragPictures(sample.kind);
    const int copies = PictureSamplerPage1::dragCopies(sample.kind);
    QList<QPointF> sources;
    for (int picture = 0; picture < pictures; ++picture)
        sources << QPointF(130, 110 + 115 * picture);
    QList<QPointF> slotsXY;
    QList<QPointF> buttons;
    QList<int> answers;
    if (copies == 1) {
        for (int slot = 0; slot < pictures; ++slot) {
            // Slots fill two columns row by row: slot index 3 lands at (550, 320).
            slotsXY << QPointF(420 + 130 * (slot % 2), 150 + 170 * (slot / 2));
            // Shifts the answers by one and wraps at the end, so each picture is used once. With
            // four pictures the slots take 2, 3, 4 and 1. Numbers start at 1, hence the final + 1.
            answers << (slot + 1) % pictures + 1;
        }
    } else {
        // Three copies of each picture for three slots that all take the same picture.
        for (int slot = 0; slot < 3; ++slot) {
            slotsXY << QPointF(420 + 150 * slot, 260);
            // Answer 2 is the second picture, so this layout needs at least two pictures.
            answers << 2;
        }
    }
    // std::as_const makes the loop use const iterators, so the Qt list is not asked to detach.
    // Each button is derived from its slot, as (420, 150) gives (455, 258), and so follows it in
    // either layout.
    for (const QPointF &slot : std::as_const(slotsXY))
        buttons << QPointF(slot.x() + 35, slot.y() + 108);
    exercise->helpOn(false, false);
    exercise->setColors(0x0000FF, 0x6DB31A, 0xE30013);
    exercise->setDropMCsXY(sources);
    exercise->setDropMCsPercent(QList<double>(pictures, 1));
    // Every picture gets the same number of copies, the value that chose the layout above.
    exercise->setDropMCsTimes(QList<int>(pictures, copies));
    exercise->setHitMCsXY(slotsXY);
    exercise->setHitMCsPercent(QList<double>(slotsXY.size(), 1));
    exercise->setHitMCsCheckButtonsXY(buttons);
    exercise->setHitMCsCheckButtonsPercent(QList<double>(buttons.size(), 1));
    exercise->setAnswers(answers);
    exercise->showMCsExist = false;
    exercise->setShowMCsXY({});
    exercise->addClickBG(new exercises::components::ClickBG());
    return exercise;
}

} // namespace

// The table is created on first use and then shared; the constructor keeps a pointer into it,
// which stays valid because the list is static and const. Each pair of part and object appears
// once.
const QList<PictureSamplerPage1::Sample> &PictureSamplerPage1::samples()
{
    // Part 3 object 3 asks for a folder that does not exist: the page must still open and be left.
    static const QList<Sample> table{
        {1, 1, Kind::Matching, Folder::Rich, true, true},
        {1, 2, Kind::MultipleChoice, Folder::Rich, true, false},
        {2, 1, Kind::ShowAnswer, Folder::Rich, true, false},
        {2, 2, Kind::DragAndDrop, Folder::Bare, false, false},
        {3, 1, Kind::DragAndDropCopies, Folder::Rich, true, false},
        {3, 2, Kind::Matching, Folder::Bare, true, false},
        {3, 3, Kind::ShowAnswer, Folder::Missing, true, false},
    };
    return table;
}

QString PictureSamplerPage1::filesPrefix(Kind kind)
{
    switch (kind) {
    case Kind::Matching:
        return exercises::Matching::MatchingExercise::FilesPrefix;
    case Kind::MultipleChoice:
        return exercises::MultipleChoice::MultipleChoiceExercise::FilesPrefix;
    case Kind::ShowAnswer:
        return exercises::ShowAnswer::ShowAnswerPicturesExercise::FilesPrefix;
    // Covers both drag kinds, which share one exercise class and so one prefix.
    default:
        return exercises::DragAndDropPictures::DragAndDropPicturesExercise::FilesPrefix;
    }
}

// Runs in a fixed order: entry line, exercise, top bar texts, then the base initialisation, which
// finds the exercise already added.
PictureSamplerPage1::PictureSamplerPage1()
{
    const screens::HomeContainer *home = Main::homeContainer;
    // Without a home container both numbers are 0, which matches no sample, so the page takes the
    // error path instead of reading through a null pointer.
    const int partNo = home ? home->partNo : 0;
    const int objNo = home ? home->objNo : 0;
    platform::console::Console::line(QualifiedName + QStringLiteral(", part : ") + QString::number(partNo) +
                                     QStringLiteral(", obj : ") + QString::number(objNo));
    const Sample *found = nullptr;
    // The loop does not stop at a match, so a repeated position in the table would make the later
    // entry win.
    for (const Sample &sample : samples()) {
        if (sample.partNo == partNo && sample.objNo == objNo)
            found = &sample;
    }
    // A missing sample only costs the exercise; the steps after this run either way.
    if (found)
        addChild(make(*found));
    else
        platform::console::Console::line(QualifiedName + LoadErrorSuffix);
    setNavibarObjectInfoTexts(QStringLiteral("Part ") + QString::number(partNo),
                              QStringLiteral("Object ") + QString::number(objNo));
    initUnitTypeBase();
    setName(QStringLiteral("UnitTypes.Unit::Unit4"));
}

// Returns a new exercise that the caller has to add to a page. What all kinds have in common is
// set after the switch, so the builders leave position, rubric and background alone.
ExerciseBase *PictureSamplerPage1::make(const Sample &sample)
{
    ExerciseBase *exercise = nullptr;
    switch (sample.kind) {
    case Kind::Matching:
        exercise = matching(sample);
        break;
    case Kind::MultipleChoice:
        exercise = multipleChoice(sample);
        break;
    case Kind::ShowAnswer:
        exercise = showAnswer(sample);
        break;
    // Both drag kinds end here, and dragAndDrop tells them apart by the sample's kind. A new kind
    // without its own case would also be built as a drag exercise.
    default:
        exercise = dragAndDrop(sample);
    }
    exercise->setXY(0, 0);
    // Without pictures none of these setters is called, so the exercise keeps its own initial
    // values for rubric and background.
    if (sample.pictures) {
        exercise->setRubrikExists(true);
        exercise->setRubrikX(40);
        exercise->setRubrikY(20);
        exercise->setRubrikPercent(1);
        exercise->setBackgroundExists(true);
        exercise->setBackgroundX(112);
        exercise->setBackgroundY(90);
        exercise->setBackgroundPercent(1);
    }
    return exercise;
}

// Hands the registry a function that creates a new page on each call, so the constructor reads the
// navigation position of that moment.
void PictureSamplerPage1::registerClass()
{
    platform::console::ClassRegistry<UnitTypeBase>::instance().add(QualifiedName,
                                                                    [] { return new PictureSamplerPage1(); });
}

} // namespace UnitTypes
