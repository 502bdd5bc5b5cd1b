/*
 * Builds one audio exercise page, chosen by the part and object numbers the home container holds
 * when the page is constructed. The constructor looks the pair up in a fixed table and passes the
 * row to build(), which picks a helper by kind and adds the finished exercise as a child. The
 * helpers take their texts from the same static lists that mainAudioLines() and
 * audioTextAreaWords() draw on, so shown and spoken words have one source. Time windows are
 * computed from a line's index and LineSlotMs. A pair outside the table leaves the page without an
 * exercise, but still initialised.
 */
#include "UnitTypes/AudioSamplerPage.h"

#include "Main.h"
#include "Utilities/Tools.h"
#include "exercises/AudioButton/AudioButtonExercise.h"
#include "exercises/AudioText/AudioTextExercise.h"
#include "exercises/AudioTextBalloon/AudioTextBalloonExercise.h"
#include "exercises/ComicStrip/ComicStripExercise.h"
#include "screens/HomeContainer.h"

#include "platform/console/ClassRegistry.h"
#include "platform/console/Console.h"

namespace UnitTypes {

namespace {

using exercises::ExerciseBase;
using exercises::AudioButton::AudioButtonExercise;
using exercises::AudioText::AudioTextExercise;
using exercises::AudioTextBalloon::AudioTextBalloonExercise;
using exercises::ComicStrip::ComicStripExercise;
using exercises::Karaoke::KaraokeTimes;
using exercises::Karaoke::TimeDuration;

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
    // The explicit wrap gives both branches the optional type; a plain list and std::nullopt have
    // no common type, so the conditional would not compile without it.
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
    // The place is fixed, so captions added to the same exercise share 112, 500. comicStrip() adds
    // three of them there, one for each page.
    Utilities::Tools::addCustomText(exercise.customTxts, text, 112, 500, 600, 40, PageFont, 24, 0x1F5FC8, false,
                                    QStringLiteral("left"));
}

AudioButtonExercise *audioButtons(const AudioSamplerPage::Sample &sample, const QList<QPointF> &places)
{
    auto *exercise = new AudioButtonExercise(notificationOf(sample), notificationTextOf(sample));
    exercise->setAudioButtonsXY(places);
    // The round brackets matter: they make one scale of 1 per place, while braces would be read as
    // a list of elements.
    exercise->setAudioButtonsPercent(QList<double>(places.size(), 1));
    return exercise;
}

// The lists are matched by position, and the numbers in the movement and turn entries count from
// 1. A text added to balloonTexts() therefore needs a position, a size and a turn here. Turn 1
// takes texts 1 and 2 at x 190, just right of the 170 in movement entry 1; turn 2 takes texts 3
// and 4 at x 610, beside 590.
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

// Line i (from 0) is spoken in slot i of the main audio; a window covers `count` slots from there.
TimeDuration slotWindow(qsizetype first, qsizetype count = 1)
{
    // With slots of 2200 ms, slotWindow(2) runs from 4400 to 6600 and slotWindow(2, 2) from 4400
    // to 8800. A window ends where the next slot starts, so consecutive lines leave no gap.
    return TimeDuration(static_cast<double>(first) * AudioSamplerPage::LineSlotMs,
                        static_cast<double>(first + count) * AudioSamplerPage::LineSlotMs);
}

// One window per line, in line order.
KaraokeTimes lineTimes(qsizetype lines)
{
    KaraokeTimes times;
    for (qsizetype i = 0; i < lines; ++i)
        times.append(exercises::Karaoke::TimeWindows{slotWindow(i)});
    return times;
}

AudioTextExercise *audioText(const AudioSamplerPage::Sample &sample)
{
    auto *exercise = new AudioTextExercise(notificationOf(sample), notificationTextOf(sample));
    exercise->setAfterFormat(PageFont, 24, 0xE03C31);
    const QStringList &lines = AudioSamplerPage::audioTextLines();
    // Indexes 0 to 3 give y 140, 210, 280 and 350.
    for (qsizetype i = 0; i < lines.size(); ++i)
        exercise->setKaraokeTexts(lines.at(i), 520, 140 + 70 * static_cast<double>(i), 380, 44, PageFont, 24, PageColor,
                                  false, QStringLiteral("left"));
    // The count comes from the list the texts were made from, so lines and windows cannot differ
    // in number. Four lines end at 8800 ms.
    exercise->setKaraokeTimes(lineTimes(lines.size()));
    exercise->setClickAreasXY({{160, 140}, {160, 300}});
    exercise->setClickAreasDimensions({{280, 140}, {280, 140}});
    // Area and line numbers count from 1. audioTextAreaWords() joins the same pairs, so regrouping
    // lines here means regrouping them there too.
    exercise->connectClickAreasWithTexts({{1, 2}, {3, 4}});
    // Over the page picture the areas are the picture's parts; without one they show themselves.
    exercise->helpOn = !isRich(sample);
    return exercise;
}

ComicStripExercise *comicStrip(const AudioSamplerPage::Sample &sample)
{
    auto *strip = new ComicStripExercise(PageFont, notificationOf(sample), notificationTextOf(sample));
    strip->setBGImagesXY({{112, 80}, {112, 80}, {112, 80}});
    strip->setBGImagesPercent({1, 1, 1});
    const bool rich = isRich(sample);
    strip->setPresentParts({{{1}, {1, 2}, rich ? QList<int>{1} : QList<int>{}},
                            {{2}, {3, 4}, rich ? QList<int>{2} : QList<int>{}},
                            {{3}, {5, 6}, rich ? QList<int>{3} : QList<int>{}}});
    // Two lines a page.
    strip->setPagesTimes({{slotWindow(0, 2)}, {slotWindow(2, 2)}, {slotWindow(4, 2)}});
    const QStringList &lines = AudioSamplerPage::comicStripLines();
    QList<QPointF> areas;
    QList<QPointF> hides;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Even indexes take the upper left place and odd ones the lower right, so the two lines of
        // a page stay apart while all pages reuse both places.
        const QPointF text = i % 2 == 0 ? QPointF(180, 120) : QPointF(480, 330);
        strip->setKaraokeTexts(lines.at(i), text.x(), text.y(), 380, 50, PageFont, 28, PageColor, true);
        // Subtracting the negative y moves down: a text at 180, 120 gets its area at 130, 125. The
        // area is 40 wide and so ends at x 170, 10 before the text.
        areas.append(text - QPointF(50, -5));
        hides.append(text);
    }
    strip->setKaraokeTimes(lineTimes(lines.size()));
    strip->setTextsFormats(28, QStringLiteral("center"), PageColor, true, false, 0xE03C31);
    strip->setTextAreasXY(areas);
    strip->setTextAreasDimensions(QList<QSizeF>(lines.size(), QSizeF(40, 40)));
    strip->setHideImagesXY(hides);
    strip->setHideImagesPercent(QList<double>(lines.size(), 1));
    strip->setHideTextButton(940, 90);
    if (rich) {
        for (const QString &caption : {QStringLiteral("<b>1</b> In the morning"), QStringLiteral("<b>2</b> In the park"),
                                       QStringLiteral("<b>3</b> Time to go home")})
            addCaption(*strip, caption);
    }
    return strip;
}

} // namespace

// The table is static, so a pointer to a row stays valid after the lookup. Each part and object
// pair occurs once; the lookup keeps the last match, so a repeated pair would hide the earlier
// row.
const QList<AudioSamplerPage::Sample> &AudioSamplerPage::samples()
{
    static const QList<Sample> table{
        {1, 1, Kind::AudioButton, Folder::Rich},
        {1, 2, Kind::AudioTextBalloon, Folder::Rich},
        {2, 1, Kind::AudioText, Folder::Rich},
        {2, 2, Kind::ComicStrip, Folder::Rich},
        {2, 3, Kind::BalloonWithButtons, Folder::Bare},
        {3, 1, Kind::AudioText, Folder::Bare},
        {3, 2, Kind::ComicStrip, Folder::Bare},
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

const QStringList &AudioSamplerPage::audioTextLines()
{
    static const QStringList lines{QStringLiteral("This is my school bag."), QStringLiteral("It is blue and red."),
                                   QStringLiteral("This is my pencil case."), QStringLiteral("It is green.")};
    return lines;
}

QStringList AudioSamplerPage::audioTextAreaWords()
{
    const QStringList &lines = audioTextLines();
    // at() requires the index to exist, so audioTextLines() must keep at least four entries. The
    // first result is "This is my school bag. It is blue and red."
    return {lines.at(0) + QLatin1Char(' ') + lines.at(1), lines.at(2) + QLatin1Char(' ') + lines.at(3)};
}

// Six lines fill three pages. comicStrip() writes out its page parts and page times by hand, so
// more lines need more pages there as well.
const QStringList &AudioSamplerPage::comicStripLines()
{
    static const QStringList lines{QStringLiteral("Good morning, Tom!"),   QStringLiteral("Good morning, Mia!"),
                                   QStringLiteral("Look! A little dog."),  QStringLiteral("It is very funny."),
                                   QStringLiteral("Goodbye, little dog!"), QStringLiteral("Woof! Woof!")};
    return lines;
}

QString AudioSamplerPage::mainAudioWords(const Sample &sample)
{
    return QStringLiteral("Listen to part %1, object %2.").arg(sample.partNo).arg(sample.objNo);
}

// These are the lists from which the lit texts and their windows are made, which keeps line i of
// the audio on window i.
QStringList AudioSamplerPage::mainAudioLines(const Sample &sample)
{
    switch (sample.kind) {
    case Kind::AudioText:
        return audioTextLines();
    case Kind::ComicStrip:
        return comicStripLines();
    default:
        return {};
    }
}

AudioSamplerPage::AudioSamplerPage()
{
    const screens::HomeContainer *home = Main::homeContainer;
    // Without a home container both numbers become 0, which matches no row, so the page takes the
    // error branch.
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
    // This name has "::" before its last part where QualifiedName has a dot, so the two strings
    // are not interchangeable.
    setName(QStringLiteral("UnitTypes.Unit::Unit3"));
}

void AudioSamplerPage::build(const Sample &sample)
{
    // The comic strip returns early and the other kinds set this pointer, so it is not null after
    // the switch. A new kind must do one or the other.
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
        // The row of this kind is bare. A rich one would get its page pictures and caption on this
        // buttons exercise, not on the balloon exercise below it.
        exercise = audioButtons(sample, {{470, 40}});
        break;
    case Kind::AudioText:
        exercise = audioText(sample);
        break;
    case Kind::ComicStrip:
        // Its pictures are per page, with captions of its own.
        addChild(comicStrip(sample));
        return;
    }
    if (isRich(sample)) {
        setPictures(*exercise);
        addCaption(*exercise, QStringLiteral("<b>Listen</b> and say."));
    }
    addChild(exercise);
}

void AudioSamplerPage::registerClass()
{
    // The factory passes no arguments: the new page reads part and object from the home container
    // itself, so they must be set before it is created.
    platform::console::ClassRegistry<UnitTypeBase>::instance().add(QualifiedName, [] { return new AudioSamplerPage(); });
}

} // namespace UnitTypes
