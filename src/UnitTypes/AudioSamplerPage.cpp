#include "UnitTypes/AudioSamplerPage.h"

#include "Main.h"
#include "Utilities/Tools.h"
#include "exercises/AudioButton/AudioButtonExercise.h"
#include "exercises/AudioTextBalloon/AudioTextBalloonExercise.h"
#include "screens/HomeContainer.h"

#include "platform/console/ClassRegistry.h"
#include "platform/console/Console.h"

namespace UnitTypes {

namespace {

using exercises::ExerciseBase;
using exercises::AudioButton::AudioButtonExercise;
using exercises::AudioTextBalloon::AudioTextBalloonExercise;

const components::NotificationList CommonNotification{{QStringLiteral("audioPlayer"), 435, 335}};
const QString CommonNotificationText = QStringLiteral("\nTap a button to listen.\n\n\nUse the audio controls to listen.");
const QString PageFont = QStringLiteral("VAGRoundedStd");
constexpr quint32 PageColor = 0x1F3F7F;

bool isRich(const AudioSamplerPage::Sample &sample)
{
    return sample.folder == AudioSamplerPage::Folder::Rich;
}

ExerciseBase::OptionalNotificationList notificationOf(const AudioSamplerPage::Sample &sample)
{
    return isRich(sample) ? ExerciseBase::OptionalNotificationList(CommonNotification) : std::nullopt;
}

QString notificationTextOf(const AudioSamplerPage::Sample &sample)
{
    return isRich(sample) ? CommonNotificationText : QStringLiteral("Notification");
}

// The page picture and the rubric over it, as every rich object has them.
void setPictures(ExerciseBase &exercise)
{
    exercise.setRubrikExists(true);
    exercise.setRubrikX(40);
    exercise.setRubrikY(20);
    exercise.setRubrikPercent(1);
    exercise.setBackgroundExists(true);
    exercise.setBackgroundX(112);
    exercise.setBackgroundY(90);
    exercise.setBackgroundPercent(1);
}

void addCaption(ExerciseBase &exercise, const QString &text)
{
    Utilities::Tools::addCustomText(exercise.customTxts, text, 112, 500, 600, 40, PageFont, 24, 0x1F5FC8, false,
                                    QStringLiteral("left"));
}

AudioButtonExercise *audioButtons(const AudioSamplerPage::Sample &sample, const QList<QPointF> &places)
{
    auto *exercise = new AudioButtonExercise(notificationOf(sample), notificationTextOf(sample));
    exercise->setAudioButtonsXY(places);
    exercise->setAudioButtonsPercent(QList<double>(places.size(), 1));
    return exercise;
}

AudioTextBalloonExercise *balloons(const AudioSamplerPage::Sample &sample)
{
    auto *exercise = new AudioTextBalloonExercise(PageFont, notificationOf(sample), notificationTextOf(sample));
    exercise->setTextsFormat(PageFont, 22, PageColor, true);
    exercise->setTexts(AudioSamplerPage::balloonTexts());
    exercise->setTextsXY({{190, 168}, {190, 212}, {610, 168}, {610, 212}});
    exercise->setTextsDimensions({{220, 40}, {220, 40}, {220, 40}, {220, 40}});
    exercise->setBalloonsXY({{20, 300}, {744, 300}});
    exercise->setBalloonsPercent({1, 1});
    exercise->setBalloonsMovement({{1, {170, 150}}, {2, {590, 150}}});
    exercise->setAudioButtonsXY({{248, 400}, {668, 400}});
    exercise->setAudioButtonsPercent({1, 1});
    exercise->setTextsTurn({{1, 2}, {3, 4}});
    return exercise;
}

} // namespace

const QList<AudioSamplerPage::Sample> &AudioSamplerPage::samples()
{
    static const QList<Sample> table{
        {1, 1, Kind::AudioButton, Folder::Rich},
        {1, 2, Kind::AudioTextBalloon, Folder::Rich},
        {2, 3, Kind::BalloonWithButtons, Folder::Bare},
    };
    return table;
}

const QStringList &AudioSamplerPage::audioButtonWords()
{
    static const QStringList words{QStringLiteral("Hello! Good morning."), QStringLiteral("Goodbye! See you soon.")};
    return words;
}

const QStringList &AudioSamplerPage::balloonTexts()
{
    static const QStringList texts{QStringLiteral("Hi! I'm Mia."), QStringLiteral("What's your name?"),
                                   QStringLiteral("I'm Tom."), QStringLiteral("Nice to meet you!")};
    return texts;
}

QString AudioSamplerPage::mainAudioWords(const Sample &sample)
{
    return QStringLiteral("Listen to part %1, object %2.").arg(sample.partNo).arg(sample.objNo);
}

AudioSamplerPage::AudioSamplerPage()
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
    setName(QStringLiteral("UnitTypes.Unit::Unit3"));
}

void AudioSamplerPage::build(const Sample &sample)
{
    ExerciseBase *exercise = nullptr;
    switch (sample.kind) {
    case Kind::AudioButton:
        exercise = audioButtons(sample, {{300, 250}, {600, 250}});
        break;
    case Kind::AudioTextBalloon:
        exercise = balloons(sample);
        break;
    case Kind::BalloonWithButtons:
        // The buttons lie over the balloon page's picture, with none of their own.
        addChild(balloons(sample));
        exercise = audioButtons(sample, {{470, 40}});
        break;
    }
    if (isRich(sample)) {
        setPictures(*exercise);
        addCaption(*exercise, QStringLiteral("<b>Listen</b> and say."));
    }
    addChild(exercise);
}

void AudioSamplerPage::registerClass()
{
    platform::console::ClassRegistry<UnitTypeBase>::instance().add(QualifiedName, [] { return new AudioSamplerPage(); });
}

} // namespace UnitTypes
