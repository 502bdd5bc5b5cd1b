/*
 * Builds one karaoke exercise for the current part and object, chosen from a fixed table of
 * samples. The constructor finds the sample, make creates the exercise of its kind, and the result
 * is added to the page before the common setup. Text and scroll samples get their lines and time
 * windows here, in slots of equal length, while the two picture kinds are created with at most a
 * notification. spokenSlots lists the speech in the same slot order, so lines, windows and speech
 * have to change together.
 */
#include "UnitTypes/KaraokeSamplerPage.h"

#include "Main.h"
#include "Utilities/Tools.h"
#include "components/MyScrollPane.h"
#include "exercises/Karaoke/KaraokeExercise.h"
#include "exercises/Karaoke/KaraokeImageExercise.h"
#include "exercises/Karaoke/KaraokeImageExercise2.h"
#include "exercises/Karaoke/KaraokeScrollExercise.h"
#include "screens/HomeContainer.h"

#include "platform/console/ClassRegistry.h"
#include "platform/console/Console.h"

namespace UnitTypes {

namespace {

using exercises::ExerciseBase;
using exercises::Karaoke::KaraokeTimes;
using exercises::Karaoke::TimeDuration;

const components::NotificationList KaraokeNotification{{QStringLiteral("audioPlayer"), 435, 335}};
const QString KaraokeNotificationText =
    QStringLiteral("\nPlay the audio and follow the words.\n\n\nTap a line to hear it.");

// Slots follow each other without a gap: with SlotMs at 3000, slot 0 is 0 to 3000 and slot 2 is
// 6000 to 9000.
TimeDuration slot(int index)
{
    return TimeDuration(KaraokeSamplerPage::SlotMs * index, KaraokeSamplerPage::SlotMs * (index + 1));
}

void placePictures(ExerciseBase &exercise)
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

// Builds the text sample. Only a Rich folder brings pictures, notification and custom text; Bare
// and Missing both take the plain path.
exercises::Karaoke::KaraokeExercise *makeChant(const KaraokeSamplerPage::Sample &sample)
{
    const bool rich = sample.folder == KaraokeSamplerPage::Folder::Rich;
    auto *karaoke = rich ? new exercises::Karaoke::KaraokeExercise(QStringLiteral("VAGRoundedStd"), KaraokeNotification,
                                                                   KaraokeNotificationText)
                         : new exercises::Karaoke::KaraokeExercise(QStringLiteral("VAGRoundedStd"));
    if (rich)
        placePictures(*karaoke);
    karaoke->setAfterFormat(QStringLiteral("VAGRoundedStd"), 28, 0xE5007D);
    const QStringList &lines = KaraokeSamplerPage::chantLines();
    KaraokeTimes times;
    // Each pass adds one text and one list of windows, so entry i of the times belongs to line i.
    // The lines are 58 apart, which puts the fifth at y 362.
    for (int line = 0; line < lines.size(); ++line) {
        karaoke->setKaraokeTexts(lines.at(line), 212, 130 + 58.0 * line, 600, 46, QStringLiteral("VAGRoundedStd"), 28,
                                 0x1F3F7F, true);
        times.append({slot(line)});
    }
    // The chorus: the first line again, after the last.
    times[0].append(slot(static_cast<int>(lines.size())));
    if (!rich) {
        // A window written backwards never lights its line; the console says so.
        times[2] = {TimeDuration(QStringLiteral("9000-6000"))};
    }
    // Handed over only after the repeat and the reversed window are in place, so the exercise
    // receives the finished list.
    karaoke->setKaraokeTimes(times);
    if (rich)
        Utilities::Tools::addCustomText(karaoke->customTxts, QStringLiteral("<b>Sing</b> along!"), 112, 520, 400, 40,
                                        QStringLiteral("VAGRoundedStd"), 26, 0x1F5FC8, false, QStringLiteral("left"));
    return karaoke;
}

// Builds the scrolling sample. It takes no Sample, so pictures and notification are set whatever
// the folder says; the table lists this kind only as Rich.
ExerciseBase *makeScroll(KaraokeSamplerPage &page)
{
    auto *pane = new components::MyScrollPane(12, 6, 1000, 570);
    // The pane goes onto the page here, ahead of the exercise, which the constructor adds after
    // this function returns.
    page.addChild(pane);
    auto *karaoke = new exercises::Karaoke::KaraokeScrollExercise(QStringLiteral("VAGRoundedStd"), pane,
                                                                  KaraokeNotification, KaraokeNotificationText);
    placePictures(*karaoke);
    karaoke->setAfterFormat(QStringLiteral("VAGRoundedStd"), 30, 0xE5007D);
    const QStringList &lines = KaraokeSamplerPage::scrollLines();
    KaraokeTimes times;
    // The tenth line lands at 130 + 70 * 9 = 760, below the 582 high page, which is why this
    // sample needs scrolling.
    for (int line = 0; line < lines.size(); ++line) {
        karaoke->setKaraokeTexts(lines.at(line), 212, 130 + 70.0 * line, 600, 50, QStringLiteral("VAGRoundedStd"), 30,
                                 0x1F3F7F);
        times.append({slot(line)});
    }
    karaoke->setKaraokeTimes(times);
    // The first half of the lines shows from the top, the second half further down.
    const int half = static_cast<int>(lines.size()) / 2;
    karaoke->setScrollTimes({{TimeDuration(0, KaraokeSamplerPage::SlotMs * half)},
                             {TimeDuration(KaraokeSamplerPage::SlotMs * half, KaraokeSamplerPage::SlotMs * lines.size())}});
    karaoke->setScrollYs({0, 70.0 * half});
    return karaoke;
}

} // namespace

// Each part and object pair appears once. The constructor keeps a pointer to an entry, which stays
// valid because the table is static.
const QList<KaraokeSamplerPage::Sample> &KaraokeSamplerPage::samples()
{
    static const QList<Sample> table{
        {1, 1, Kind::Text, Folder::Rich},         {1, 2, Kind::Text, Folder::Bare},
        {1, 3, Kind::Scroll, Folder::Rich},       {1, 4, Kind::Text, Folder::Missing},
        {2, 1, Kind::Image, Folder::Rich},
        {2, 2, Kind::Image, Folder::Bare},        {3, 1, Kind::LinkedImage, Folder::Rich},
        {3, 2, Kind::LinkedImage, Folder::Bare},  {3, 3, Kind::LinkedImage, Folder::Malformed},
    };
    return table;
}

// makeChant replaces the window of the third line in plain samples, so this list needs at least
// three entries.
const QStringList &KaraokeSamplerPage::chantLines()
{
    static const QStringList lines{
        QStringLiteral("Red and yellow, pink and green,"), QStringLiteral("Purple and orange and blue."),
        QStringLiteral("I can sing a rainbow,"),          QStringLiteral("Sing a rainbow,"),
        QStringLiteral("Sing a rainbow too."),
    };
    return lines;
}

const QStringList &KaraokeSamplerPage::scrollLines()
{
    static const QStringList lines{
        QStringLiteral("<b>One</b>, two, buckle my shoe."),  QStringLiteral("<b>Three</b>, four, knock at the door."),
        QStringLiteral("<b>Five</b>, six, pick up sticks."), QStringLiteral("<b>Seven</b>, eight, lay them straight."),
        QStringLiteral("<b>Nine</b>, ten, a big fat hen."),   QStringLiteral("Eleven, twelve, dig and delve."),
        QStringLiteral("Thirteen, fourteen, maids a-courting."), QStringLiteral("Fifteen, sixteen, maids in the kitchen."),
        QStringLiteral("Seventeen, eighteen, maids in waiting."), QStringLiteral("Nineteen, twenty, my plate is empty."),
    };
    return lines;
}

const QStringList &KaraokeSamplerPage::pictureWords()
{
    static const QStringList words{QStringLiteral("sun"), QStringLiteral("tree"), QStringLiteral("bird"),
                                   QStringLiteral("flower")};
    return words;
}

// Returns one entry per slot, in the order in which the windows are laid out: six for the text
// kind, ten for the scrolling kind and four for either picture kind.
QStringList KaraokeSamplerPage::spokenSlots(Kind kind)
{
    QStringList spoken;
    switch (kind) {
    case Kind::Text:
        spoken = chantLines();
        spoken.append(chantLines().constFirst());
        break;
    case Kind::Scroll:
        // The bold tags are markup for display and not part of the speech. remove() edits in
        // place, so it works on a copy of the shared line.
        for (const QString &line : scrollLines())
            spoken.append(QString(line).remove(QStringLiteral("<b>")).remove(QStringLiteral("</b>")));
        break;
    default:
        for (const QString &word : pictureWords())
            spoken.append(QStringLiteral("Look at the %1.").arg(word));
    }
    return spoken;
}

KaraokeSamplerPage::KaraokeSamplerPage()
{
    // Without a home container part and object are both 0, which no sample has, so the page logs
    // the load error.
    const screens::HomeContainer *home = Main::homeContainer;
    const int partNo = home ? home->partNo : 0;
    const int objNo = home ? home->objNo : 0;
    platform::console::Console::line(QualifiedName + QStringLiteral(", part : ") + QString::number(partNo) +
                                     QStringLiteral(", obj : ") + QString::number(objNo));
    const Sample *found = nullptr;
    // The search runs to the end of the table, so with a duplicate pair the later entry would win.
    for (const Sample &sample : samples()) {
        if (sample.partNo == partNo && sample.objNo == objNo)
            found = &sample;
    }
    if (found)
        addChild(make(*found));
    else
        platform::console::Console::line(QualifiedName + LoadErrorSuffix);
    // The texts and the common setup follow on both paths, so a page without an exercise is still
    // named and set up.
    setNavibarObjectInfoTexts(QStringLiteral("Part ") + QString::number(partNo),
                              QStringLiteral("Object ") + QString::number(objNo));
    initUnitTypeBase();
    setName(QStringLiteral("UnitTypes.Unit::Unit2"));
}

ExerciseBase *KaraokeSamplerPage::make(const Sample &sample)
{
    const bool rich = sample.folder == Folder::Rich;
    switch (sample.kind) {
    case Kind::Text:
        return makeChant(sample);
    case Kind::Scroll:
        return makeScroll(*this);
    case Kind::Image:
        return rich ? new exercises::Karaoke::KaraokeImageExercise(KaraokeNotification, KaraokeNotificationText)
                    : new exercises::Karaoke::KaraokeImageExercise();
    // Leaves the switch for the shared return below. A Malformed folder is built like a Bare one
    // there, without a notification.
    case Kind::LinkedImage:
        break;
    }
    return rich ? new exercises::Karaoke::KaraokeImageExercise2(KaraokeNotification, KaraokeNotificationText)
                : new exercises::Karaoke::KaraokeImageExercise2();
}

// When this runs before InterimPage::registerMissing, that method finds the name taken and adds no
// interim page for it.
void KaraokeSamplerPage::registerClass()
{
    platform::console::ClassRegistry<UnitTypeBase>::instance().add(QualifiedName,
                                                                    [] { return new KaraokeSamplerPage(); });
}

} // namespace UnitTypes
