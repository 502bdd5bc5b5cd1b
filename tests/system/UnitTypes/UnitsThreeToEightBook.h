#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// What every object of course units 3 to 8 builds, as the course book's tables list it, written
// here by hand so that tests check the page tables and the pages against the book.
namespace units_three_to_eight {

// Short names of the book's tables; a trailing "v" marks the video notification.
inline const QHash<QString, QString> &typeNames()
{
    static const QHash<QString, QString> names{
        {QStringLiteral("CC"), QStringLiteral("ColorClickExercise")},
        {QStringLiteral("DnD"), QStringLiteral("DragAndDropPicturesExercise")},
        {QStringLiteral("K"), QStringLiteral("KaraokeExercise")},
        {QStringLiteral("KI"), QStringLiteral("KaraokeImageExercise")},
        {QStringLiteral("KI2"), QStringLiteral("KaraokeImageExercise2")},
        {QStringLiteral("AB"), QStringLiteral("AudioButtonExercise")},
        {QStringLiteral("Disp"), QStringLiteral("DisplayExercise")},
        {QStringLiteral("MC"), QStringLiteral("MultipleChoiceExercise")},
        {QStringLiteral("SA"), QStringLiteral("ShowAnswerPicturesExercise")},
        {QStringLiteral("Match"), QStringLiteral("MatchingExercise")},
        {QStringLiteral("Circ"), QStringLiteral("CircleExercise")},
        {QStringLiteral("FC"), QStringLiteral("FlashcardsExercise")},
        {QStringLiteral("Mem"), QStringLiteral("MemoryCards")},
        {QStringLiteral("Quiz"), QStringLiteral("ChoosingGame")},
        {QStringLiteral("SnL"), QStringLiteral("SnakesAndLadders")},
        {QStringLiteral("Jig"), QStringLiteral("Puzzle")},
    };
    return names;
}

struct PartInventory
{
    int unit;
    int part;
    const char *objects;  // the objects in order, "|" between objects, "+" between two exercises
    const char *lessons;  // the labels of the lesson pages; song, game and flash cards follow
};

inline const QHash<int, QString> Topics{{3, QStringLiteral("Colours")}, {4, QStringLiteral("Happy birthday")},
                                 {5, QStringLiteral("My body")}, {6, QStringLiteral("My pets")},
                                 {7, QStringLiteral("Fruit")},   {8, QStringLiteral("Animals")}};

inline const QList<PartInventory> Inventory{
    {3, 1, "CC | DnDv | Kv | Jig | FC", "Lesson 1|Lesson 2"},
    {3, 2, "CCv+AB | CC | AB | Kv | SnL | FC", "Lesson 3|Lesson 4|Lesson 4"},
    {3, 3, "CC | CCv | Kv | Quiz | FC", "Lesson 5|Lesson 6"},
    {4, 1, "DnDv+MC | CC | Kv | Mem | FC", "Lesson 1|Lesson 2"},
    {4, 2, "SA | CC+AB | Kv | Jig | FC", "Lesson 3|Lesson 4"},
    {4, 3, "CC | AB | Dispv | Kv | Quiz | FC", "Lesson 5|Lesson 5|Lesson 6"},
    {5, 1, "DnD+AB | Match | Kv | SnL | FC", "Lesson 1|Lesson 2"},
    {5, 2, "KI2v+Circ | Circ | AB | Kv | Mem | FC", "Lesson 3|Lesson 4|Lesson 4"},
    {5, 3, "CC | Dispv | Kv | Quiz | FC", "Lesson 5|Lesson 6"},
    {6, 1, "KIv | AB | KIv | Circv | Kv | Mem | FC", "Lesson 1|Lesson 1|Lesson 2|Lesson 2"},
    {6, 2, "Match | DnD | Kv | SnL | FC", "Lesson 3|Lesson 4"},
    {6, 3, "CC | KIv | Kv | Jig | FC", "Lesson 5|Lesson 6"},
    {7, 1, "KIv+DnD | SA | Kv | Quiz | FC", "Lesson 1|Lesson 2"},
    {7, 2, "Circ+AB | Circ | AB | Kv | Mem | FC", "Lesson 3|Lesson 4|Lesson 4"},
    {7, 3, "CC | KI2v | Kv | Jig | FC", "Lesson 5|Lesson 6"},
    {8, 1, "KIv+Circ | CC | Kv | SnL | FC", "Lesson 1|Lesson 2"},
    {8, 2, "Match | DnD | Kv | Quiz | FC", "Lesson 3|Lesson 4"},
    {8, 3, "CC | KIv | AB | Kv | Jig | FC", "Lesson 5|Lesson 6|Lesson 6"},
};

// The labels of a part's objects in order: its lessons, then the song, the game and the cards.
inline QStringList labelsOf(const PartInventory &row)
{
    return QString::fromLatin1(row.lessons).split(QLatin1Char('|'))
           + QStringList{QStringLiteral("Song"), QStringLiteral("Game"), QStringLiteral("Flashcards")};
}

// The exercises of each object of a part, as short names ("CCv" with the video notification).
inline QList<QStringList> objectsOf(const PartInventory &row)
{
    QList<QStringList> objects;
    for (const QString &object : QString::fromLatin1(row.objects).split(QLatin1Char('|')))
        objects.append(object.trimmed().split(QLatin1Char('+')));
    return objects;
}

} // namespace units_three_to_eight
