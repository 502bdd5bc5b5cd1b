#pragma once

#include "exercises/ExerciseBase.h"

#include "platform/display/TextureAtlas.h"

#include <QList>
#include <QPointer>

namespace exercises::Circle {

class CircleObject;

// One object of the picture as a page adds it: its texture number, its place and size, and
// whether it is one of the things to find.
struct CircleObjectParams
{
    int id = 0;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool answer = false;
};

// Finding things in a picture: hidden right objects show when tapped, with the correct sound; a
// tap on a wrong area plays the wrong sound. Show-all reveals every right object. Nothing is
// scored; the page's reward plays when the last right object is found.
class CircleExercise : public ExerciseBase
{
    Q_OBJECT
public:
    static inline const QString FilesPrefix = QStringLiteral("circle_");
    static inline const QString AtlasName = QStringLiteral("circle_atlas");

    explicit CircleExercise(const OptionalNotificationList &list = std::nullopt,
                            const QString &text = QStringLiteral("Notification"));
    ~CircleExercise() override;

    void addObject(const CircleObjectParams &object);

    void showAll() override;
    void hideAll() override;

    bool isSolved = false;

    QList<CircleObject *> circleObj() const;
    int circleObjLength() const { return static_cast<int>(_circleObj.size()); }

    void presentExercise() override;

protected:
    void addToStage() override;
    void unloadOwnParts(Utilities::UnloadSteps &steps) override;

private:
    void initObjects();
    void objClicked(CircleObject *object);
    void listenTo(CircleObject *object, bool listening);
    void checkCompletion();

    QList<CircleObjectParams> _params;
    QList<QPointer<CircleObject>> _circleObj;
    platform::display::TextureAtlas _exAtlas;
    bool _completed = false;
};

} // namespace exercises::Circle
