#pragma once

#include "exercises/ExerciseBase.h"

#include "platform/display/TextRenderer.h"
#include "platform/display/TextureAtlas.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QStringList>

namespace platform::display {
class FrameClip;
class TextField;
}

namespace exercises::ShowAnswer {

// Answers shown on request, with no score: each item's reveal button shows its picture and writes
// its answer text, a second tap hides them again, and show-all reveals every item at once.
class ShowAnswerPicturesExercise : public ExerciseBase
{
    Q_OBJECT
public:
    static inline const QString FilesPrefix = QStringLiteral("sap_");
    static inline const QString SharedFolder = QStringLiteral("ShowAnswer");
    static inline const QString AtlasName = QStringLiteral("ShowAnswer");
    static inline const QString ButtonPrefix = QStringLiteral("sa_CheckButton_");
    static inline const QString PicturePrefix = QStringLiteral("sap_picture_");
    // The reveal button's frames.
    static constexpr int RevealedFrame = 0;
    static constexpr int HiddenFrame = 1;

    explicit ShowAnswerPicturesExercise(const OptionalNotificationList &list = std::nullopt,
                                        const QString &text = QStringLiteral("Notification"));

    // Creates the items: one per point.
    void setAnswerMCsXY(const QList<QPointF> &points);
    void setAnswerMCsDimensions(const QList<QSizeF> &sizes);
    void setAnswers(const QStringList &answers);
    void setSolutionButtonMCsXY(const QList<QPointF> &points) { _buttonsXY = points; }
    void setSolutionButtonMCsPercent(const QList<double> &scales) { _buttonsPercent = scales; }
    void setPicturesXY(const QList<QPointF> &points);
    void setPicturesPercent(const QList<double> &scales) { _picturesPercent = scales; }
    void setTextsFormat(const QString &fontName, double fontSize, quint32 fontColor = 0x0000FF, bool bold = false);

    void showAll() override;
    void hideAll() override;

    bool helpOn = false;
    bool isSolved = true;

    // 0-based item; null where the item has none.
    platform::display::FrameClip *button(int item) const;
    platform::display::TextField *field(int item) const;
    platform::display::Image *picture(int item) const;
    bool revealed(int item) const { return _revealed.value(item); }
    int itemCount() const { return static_cast<int>(_fieldsXY.size()); }

protected:
    void addToStage() override;
    void presentExercise() override;
    void unloadOwnParts(Utilities::UnloadSteps &steps) override;

private:
    void buttonTapped(int item);
    // Shows or hides one item's picture, text and button look; the revealed flag stays.
    void showItem(int item, bool shown);
    void listenToButtons(bool listen);

    QList<QPointF> _fieldsXY;
    QList<QSizeF> _fieldsSize;
    QStringList _answers;
    QList<QPointF> _buttonsXY;
    QList<double> _buttonsPercent;
    QList<QPointF> _picturesXY;
    QList<double> _picturesPercent;
    platform::display::TextFormat _format;
    QList<bool> _revealed;

    platform::display::TextureAtlas _atlas;
    QList<QPointer<platform::display::TextField>> _fields;
    QList<QPointer<platform::display::FrameClip>> _buttons;
    QList<QPointer<platform::display::Image>> _pictures;
};

} // namespace exercises::ShowAnswer
