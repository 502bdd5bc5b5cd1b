#pragma once

#include "exercises/ExerciseBase.h"
#include "exercises/Write/WriteParams.h"

#include "platform/display/TextureAtlas.h"

#include <QList>
#include <QPointer>

namespace exercises::Write {

class WriteSentence;

// The typed-answer exercise: sentences of input fields over a page picture, each graded by its
// own check button or by the navigation bar's. An exercise whose sentences are all free takes no
// part in checking, scoring or showing answers.
class WriteExercise : public ExerciseBase
{
    Q_OBJECT
public:
    static inline const QString FilesPrefix = QStringLiteral("write_");
    static inline const QString SharedFolder = QStringLiteral("Write");
    static inline const QString AtlasName = QStringLiteral("Write");
    static inline const QString CheckButtonPrefix = QStringLiteral("checkButton_");
    static constexpr quint32 CorrectColor = 0x33CC33;
    static constexpr quint32 WrongColor = 0xFF0000;

    explicit WriteExercise(const OptionalNotificationList &list = std::nullopt,
                           const QString &text = QStringLiteral("Notification"));

    void setBackground(const PlaceParams &params) { _backgroundParams = params; }
    void setRubrik(const PlaceParams &params) { _rubrikParams = params; }
    void addSentence(const WriteSentenceParams &sentence) { sentencesParams.append(sentence); }

    bool isFree() const override { return _isFree; }

    void presentExercise() override;
    // Recounts from the sentences and tells the navigation bar's check button; with
    // `refreshScoreBox`, the score box too.
    void checkCompletion(bool refreshScoreBox = false);

    void showAll() override;
    void hideAll() override;
    void checkAll() override;
    void uncheckAll() override;

    QList<WriteSentence *> sentences() const;
    QList<WriteSentenceParams> sentencesParams;

protected:
    void addToStage() override;
    void unloadOwnParts(Utilities::UnloadSteps &steps) override;

private:
    void addPlacedPicture(const QString &textureName, const PlaceParams &params);
    void checkButtonTapped(WriteSentence &sentence, platform::display::Event &event);
    void grade(WriteSentence &sentence);
    void recount();

    PlaceParams _backgroundParams;
    PlaceParams _rubrikParams;
    platform::display::TextureAtlas _atlas;
    QList<QPointer<WriteSentence>> _sentences;
    int _numFree = 0;
    bool _isFree = false;
};

} // namespace exercises::Write
