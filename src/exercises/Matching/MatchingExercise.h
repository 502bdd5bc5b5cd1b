#pragma once

#include "exercises/ExerciseBase.h"

#include "platform/display/TextureAtlas.h"

#include <QList>
#include <QPointF>
#include <QPointer>

namespace exercises::components {
class ClickBG;
class ExerciseCheckButton;
}

namespace exercises::Matching {

class MatchingEndObject;
class MatchingLine;
class MatchingStartObject;

// Joining pictures with lines: a tap on a start and then on an end draws a line between them.
// Each end has its own check button that turns its lines into right and wrong colours; the
// navigation bar checks every end at once, and show-all draws the right lines over the child's.
class MatchingExercise : public ExerciseBase
{
    Q_OBJECT
public:
    static inline const QString FilesPrefix = QStringLiteral("match_");
    static inline const QString SharedFolder = QStringLiteral("Matching");
    static inline const QString AtlasName = QStringLiteral("Matching");
    static inline const QString CheckButtonPrefix = QStringLiteral("match_CheckButton_");

    struct LineColors
    {
        quint32 normal = 0x0072BC;
        quint32 correct = 0x00FF00;
        quint32 wrong = 0xDC4C3C;
        quint32 showAnswer = 0x0072BC;
    };

    explicit MatchingExercise(const OptionalNotificationList &list = std::nullopt,
                              const QString &text = QStringLiteral("Notification"));

    void setStartsXY(const QList<QPointF> &points) { _startsXY = points; }
    void setStartsScale(const QList<double> &scales) { _startsScale = scales; }
    void setEndsXY(const QList<QPointF> &points);
    void setEndsScale(const QList<double> &scales) { _endsScale = scales; }
    void setEndsCheckButtonsXY(const QList<QPointF> &points) { _buttonsXY = points; }
    void setEndsCheckButtonsScale(const QList<double> &scales) { _buttonsScale = scales; }
    // One list of 1-based start numbers per end.
    void setAnswers(const QList<QList<int>> &answers) { _answers = answers; }
    void addClickBG(components::ClickBG *background, bool addToExercise = true, bool addListener = true);
    void setColorLines(quint32 normal = 0x0072BC, quint32 correct = 0x33A700, quint32 wrong = 0xDC4C3C,
                       quint32 showAnswer = 0x0072BC);

    void checkAll() override;
    void uncheckAll() override;
    void showAll() override;
    void hideAll() override;

    // Takes the line between the 0-based start and end away; unless `removeAll`, both selections end.
    void removeLine(int start, int end, bool removeAll = false);

    bool isSolved = false;

    // What the tests and the page look at.
    QList<MatchingStartObject *> starts() const;
    QList<MatchingEndObject *> ends() const;
    QList<MatchingLine *> userLines() const;
    QList<MatchingLine *> checkLines() const;
    QList<MatchingLine *> solutionLines() const;
    QList<components::ExerciseCheckButton *> coverButtons() const;
    int selectedStart() const { return _selectedStart; }
    int selectedEnd() const { return _selectedEnd; }
    components::ClickBG *clickBG() const;

protected:
    void addToStage() override;
    void presentExercise() override;
    void unloadOwnParts(Utilities::UnloadSteps &steps) override;

private:
    void startTapped(int index);
    void endTapped(int index);
    void clickBGTapped();
    void checkButtonTapped(int index);
    void drawLine(int start, int end);
    void grade(MatchingEndObject &end);
    void showLinesOf(int end, bool checkedLook);
    void clearSelections();
    void selectStart(int index);
    void selectEnd(int index);
    void listenToStarts(bool listen);
    void listenToEnd(MatchingEndObject &end, bool listen);
    void recount(bool refreshScoreBox);
    QPointF startPoint(int start) const;
    QPointF endPoint(int end) const;

    QList<QPointF> _startsXY;
    QList<double> _startsScale;
    QList<QPointF> _endsXY;
    QList<double> _endsScale;
    QList<QPointF> _buttonsXY;
    QList<double> _buttonsScale;
    QList<QList<int>> _answers;
    LineColors _colors;

    platform::display::TextureAtlas _atlas;
    QList<QPointer<MatchingStartObject>> _starts;
    QList<QPointer<MatchingEndObject>> _ends;
    QList<QPointer<MatchingLine>> _userLines;
    QList<QPointer<MatchingLine>> _checkLines;
    QList<QPointer<MatchingLine>> _solutionLines;
    QList<QPointer<components::ExerciseCheckButton>> _coverButtons;
    QPointer<platform::display::Sprite> _linesLayer;
    QPointer<components::ClickBG> _clickBG;
    bool _clickBGAdded = false;
    bool _clickBGListened = false;
    bool _showingAll = false;
    int _selectedStart = -1;
    int _selectedEnd = -1;
};

} // namespace exercises::Matching
