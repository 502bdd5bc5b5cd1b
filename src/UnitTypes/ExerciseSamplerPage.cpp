/*
 * Builds a sample page of video, display or write exercises, chosen by the home container's part
 * and object numbers. The constructor finds the table row and hands it to build(), which asks
 * make() for one exercise, or for one per sentence row on a write pair page. make() only
 * configures and returns an exercise; build() adds it to the page. The pair page also gets a score
 * box that is given all its exercises. Without a matching row an error line is logged and the page
 * still initialises.
 */
#include "UnitTypes/ExerciseSamplerPage.h"

#include "Main.h"
#include "Utilities/Tools.h"
#include "exercises/DisplayExercise.h"
#include "exercises/VideoExercise.h"
#include "exercises/Write/WriteExercise.h"
#include "exercises/components/ScoreBox/ScoreBox.h"
#include "screens/HomeContainer.h"

#include "platform/console/ClassRegistry.h"
#include "platform/console/Console.h"

namespace UnitTypes {

namespace {

using exercises::ExerciseBase;

// The common notification of the course pages.
const components::NotificationList CommonNotification{{QStringLiteral("audioPlayer"), 435, 335},
                                                      {QStringLiteral("grammarVideo"), 490, 245}};
const QString CommonNotificationText =
    QStringLiteral("\nClick on video button to see Video.\n\n\nUse the audio controls to listen.");

using exercises::Write::WriteFieldParams;
using exercises::Write::WriteSentenceParams;

// Height, text size and colour are the same for all sample fields. Case sensitivity is not a
// parameter, so a field that needs it changes the returned record. An empty answer list makes the
// free field.
WriteFieldParams field(double x, double y, double width, QStringList answers)
{
    WriteFieldParams params;
    params.x = x;
    params.y = y;
    params.width = width;
    params.height = 36;
    params.size = 24;
    params.color = 0x1F3F7F;
    params.answers = std::move(answers);
    return params;
}

// The sentences of the write samples, one row per exercise: a sentence of two fields, one of a
// case-sensitive field, and a free one.
const QList<QList<WriteSentenceParams>> &writeSentences()
{
    // Sentence numbers restart at 1 in the second row because each row goes to an exercise of its
    // own. The last group of a sentence lies 4 above its fields, as 176 does for 180. The second
    // row starts at y 420, below the first row's 340, since both exercises sit at 0, 0 on the pair
    // page.
    static const QList<QList<WriteSentenceParams>> rows{
        {
            {1, {field(160, 180, 120, {QStringLiteral("am")}), field(400, 180, 160, {QStringLiteral("pupil")})},
             {620, 176, 1}},
            {2, {[] {
                 // The lambda is called on the spot, so that the flag can be set inside the
                 // initialiser.
                 WriteFieldParams name = field(160, 260, 200, {QStringLiteral("Anna")});
                 name.case_sensitive = true;
                 return name;
             }()},
             {620, 256, 1}},
            {3, {field(160, 340, 400, {})}, {620, 336, 1}},
        },
        {
            {1, {field(160, 420, 160, {QStringLiteral("don\u2019t")})}, {620, 416, 1}},
        },
    };
    return rows;
}

} // namespace

const QList<ExerciseSamplerPage::Sample> &ExerciseSamplerPage::samples()
{
    // Object 4 asks for pictures of a folder that does not exist: the page must still open and be left.
    static const QList<Sample> table{
        {1, 1, Kind::Video, Folder::Rich, false, false, {}},
        {1, 2, Kind::Display, Folder::Rich, true, true, QStringLiteral("<b>Look</b> and say.")},
        {1, 3, Kind::Display, Folder::Bare, true, false, {}},
        {1, 4, Kind::Display, Folder::Missing, true, false, {}},
        {1, 5, Kind::Video, Folder::Bare, false, false, {}},
        {1, 6, Kind::Write, Folder::Rich, true, true, {}},
        {2, 1, Kind::WritePair, Folder::Bare, false, false, {}},
    };
    return table;
}

QString ExerciseSamplerPage::filesPrefix(Kind kind)
{
    switch (kind) {
    case Kind::Video:
        return exercises::VideoExercise::FilesPrefix;
    case Kind::Display:
        return exercises::DisplayExercise::FilesPrefix;
    // Covers both Write and WritePair, which use the same exercise type.
    default:
        return exercises::Write::WriteExercise::FilesPrefix;
    }
}

ExerciseSamplerPage::ExerciseSamplerPage()
{
    const screens::HomeContainer *home = Main::homeContainer;
    const int partNo = home ? home->partNo : 0;
    const int objNo = home ? home->objNo : 0;
    platform::console::Console::line(QualifiedName + QStringLiteral(", part : ") + QString::number(partNo) +
                                     QStringLiteral(", obj : ") + QString::number(objNo));
    // Points into the static table, so it remains valid after the loop; it stays null when no row
    // matches, as with the 0, 0 used without a home container.
    const Sample *found = nullptr;
    for (const Sample &sample : samples()) {
        if (sample.partNo == partNo && sample.objNo == objNo)
            found = &sample;
    }
    if (found)
        build(*found);
    else
        platform::console::Console::line(QualifiedName + LoadErrorSuffix);
    setNavibarObjectInfoTexts(QStringLiteral("Part ") + QString::number(partNo),
                              QStringLiteral("Object ") + QString::number(objNo));
    initUnitTypeBase();
    setName(QStringLiteral("UnitTypes.Unit::Unit1"));
}

void ExerciseSamplerPage::build(const Sample &sample)
{
    // A single page always uses sentence row 0, which matters to the write kind alone.
    if (sample.kind != Kind::WritePair) {
        addChild(make(sample, 0));
        return;
    }
    QList<QPointer<ExerciseBase>> counted;
    // The number of exercises follows the sentence table, so a third row there would add a third
    // exercise to this page and to its score.
    for (int row = 0; row < writeSentences().size(); ++row) {
        ExerciseBase *exercise = make(sample, row);
        addChild(exercise);
        counted.append(exercise);
    }
    // The score box comes last because it needs the complete list. The list holds QPointers, which
    // turn null if an exercise is destroyed first.
    addChild(new exercises::components::ScoreBox(counted));
}

ExerciseBase *ExerciseSamplerPage::make(const Sample &sample, int sentenceRow)
{
    const ExerciseBase::OptionalNotificationList list =
        sample.notification ? ExerciseBase::OptionalNotificationList(CommonNotification) : std::nullopt;
    const QString text = sample.notification ? CommonNotificationText : QStringLiteral("Notification");
    ExerciseBase *exercise = nullptr;
    switch (sample.kind) {
    case Kind::Video:
        exercise = new exercises::VideoExercise(list, text);
        break;
    case Kind::Display:
        exercise = new exercises::DisplayExercise(list, text);
        break;
    default: {
        auto *write = new exercises::Write::WriteExercise(list, text);
        // The write exercise takes its pictures through these two calls, with the same numbers the
        // display exercise gets below. That is why the later block is limited to Display.
        if (sample.pictures) {
            write->setRubrik({40, 20, 1});
            write->setBackground({112, 90, 1});
        }
        // value() returns an empty list for a row that does not exist, so such an exercise gets no
        // sentences, where at() would require a valid index.
        for (const WriteSentenceParams &sentence : writeSentences().value(sentenceRow))
            write->addSentence(sentence);
        exercise = write;
    }
    }
    exercise->setXY(0, 0);
    if (sample.pictures && sample.kind == Kind::Display) {
        exercise->setRubrikExists(true);
        exercise->setRubrikX(40);
        exercise->setRubrikY(20);
        exercise->setRubrikPercent(1);
        exercise->setBackgroundExists(true);
        exercise->setBackgroundX(112);
        exercise->setBackgroundY(90);
        exercise->setBackgroundPercent(1);
    }
    // Unlike the pictures, the custom text is not tied to a kind: a row with a text gets it on
    // whichever exercise was made.
    if (!sample.customText.isEmpty())
        Utilities::Tools::addCustomText(exercise->customTxts, sample.customText, 112, 500, 400, 40,
                                        QStringLiteral("VAGRoundedStd"), 26, 0x1F5FC8, false,
                                        QStringLiteral("left"));
    return exercise;
}

void ExerciseSamplerPage::registerClass()
{
    // The page is created without arguments and finds its row through the home container, so part
    // and object must be set there first.
    platform::console::ClassRegistry<UnitTypeBase>::instance().add(QualifiedName,
                                                                    [] { return new ExerciseSamplerPage(); });
}

} // namespace UnitTypes
