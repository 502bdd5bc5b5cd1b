/*
 * Declares an exercise that is set up in two stages: setters fill one SentenceParams per sentence,
 * then addToStage turns these into sentence and choice objects. From there the tap handlers, the
 * public overrides and the counting helpers work on the same sentence objects, with _showingAll
 * deciding whether taps count. setSentencesType has to come before the other per-sentence setters,
 * because they fill only entries that already exist.
 */
#pragma once

#include "exercises/ExerciseBase.h"

#include "platform/display/TextureAtlas.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QStringList>

namespace exercises::MultipleChoice {

class MultipleChoiceSentence;

// Picking one of several marks per question ("sentence"): the marks stay invisible until the
// child taps one; each sentence's check clip grades its pick, the navigation bar grades them all,
// and show-all shows every right mark over the child's picks.
class MultipleChoiceExercise : public ExerciseBase
{
    Q_OBJECT
public:
    static inline const QString FilesPrefix = QStringLiteral("mc_");
    static inline const QString SharedFolder = QStringLiteral("MultipleChoice");
    static inline const QString AtlasName = QStringLiteral("MultipleChoice");
    static inline const QString CheckClipPrefix = QStringLiteral("mc_CheckButton_");
    static inline const QString BothSizesLine =
        QStringLiteral("Multiple Choice Exercise,  set Percent or Dimensions not both.");

    explicit MultipleChoiceExercise(const OptionalNotificationList &list = std::nullopt,
                                    const QString &text = QStringLiteral("Notification"));

    // One entry per sentence; the inner lists one entry per choice.
    void setSentencesType(const QStringList &types);
    void setChoicesXY(const QList<QList<QPointF>> &points);
    // Turns percent mode on, and no setter turns it off; a choice without an entry gets scale 1.
    void setChoicesPercent(const QList<QList<double>> &scales);
    void setChoicesDimensions(const QList<QList<QSizeF>> &sizes);
    void setChoicesColors(const QList<QStringList> &colors);
    // Answers are 1-based choice numbers; a sentence without an entry gets 0, which matches no
    // choice.
    void setCorrectSentenceChoices(const QList<int> &answers);
    void setCheckButtonsXY(const QList<QPointF> &points);
    void setCheckButtonsScale(const QList<double> &scales);
    // When help is on, a non-zero choiceItemsFrame shows the marks from the start and 0 hides
    // them; correctWrongFrame is ignored.
    void setHelp(bool on, int choiceItemsFrame, int correctWrongFrame = 0);

    void checkAll() override;
    void uncheckAll() override;
    void showAll() override;
    void hideAll() override;

    bool isSolved = false;

    QList<MultipleChoiceSentence *> sentences() const;

protected:
    void addToStage() override;
    void presentExercise() override;
    void unloadOwnParts(Utilities::UnloadSteps &steps) override;

private:
    // setSentencesType fills this by position, so a new or moved field must be matched there.
    struct SentenceParams
    {
        QString type;
        QList<QPointF> choicesXY;
        QList<double> choicesPercent;
        QList<QSizeF> choicesDimensions;
        QStringList colors;
        int answer = 0;
        QPointF checkXY;
        double checkScale = 1;
    };

    platform::display::DisplayObject *makeGraphic(const SentenceParams &params, int choice) const;
    void buildSentence(int index);
    void choiceTapped(int sentence, int choice);
    void checkTapped(int sentence);
    void listenToChoices(MultipleChoiceSentence &sentence, bool listen);
    void listenToCheck(MultipleChoiceSentence &sentence, bool listen);
    void count();
    void recount(bool refreshScoreBox);

    QList<SentenceParams> _params;
    bool _percentMode = false;
    bool _helpOn = false;
    int _helpChoiceFrame = 0;
    bool _showingAll = false;
    platform::display::TextureAtlas _atlas;
    // An entry turns null once its sentence is destroyed, so a direct lookup needs a null check.
    QList<QPointer<MultipleChoiceSentence>> _sentences;
};

} // namespace exercises::MultipleChoice
