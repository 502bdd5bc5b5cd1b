/*
 * Turns an exercise record into a live exercise or game. makeExercise() visits the record's
 * settings variant, and overload resolution picks the make() for that settings type. Most
 * overloads construct the object with the record's notification, apply the shared position and
 * picture values, then call the type's setters in a fixed order. The result pairs the object with
 * an optional afterAdd callback for values that have to wait until the object is on the page.
 * Nothing here adds the object to a page or runs the callback; both are left to the caller.
 */
#include "UnitTypes/ExerciseAppliers.h"

#include "Games/ChoosingGame/ChoosingGame.h"
#include "Games/MemoryCard/MemoryCards.h"
#include "Games/Puzzle/Puzzle.h"
#include "Games/SnakesAndLadders/SnakesAndLadders.h"
#include "UnitTypes/PageBuilder.h"
#include "Utilities/Tools.h"
#include "exercises/AudioButton/AudioButtonExercise.h"
#include "exercises/Circle/CircleExercise.h"
#include "exercises/Color/ColorClickExercise.h"
#include "exercises/DisplayExercise.h"
#include "exercises/DragAndDropPictures/DragAndDropPicturesExercise.h"
#include "exercises/FlashcardsExercise/FlashcardsExercise.h"
#include "exercises/Follow/FollowExercise.h"
#include "exercises/Karaoke/KaraokeExercise.h"
#include "exercises/Karaoke/KaraokeImageExercise.h"
#include "exercises/Karaoke/KaraokeImageExercise2.h"
#include "exercises/Karaoke/TimeDuration.h"
#include "exercises/Matching/MatchingExercise.h"
#include "exercises/MultipleChoice/MultipleChoiceExercise.h"
#include "exercises/ShowAnswer/ShowAnswerPicturesExercise.h"
#include "exercises/VideoExercise.h"
#include "exercises/components/ClickBG.h"

#include "platform/display/Image.h"

#include <QPointer>

namespace UnitTypes {

namespace {

using exercises::ExerciseBase;

// The constructor's notification arguments; with none the type's own defaults stay.
template <typename Exercise>
Exercise *construct(Notification notification)
{
    // None leaves the switch and reaches the default constructor, so a type used here must be
    // constructible both from a list with a text and from nothing. KaraokeExercise also takes a
    // font as its first argument, which is why its make() has a switch of its own.
    switch (notification) {
    case Notification::Video:
        return new Exercise(PageBuilder::videoNotification(), PageBuilder::videoNotificationText());
    case Notification::VideoButton:
        return new Exercise(PageBuilder::videoButtonNotification(), QString());
    case Notification::AudioPlayer:
        return new Exercise(PageBuilder::audioPlayerNotification(), QString());
    case Notification::None:
        break;
    }
    return new Exercise();
}

// Position and the eight picture setters, which every page calls, also for pictures it leaves off.
void applyBase(ExerciseBase &target, const ExerciseCase &exercise)
{
    target.setXY(0, 0);
    target.setRubrikExists(exercise.rubrik.exists);
    target.setRubrikX(exercise.rubrik.x);
    target.setRubrikY(exercise.rubrik.y);
    target.setRubrikPercent(exercise.rubrik.percent);
    target.setBackgroundExists(exercise.background.exists);
    target.setBackgroundX(exercise.background.x);
    target.setBackgroundY(exercise.background.y);
    target.setBackgroundPercent(exercise.background.percent);
    // The flag is only ever switched on. A record with false does not call the setter, so whatever
    // the type chose for itself stays.
    if (exercise.forceBravo)
        target.setForceBravo(true);
}

// The unnamed settings parameter serves to select this overload; its type is all that is needed
// from it.
MadeExercise make(const DisplaySettings &, const ExerciseCase &exercise)
{
    auto *display = construct<exercises::DisplayExercise>(exercise.notification);
    applyBase(*display, exercise);
    // The empty braces give an empty std::function. Calling one throws std::bad_function_call, so
    // a caller has to test afterAdd before running it.
    return {display, {}};
}

// applyBase() is left out on purpose of the rule below, so the record's rubric, background and
// forceBravo values have no effect on a video; of the shared values, the notification alone is
// used.
MadeExercise make(const VideoSettings &, const ExerciseCase &exercise)
{
    // The video pages give their exercise no settings at all, not even a position.
    return {construct<exercises::VideoExercise>(exercise.notification), {}};
}

MadeExercise make(const DragAndDropSettings &settings, const ExerciseCase &exercise)
{
    using exercises::DragAndDropPictures::DragAndDropPicturesExercise;
    auto *drag = construct<DragAndDropPicturesExercise>(exercise.notification);
    // Help is set before the base values and before any list is given, unlike the exercises whose
    // helpOn is a plain field.
    drag->helpOn(settings.helpDrag, settings.helpShow);
    applyBase(*drag, exercise);
    drag->setColors(settings.normalColor, settings.correctColor, settings.wrongColor);
    // Pictures, then slots, then answers, then the show pictures that follow the answers.
    drag->setDropMCsXY(settings.dropXY);
    // Position, scale and time lists are separate but describe the same pictures by index, so a
    // picture added to or removed from the record has to change in each of them. The same goes for
    // the slots with their check buttons.
    drag->setDropMCsPercent(settings.dropPercent);
    drag->setDropMCsTimes(settings.dropTimes);
    drag->setHitMCsXY(settings.hitXY);
    drag->setHitMCsPercent(settings.hitPercent);
    drag->setHitMCsCheckButtonsXY(settings.checkXY);
    drag->setHitMCsCheckButtonsPercent(settings.checkPercent);
    drag->setAnswers(settings.answers);
    // This is a plain field, not a setter, so assigning it triggers nothing by itself. It is given
    // before the show pictures' positions and scales.
    drag->showMCsExist = settings.showMCsExist;
    drag->setShowMCsXY(settings.showXY);
    drag->setShowMCsPercent(settings.showPercent);
    // The click background comes after all the pictures here, but before them in the matching
    // exercise. The two orders differ, so do not merge these steps into a shared helper without
    // checking both types.
    if (settings.clickBackground)
        drag->addClickBG(new exercises::components::ClickBG());
    return {drag, {}};
}

MadeExercise make(const MatchingSettings &settings, const ExerciseCase &exercise)
{
    using exercises::Matching::MatchingExercise;
    auto *matching = construct<MatchingExercise>(exercise.notification);
    applyBase(*matching, exercise);
    // Here the click background goes in before the start and end pictures are given.
    if (settings.clickBackground)
        matching->addClickBG(new exercises::components::ClickBG());
    matching->setStartsXY(settings.startsXY);
    matching->setStartsScale(settings.startsScale);
    matching->setEndsXY(settings.endsXY);
    matching->setEndsScale(settings.endsScale);
    matching->setEndsCheckButtonsXY(settings.checkXY);
    matching->setEndsCheckButtonsScale(settings.checkScale);
    // The answers come last, when both the starts and the ends they connect have been given.
    matching->setAnswers(settings.answers);
    return {matching, {}};
}

MadeExercise make(const MultipleChoiceSettings &settings, const ExerciseCase &exercise)
{
    using exercises::MultipleChoice::MultipleChoiceExercise;
    auto *choice = construct<MultipleChoiceExercise>(exercise.notification);
    applyBase(*choice, exercise);
    // The sentence types start the sentence records, so they come first.
    choice->setSentencesType(settings.sentenceTypes);
    choice->setChoicesXY(settings.choicesXY);
    // An empty list means the record says nothing about scales, so the setter is skipped and the
    // type keeps its own values. The dimensions below work the same way, and a record may give
    // either, both or neither.
    if (!settings.choicesPercent.isEmpty())
        choice->setChoicesPercent(settings.choicesPercent);
    if (!settings.choicesDimensions.isEmpty())
        choice->setChoicesDimensions(settings.choicesDimensions);
    choice->setChoicesColors(settings.choicesColors);
    choice->setCorrectSentenceChoices(settings.correctChoices);
    choice->setCheckButtonsXY(settings.checkXY);
    choice->setCheckButtonsScale(settings.checkScale);
    MadeExercise made{choice, {}};
    // Without help in the record afterAdd stays empty, and setHelp() is never called from here.
    if (settings.help) {
        // The copy is needed because the callback runs after this function has returned, when the
        // record behind the settings reference may be gone.
        const MultipleChoiceHelp help = *settings.help;
        // QPointer turns null when the exercise is destroyed, so a callback that runs too late
        // does nothing where a raw pointer would dangle.
        made.afterAdd = [target = QPointer<MultipleChoiceExercise>(choice), help] {
            if (target)
                target->setHelp(help.on, help.choiceFrame, help.checkFrame);
        };
    }
    return made;
}

MadeExercise make(const ShowAnswerSettings &settings, const ExerciseCase &exercise)
{
    using exercises::ShowAnswer::ShowAnswerPicturesExercise;
    auto *answers = construct<ShowAnswerPicturesExercise>(exercise.notification);
    applyBase(*answers, exercise);
    answers->setTextsFormat(settings.font, settings.fontSize, settings.fontColor, settings.fontBold);
    // The answer fields fix the number of answers, so they come first.
    answers->setAnswerMCsXY(settings.answerXY);
    answers->setAnswerMCsDimensions(settings.answerSize);
    answers->setAnswers(settings.answers);
    answers->setSolutionButtonMCsXY(settings.buttonXY);
    answers->setSolutionButtonMCsPercent(settings.buttonPercent);
    answers->setPicturesXY(settings.picturesXY);
    answers->setPicturesPercent(settings.picturesPercent);
    // The help flag is a plain field here and is assigned after all setters have run.
    answers->helpOn = settings.helpOn;
    return {answers, {}};
}

MadeExercise make(const AudioButtonSettings &settings, const ExerciseCase &exercise)
{
    using exercises::AudioButton::AudioButtonExercise;
    auto *buttons = construct<AudioButtonExercise>(exercise.notification);
    applyBase(*buttons, exercise);
    buttons->setAudioButtonsXY(settings.xy);
    buttons->setAudioButtonsPercent(settings.percent);
    return {buttons, {}};
}

MadeExercise make(const ColorClickSettings &settings, const ExerciseCase &exercise)
{
    using namespace exercises::Color;
    auto *colour = construct<ColorClickExercise>(exercise.notification);
    applyBase(*colour, exercise);
    colour->setFree(settings.free);
    colour->setInitialObjAlpha(settings.initialObjAlpha);
    // Items are added one at a time in record order, each with the id the record gives it; unlike
    // the swatches below, their ids are not derived from their position.
    for (const ColorItem &item : settings.items)
        colour->addColorItem({item.id, item.x, item.y, item.scale, item.answer});
    const Palette &palette = settings.palette;
    const ColorPanelParams panel{palette.x, palette.y, palette.width, palette.height};
    QList<ColorSwatchParams> swatches;
    for (qsizetype index = 0; index < palette.swatches.size(); ++index) {
        const Swatch &swatch = palette.swatches.at(index);
        // Swatch ids are the list position plus 1, so the first swatch is 1 and reordering the
        // palette renumbers them. All share one x and one size and differ in y and code, which
        // makes a single column. The cast is required because braces do not allow narrowing
        // qsizetype to int.
        swatches.append({static_cast<int>(index + 1), palette.swatchX, swatch.y, swatch.code, palette.swatchSize,
                         palette.swatchSize});
    }
    // The pages give the palette once the exercise is on the page.
    return {colour, [target = QPointer<ColorClickExercise>(colour), panel, swatches] {
                // The panel and the swatches were copied into the callback, so it depends on
                // nothing but the exercise still being alive.
                if (target)
                    target->setColorPalette(panel, swatches);
            }};
}

MadeExercise make(const CircleSettings &settings, const ExerciseCase &exercise)
{
    using exercises::Circle::CircleExercise;
    auto *circle = construct<CircleExercise>(exercise.notification);
    applyBase(*circle, exercise);
    for (const CircleObject &object : settings.objects)
        circle->addObject({object.id, object.x, object.y, object.width, object.height, object.answer});
    return {circle, {}};
}

MadeExercise make(const FollowSettings &settings, const ExerciseCase &exercise)
{
    using exercises::Follow::FollowExercise;
    auto *follow = construct<FollowExercise>(exercise.notification);
    applyBase(*follow, exercise);
    // The first-clicked setting and the help flag are given before any point exists.
    follow->setFirstClicked(settings.firstClicked);
    follow->helpOn = settings.helpOn;
    // Points, then their sizes, then arrows and their scales, then the order over the points.
    follow->setClickMCsXY(settings.clickXY);
    follow->setClickMCsDimensions(settings.clickSize);
    follow->setArrowMCsXY(settings.arrowXY);
    follow->setArrowMCsPercent(settings.arrowPercent);
    follow->setCorrectOrder(settings.correctOrder);
    return {follow, {}};
}

MadeExercise make(const FlashcardsSettings &settings, const ExerciseCase &exercise)
{
    using namespace exercises::FlashcardsExercise;
    auto *cards = construct<FlashcardsExercise>(exercise.notification);
    applyBase(*cards, exercise);
    // The cards start loading when the exercise joins the page, so they are all given before.
    for (const Flashcard &card : settings.cards)
        cards->addFlashcard({card.id, card.x, card.y, card.scale, card.sounds});
    return {cards, {}};
}

// Serves both moments at which a karaoke title can be added: at once, or from the callback. An
// empty list adds nothing, so a record without titles needs no special case.
void addTitles(exercises::ExerciseBase &target, const QList<TextBox> &titles)
{
    for (const TextBox &title : titles)
        Utilities::Tools::addCustomText(target.customTxts, title.text, title.x, title.y, title.width, title.height,
                                        title.font, title.size, title.color, title.bold, title.hAlign, title.vAlign);
}

MadeExercise make(const KaraokeSettings &settings, const ExerciseCase &exercise)
{
    using namespace exercises::Karaoke;
    // Each notification value must assign this pointer, because applyBase() dereferences it
    // straight after the switch. A new value needs a case here as well as in construct().
    KaraokeExercise *karaoke = nullptr;
    switch (exercise.notification) {
    case Notification::Video:
        karaoke = new KaraokeExercise(settings.constructorFont, PageBuilder::videoNotification(),
                                      PageBuilder::videoNotificationText());
        break;
    case Notification::VideoButton:
        karaoke = new KaraokeExercise(settings.constructorFont, PageBuilder::videoButtonNotification(), QString());
        break;
    case Notification::AudioPlayer:
        karaoke = new KaraokeExercise(settings.constructorFont, PageBuilder::audioPlayerNotification(), QString());
        break;
    case Notification::None:
        karaoke = new KaraokeExercise(settings.constructorFont);
        break;
    }
    applyBase(*karaoke, exercise);
    // Of this text box only the font, size, colour, bold flag and alignments are used; its text,
    // position and dimensions are ignored. Italic comes from a separate setting.
    const TextBox &after = settings.afterFormat;
    karaoke->setAfterFormat(after.font, after.size, after.color, after.bold, settings.afterItalic, after.hAlign,
                            after.vAlign);
    for (const TextBox &line : settings.lines)
        karaoke->setKaraokeTexts(line.text, line.x, line.y, line.width, line.height, line.font, line.size, line.color,
                                 line.bold, line.hAlign, line.vAlign);
    // The outer list has one entry per line and the inner one that line's windows, so a line can
    // light more than once. A line without windows still appends an empty entry; skipping it would
    // shift the times of all later lines. For example, {{0, 900}, {2000, 2900}} followed by {}
    // gives two entries, with two windows and none.
    KaraokeTimes times;
    for (const QList<Window> &windows : settings.times) {
        TimeWindows lineWindows;
        for (const Window &window : windows)
            lineWindows.append(TimeDuration(window.from, window.to));
        times.append(lineWindows);
    }
    karaoke->setKaraokeTimes(times);
    if (!settings.titlesAfterAdd) {
        addTitles(*karaoke, settings.titles);
        return {karaoke, {}};
    }
    // The titles are captured by value, since the settings reference cannot be relied on once this
    // function has returned.
    return {karaoke, [target = QPointer<KaraokeExercise>(karaoke), titles = settings.titles] {
                if (target)
                    addTitles(*target, titles);
            }};
}

MadeExercise make(const KaraokeImageSettings &, const ExerciseCase &exercise)
{
    auto *karaoke = construct<exercises::Karaoke::KaraokeImageExercise>(exercise.notification);
    applyBase(*karaoke, exercise);
    return {karaoke, {}};
}

MadeExercise make(const KaraokeImage2Settings &, const ExerciseCase &exercise)
{
    auto *karaoke = construct<exercises::Karaoke::KaraokeImageExercise2>(exercise.notification);
    applyBase(*karaoke, exercise);
    return {karaoke, {}};
}

// The games take only their constructor's arguments: no position, pictures or notification.
MadeExercise make(const MemoryCardsSettings &settings, const ExerciseCase &)
{
    return {new Games::MemoryCard::MemoryCards(settings.keys), {}};
}

MadeExercise make(const ChoosingGameSettings &, const ExerciseCase &)
{
    return {new Games::ChoosingGame::ChoosingGame(), {}};
}

MadeExercise make(const SnakesAndLaddersSettings &settings, const ExerciseCase &)
{
    return {new Games::SnakesAndLadders::SnakesAndLadders(settings.keys), {}};
}

MadeExercise make(const PuzzleSettings &, const ExerciseCase &)
{
    return {new Games::Puzzle::Puzzle(), {}};
}

} // namespace

MadeExercise makeExercise(const ExerciseCase &exercise)
{
    // The generic lambda is compiled for each alternative of the variant, so a new settings type
    // without a matching make() above fails to build and cannot be missed at run time.
    return std::visit([&exercise](const auto &settings) { return make(settings, exercise); }, exercise.settings);
}

} // namespace UnitTypes
