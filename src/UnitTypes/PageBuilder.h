#pragma once

#include "UnitTypes/PageCase.h"

#include "components/NotificationEntry.h"

#include <QString>

#include <functional>

namespace UnitTypes {

class UnitTypeBase;

// The one loop that every page class runs between the base part of its constructor and its family
// initialisation: it writes the entry line, chooses the case of the navigation position, creates
// and adds its exercises with their settings, and sets the top bar's texts.
class PageBuilder
{
public:
    PageBuilder() = delete;

    static inline const QString LoadErrorSuffix = QStringLiteral(" Exercise Load Error !!!");
    static inline const QString EntryVerb = QStringLiteral(", loading exercise : ");

    // Builds onto `page` the case of `pages` for the navigation position under `rules`;
    // `beforeExercises` runs once a case is chosen, before its first exercise is created.
    static void build(UnitTypeBase &page, const PageRules &rules, const UnitPages &pages,
                      const std::function<void()> &beforeExercises = {});

    // The case for a part and object, or none; `errorLine` gets the console line for none (empty
    // when the family writes none).
    static const PageCase *find(const PageRules &rules, const UnitPages &pages, int part, int obj,
                                QString *errorLine = nullptr);

    // Creates one exercise or game, applies its settings in its type's order and adds it to the
    // page.
    static void addExercise(UnitTypeBase &page, const ExerciseCase &exercise);

    // The notification list and text of a constructor.
    static const components::NotificationList &videoNotification();
    static const QString &videoNotificationText();
    static const components::NotificationList &videoButtonNotification();
    // The audio player's icon alone; given with an empty text.
    static const components::NotificationList &audioPlayerNotification();
};

} // namespace UnitTypes
