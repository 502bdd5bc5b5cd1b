#pragma once

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace UnitTypes {

// The page tables: what every page of the book builds, as data. A page class hands its family's
// rules and its unit's list of cases to one loop (PageBuilder), which creates each exercise of the
// chosen case and applies its record's values through the type's setters in the order that type
// requires. The demo-book tools read the same cases to write the object folders.

// Which notification a page passes to an exercise's constructor.
enum class Notification {
    None,
    // Two icons (audio bar, video button) and the text pointing at both.
    Video,
    // The video button's icon alone and no text (the exercise shows its own default text).
    VideoButton,
    // The audio player's icon alone and no text, so that the standard text shows.
    AudioPlayer,
};

// Where the rubric or the background picture stands; the setters are called even when it is off
// (then with zeros).
struct PicturePlacement
{
    bool exists = false;
    double x = 0;
    double y = 0;
    double percent = 0;
};

// A text field's format as the pages give it (karaoke lines, custom texts).
struct TextBox
{
    QString text;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    QString font;
    double size = 14;
    quint32 color = 0x000000;
    bool bold = false;
    QString hAlign = QStringLiteral("left");
    QString vAlign = QStringLiteral("center");
};

// A time window in milliseconds of the page's audio.
struct Window
{
    double from = 0;
    double to = 0;
};

// ---- One settings record per exercise type ------------------------------------------------------

struct DisplaySettings
{
};

struct VideoSettings
{
};

struct AudioButtonSettings
{
    QList<QPointF> xy;
    QList<double> percent;
};

struct DragAndDropSettings
{
    bool helpDrag = false;
    bool helpShow = false;
    quint32 normalColor = 0x0000FF;
    quint32 correctColor = 0x6DB31A;
    quint32 wrongColor = 0xE30013;
    // The movable pictures, picture 1 first: place, scale, number of copies.
    QList<QPointF> dropXY;
    QList<double> dropPercent;
    QList<int> dropTimes;
    // The slots, slot 1 first, with their check buttons.
    QList<QPointF> hitXY;
    QList<double> hitPercent;
    QList<QPointF> checkXY;
    QList<double> checkPercent;
    // Per slot, the number (from 1) of its picture.
    QList<int> answers;
    bool showMCsExist = false;
    QList<QPointF> showXY;
    QList<double> showPercent;
    // A transparent tap area over the whole page that empties a selected slot or drops a
    // selected copy.
    bool clickBackground = false;
};

struct MatchingSettings
{
    // A transparent tap area over the whole page that clears a pending selection.
    bool clickBackground = false;
    QList<QPointF> startsXY;
    QList<double> startsScale;
    QList<QPointF> endsXY;
    QList<double> endsScale;
    QList<QPointF> checkXY;
    QList<double> checkScale;
    // Per end, the start numbers (from 1) that belong to it.
    QList<QList<int>> answers;
};

struct MultipleChoiceHelp
{
    bool on = false;
    int choiceFrame = 0;
    int checkFrame = 0;
};

struct MultipleChoiceSettings
{
    QStringList sentenceTypes;
    QList<QList<QPointF>> choicesXY;
    // Either scales or sizes per choice; the exercise refuses both.
    QList<QList<double>> choicesPercent;
    QList<QList<QSizeF>> choicesDimensions;
    QList<QStringList> choicesColors;
    QList<int> correctChoices;
    QList<QPointF> checkXY;
    QList<double> checkScale;
    // Given after the exercise is added to the page.
    std::optional<MultipleChoiceHelp> help;
};

struct ShowAnswerSettings
{
    QString font;
    double fontSize = 20;
    quint32 fontColor = 0x0000FF;
    bool fontBold = false;
    QList<QPointF> answerXY;
    QList<QSizeF> answerSize;
    QStringList answers;
    QList<QPointF> buttonXY;
    QList<double> buttonPercent;
    QList<QPointF> picturesXY;
    QList<double> picturesPercent;
    bool helpOn = false;
};

struct ColorItem
{
    int id = 0;
    double x = 0;
    double y = 0;
    double scale = 1;
    QList<int> answer;
};

struct Swatch
{
    double y = 0;
    quint32 code = 0xFFFFFF;
};

// A palette panel and its swatches; every swatch has the panel's swatch size and x.
struct Palette
{
    double x = 0;
    double y = 0;
    double width = 63;
    double height = 456.35;
    double swatchX = 7.5;
    double swatchSize = 47.5;
    QList<Swatch> swatches;

    // The same colours in a panel at another place.
    Palette at(double panelX, double panelY) const
    {
        Palette moved = *this;
        moved.x = panelX;
        moved.y = panelY;
        return moved;
    }
};

struct ColorClickSettings
{
    bool free = false;
    double initialObjAlpha = 1;
    QList<ColorItem> items;
    // Given after the exercise is added to the page.
    Palette palette;
};

struct CircleObject
{
    int id = 0;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool answer = false;
};

struct CircleSettings
{
    QList<CircleObject> objects;
};

struct FollowSettings
{
    bool firstClicked = false;
    bool helpOn = false;
    // The tap points, point 1 first, with their sizes.
    QList<QPointF> clickXY;
    QList<QSizeF> clickSize;
    // The arrows, arrow 1 first.
    QList<QPointF> arrowXY;
    QList<double> arrowPercent;
    // The point numbers (from 1) in the order they are to be tapped.
    QList<int> correctOrder;
};

struct Flashcard
{
    int id = 0;
    double x = 0;
    double y = 0;
    double scale = 1;
    QStringList sounds;
};

struct FlashcardsSettings
{
    QList<Flashcard> cards;
};

struct KaraokeSettings
{
    // Passed to the constructor; the exercise does not use it.
    QString constructorFont;
    TextBox afterFormat;
    bool afterItalic = false;
    QList<TextBox> lines;
    // Per line, its windows.
    QList<QList<Window>> times;
    // Custom texts (a song's title), given before or after the exercise is added to the page.
    QList<TextBox> titles;
    bool titlesAfterAdd = false;
};

// The image karaoke types read everything from the object folder's data file.
struct KaraokeImageSettings
{
};

struct KaraokeImage2Settings
{
};

struct MemoryCardsSettings
{
    QStringList keys;
};

struct ChoosingGameSettings
{
};

struct SnakesAndLaddersSettings
{
    QStringList keys;
};

struct PuzzleSettings
{
};

using ExerciseSettings =
    std::variant<DisplaySettings, VideoSettings, AudioButtonSettings, DragAndDropSettings, MatchingSettings,
                 MultipleChoiceSettings, ShowAnswerSettings, ColorClickSettings, CircleSettings, FollowSettings,
                 FlashcardsSettings, KaraokeSettings, KaraokeImageSettings, KaraokeImage2Settings,
                 MemoryCardsSettings, ChoosingGameSettings, SnakesAndLaddersSettings, PuzzleSettings>;

// The class name of the exercise or game a record builds ("DragAndDropPicturesExercise").
QString exerciseTypeName(const ExerciseSettings &settings);
// Games get no position, base flags or notification.
bool isGame(const ExerciseSettings &settings);

// One exercise of a page: its type and content, the notification of its constructor, its pictures.
struct ExerciseCase
{
    ExerciseSettings settings;
    Notification notification = Notification::None;
    PicturePlacement rubrik;
    PicturePlacement background;
    bool forceBravo = false;
};

// One page: the part and object that open it, its exercises in the order they are added, and the
// top bar's two texts.
struct PageCase
{
    int part = 1;
    int obj = 1;
    QList<ExerciseCase> exercises;
    QString info1;
    QString info2;
    bool setsInfoTexts = true;
};

// How a family chooses and reports its page: the console wording of the entry line and of the
// lines for a position without a case.
struct PageRules
{
    enum class Choice {
        // By part, then by object (course units).
        PartThenObject,
        // By object alone; the part is not read.
        Object,
        // The same case for every object.
        Every,
    };
    Choice choice = Choice::PartThenObject;
    // "Unit " for "Unit 3, loading exercise : 2/6".
    QString entryWord;
    // "Starter " for "Starter 3 Exercise Load Error !!!", when the object has no case.
    QString objectErrorWord;
    // When the part has no case; none writes no line.
    std::optional<QString> partErrorWord;
    // With a choice by part: the parts of the unit; a part outside 1 to this has no case.
    int parts = 3;
};

// The pages of one page class: its number in the family and its cases.
struct UnitPages
{
    int unit = 0;
    QList<PageCase> cases;
};

} // namespace UnitTypes
