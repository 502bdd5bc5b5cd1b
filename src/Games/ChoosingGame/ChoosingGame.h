#pragma once

#include "platform/audio/SoundChannel.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "Games/ChoosingGame/ChoosingGameParams.h"
#include "Games/ChoosingGame/Question.h"
#include "Games/ChoosingGame/Team.h"
#include "Games/GameSong.h"
#include "exercises/ExerciseBase.h"

#include <QList>
#include <QPointer>

#include <optional>

namespace Games::ChoosingGame {

// The team quiz: the game says a word, the team whose turn it is taps one of the answer pictures,
// a right one scores, and after the feedback sound the next team gets the next question. When
// every question has been asked the result text names the winner or the tie. Everything it shows
// comes from the object folder's "cg_params.json" and its atlas "cg_atlas".
class ChoosingGame : public exercises::ExerciseBase
{
    Q_OBJECT
public:
    static inline const QString FilesPrefix = QStringLiteral("cg_");
    static constexpr quint32 RightColor = 0x00FF00;
    static constexpr quint32 WrongColor = 0xFF0000;
    static constexpr double AnswerGlowBlur = 15;
    static inline const QString BlankButton = QStringLiteral("button_clr");

    explicit ChoosingGame(const OptionalNotificationList &list = std::nullopt,
                          const QString &text = QStringLiteral("Notification"));

    bool offers(Operation operation) const override;

    const QList<QPointer<Team>> &teams() const { return _teams; }
    Team *currentTeam() const { return _currTeam.data(); }
    const QList<Question> &questions() const { return _questions; }
    const std::optional<Question> &currentQuestion() const { return _currentQuestion; }
    const QList<QPointer<platform::display::Image>> &buttons() const { return _buttons; }
    platform::display::Image *replayButton() const { return _abutton.data(); }
    platform::display::TextField *questionTextField() const { return _questionTextField.data(); }
    bool hasEnded() const { return _ended; }
    const GameSong &song() const { return _song; }

protected:
    void addToStage() override;
    void unloadOwnParts(Utilities::UnloadSteps &steps) override;

private:
    platform::display::Image *addPlaced(const QString &textureName, const Placement &placement);
    platform::display::TextField *makeText(const TextBlock &block);
    void startGame();
    void giveTurnTo(Team *team);
    Team *nextTeam() const;
    void presentNextQuestion();
    void playWord(const QString &key);
    void setAnswersListening(bool listening);
    void onAnswerTouch(platform::display::TouchEvent &event);
    void answer(platform::display::Image *button);
    void onReplayTouch(platform::display::TouchEvent &event);
    void endGame();
    void placeReplay(double x, double y, double scale);
    platform::display::Texture answerTexture(const QString &key) const;

    std::optional<ChoosingGameParams> _params;
    QList<QPointer<Team>> _teams;
    QPointer<Team> _currTeam;
    QList<Question> _questions;
    std::optional<Question> _currentQuestion;
    QList<QPointer<platform::display::Image>> _buttons;
    QPointer<platform::display::Image> _abutton;
    QPointer<platform::display::TextField> _questionTextField;
    QPointer<platform::display::Image> _background;
    QPointer<platform::display::Image> _rubrikImage;
    platform::audio::Sound _correct;
    platform::audio::Sound _wrong;
    platform::audio::Sound _bravo;
    QPointer<platform::audio::SoundChannel> _feedbackChannel;
    QPointer<platform::audio::SoundChannel> _wordChannel;
    GameSong _song;
    bool _answersListening = false;
    bool _replayListening = false;
    bool _ended = false;
};

} // namespace Games::ChoosingGame
