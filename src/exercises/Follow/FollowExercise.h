#pragma once

#include "exercises/ExerciseBase.h"

#include "platform/display/TextureAtlas.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QSizeF>

namespace platform::display {
class Image;
}

namespace exercises::Follow {

// Following a path: the child taps the points of a picture in a set order; every right tap after
// the first reveals the arrow that leads to the point, a tap on another point plays the wrong
// sound. Show-all shows every arrow. Nothing is scored; the page's reward plays when the path is
// done on a page that holds this one exercise.
class FollowExercise : public ExerciseBase
{
    Q_OBJECT
public:
    static inline const QString FilesPrefix = QStringLiteral("follow_");
    static inline const QString SharedFolder = QStringLiteral("Follow");
    static inline const QString SharedAtlasName = QStringLiteral("Follow");
    static inline const QString ArrowAtlasName = QStringLiteral("follow_atlas");
    static inline const QString PointTexture = QStringLiteral("follow_0");
    static inline const QString ArrowPrefix = QStringLiteral("fe_arrow_");

    explicit FollowExercise(const OptionalNotificationList &list = std::nullopt,
                            const QString &text = QStringLiteral("Notification"));
    ~FollowExercise() override;

    // Settings, in the order a page gives them; read when the exercise builds.
    void setFirstClicked(bool value) { _firstClicked = value; }
    void setClickMCsXY(const QList<QPointF> &places);
    void setClickMCsDimensions(const QList<QSizeF> &sizes);
    void setArrowMCsXY(const QList<QPointF> &places);
    void setArrowMCsPercent(const QList<double> &scales);
    void setCorrectOrder(const QList<int> &order);
    bool helpOn = false;

    void showAll() override;
    void hideAll() override;

    bool isSolved = false;

    // What the exercise built, for tests.
    QList<platform::display::Image *> points() const;
    QList<platform::display::Image *> arrows() const;
    int nextMC() const { return _nextMC; }
    int arrowCounter() const { return _arrowCounter; }

    void presentExercise() override;

protected:
    void addToStage() override;
    void unloadOwnParts(Utilities::UnloadSteps &steps) override;

private:
    struct ClickMC
    {
        QPointer<platform::display::Image> image;
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        int id = 0;
        bool solved = false;
    };
    struct ArrowMC
    {
        QPointer<platform::display::Image> image;
        double x = 0;
        double y = 0;
        double scale = 1;
        bool shown = false;
    };

    void addArrows();
    void addPoints();
    void pointClicked(platform::display::Event &event);
    void listenTo(ClickMC &point, bool listening);
    void reach(ClickMC &point);
    int takeNext();
    void checkCompletion();

    QList<ClickMC> _clickMCs;
    QList<ArrowMC> _arrowMCs;
    QList<int> _answers;
    int _nextMC = 0;
    QPointer<platform::display::Image> _currentMC;
    int _arrowCounter = 0;
    bool _firstClicked = false;
    platform::display::TextureAtlas _atlas;
    platform::display::TextureAtlas _arrowAtlas;
};

} // namespace exercises::Follow
