#pragma once

#include "exercises/components/ScoreBox/ScoreBoxType.h"

#include "Utilities/Unloadable.h"
#include "platform/display/Sprite.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

namespace platform::assets {
class AssetQueue;
}
namespace platform::display {
class TextField;
}
namespace Utilities {
class Scale9Image;
}

namespace exercises {
class ExerciseBase;
}

namespace exercises::components {

// Shows "score / total" over the checkable exercises of a page in a coloured frame. The exercises
// learn their box once its frame has loaded; they refresh it after each check, and each one that
// it counts unloads it with itself.
class ScoreBox : public platform::display::Sprite, public Utilities::Unloadable
{
    Q_OBJECT
public:
    using ExerciseList = QList<QPointer<ExerciseBase>>;

    // The centre of the frame texture that stretches; outside it corners keep their size.
    static inline const QRectF FrameCentre = QRectF(16, 6, 88, 38);

    explicit ScoreBox(ExerciseList exercises, double x = 860, double y = 5, double width = 164, double height = 55,
                      const QString &type = ScoreBoxType::AQUA,
                      const QString &fontName = QStringLiteral("VAG Rounded Std Bold"), double fontSize = 19,
                      quint32 color = 0xFFFFFF, bool bold = false);
    ~ScoreBox() override;

    void addExercises(const ExerciseList &list);
    // Counts a checkable exercise (a write exercise only when not free) and refreshes the text.
    void addExercise(ExerciseBase *exercise);
    // The sums over the counted exercises that are checkable now.
    void updateScore();
    void setScore(int correct, int total);

    void unload() override;

    bool isReady() const { return _ready; }
    const QString &boxType() const { return _type; }
    QString text() const;
    int total() const { return _total; }
    int score() const { return _score; }
    const ExerciseList &exercises() const { return _exercises; }
    Utilities::Scale9Image *frame() const;
    platform::display::TextField *textField() const;

private:
    void onAddedToStage(platform::display::Event &event);
    void build();

    QPointer<platform::display::TextField> _textField;
    QPointer<Utilities::Scale9Image> _image;
    QString _type;
    int _total = 0;
    int _score = 0;
    std::unique_ptr<platform::assets::AssetQueue> _assets;
    ExerciseList _exercises;
    ExerciseList _given;
    double _width;
    double _height;
    bool _ready = false;
    bool _unloaded = false;
};

} // namespace exercises::components
