#include "UnitTypes/ExerciseSamplerPage.h"

#include "Main.h"
#include "Utilities/Tools.h"
#include "exercises/DisplayExercise.h"
#include "exercises/VideoExercise.h"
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
    };
    return table;
}

QString ExerciseSamplerPage::filesPrefix(Kind kind)
{
    return kind == Kind::Video ? exercises::VideoExercise::FilesPrefix : exercises::DisplayExercise::FilesPrefix;
}

ExerciseSamplerPage::ExerciseSamplerPage()
{
    const screens::HomeContainer *home = Main::homeContainer;
    const int partNo = home ? home->partNo : 0;
    const int objNo = home ? home->objNo : 0;
    platform::console::Console::line(QualifiedName + QStringLiteral(", part : ") + QString::number(partNo) +
                                     QStringLiteral(", obj : ") + QString::number(objNo));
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
    const ExerciseBase::OptionalNotificationList list =
        sample.notification ? ExerciseBase::OptionalNotificationList(CommonNotification) : std::nullopt;
    const QString text = sample.notification ? CommonNotificationText : QStringLiteral("Notification");
    ExerciseBase *exercise = nullptr;
    if (sample.kind == Kind::Video)
        exercise = new exercises::VideoExercise(list, text);
    else
        exercise = new exercises::DisplayExercise(list, text);
    exercise->setXY(0, 0);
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
    if (!sample.customText.isEmpty())
        Utilities::Tools::addCustomText(exercise->customTxts, sample.customText, 112, 500, 400, 40,
                                        QStringLiteral("VAGRoundedStd"), 26, 0x1F5FC8, false,
                                        QStringLiteral("left"));
    addChild(exercise);
}

void ExerciseSamplerPage::registerClass()
{
    platform::console::ClassRegistry<UnitTypeBase>::instance().add(QualifiedName,
                                                                    [] { return new ExerciseSamplerPage(); });
}

} // namespace UnitTypes
