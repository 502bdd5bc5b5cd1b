#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace components::WordSearch {

// One lesson on a group's selector picture: the unit key of its words and its hit area.
struct LessonLink
{
    QString name;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// One button of the by-lesson tab and the lessons it opens. Its id is its place in the list.
struct LessonGroup
{
    int id = 0;
    double x = 0;
    double y = 0;
    double scale = 1;
    QList<LessonLink> links;

    // "button_", the id, "_", the first lesson's key, "_", the last lesson's key.
    QString buttonName() const;
};

// The lesson groups of the word search's by-lesson tab, built into the program, and the lesson
// text each unit key gives.
class ByLessonParams
{
public:
    ByLessonParams() = delete;

    // The built-in JSON text.
    static QByteArray embeddedJSON();
    // The groups of a by-lesson text, in order; what is not in that shape gives none.
    static QList<LessonGroup> groupsFromJSON(const QByteArray &json);
    // The built-in groups.
    static QList<LessonGroup> groups();

    // "unitN" gives "Unit U - Lesson L", three lessons to a course unit; "hello" keys give
    // "Hello!"; any other key gives an empty text.
    static QString lessonText(const QString &unitKey);
};

} // namespace components::WordSearch
