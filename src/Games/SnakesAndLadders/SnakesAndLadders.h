/*
 * Keeps the state of a turn-based board game and declares the steps that change it. Spinning,
 * moving, asking and answering are private and sit beside event handlers for the choice of
 * players, the spinner, the replay picture and the answers, so outside code can read a round but
 * cannot call its steps. Accessors that take a player count from 1, while the lists behind them
 * count from 0. Display parts are held by guarded pointers, so a part that has been deleted reads
 * as null.
 */
#pragma once

#include "platform/audio/SoundChannel.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "Games/GameSong.h"
#include "Games/SnakesAndLadders/Pawn.h"
#include "exercises/ExerciseBase.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QStringList>

namespace Games::SnakesAndLadders {

// The board race: two to four players take turns to spin, move their pawn forward along a path
// of 20 cells and answer a word question by tapping the one of two pictures the game names. A
// wrong answer undoes the move; a right answer on the last cell wins and asks for the reward.
// Its object folder holds the board's pictures, a picture and a sound per word key and the song;
// the shared folder "assets/dice/sounds" the six dice sounds.
class SnakesAndLadders : public exercises::ExerciseBase
{
    Q_OBJECT
public:
    // Built at program start, not at compile time, so the initialiser of a static in another
    // source file must not rely on it being ready.
    static inline const QString DiceFolder = QStringLiteral("assets/dice/sounds");
    // Cells count from 0, so a path of 20 cells ends at 19.
    static constexpr int LastCell = 19;
    static constexpr quint32 DeactivatedColor = 0x888888;
    static constexpr quint32 TurnGlowColor = 0x0000FF;
    static constexpr double TurnGlowBlur = 5;
    static constexpr double SpinMs = 3000;
    static constexpr double SlideMs = 300;
    static constexpr double PanelOutX = -400;

    // The texture is kept as a name and not as a loaded picture, so a list of players can exist
    // before any texture does.
    struct Player
    {
        QString texture;
        QPointF home;
        QPointF offset;
    };
    static const QList<QPointF> &positions();
    static const QList<Player> &players();
    static const QList<QPointF> &spinNumberPlaces();

    explicit SnakesAndLadders(const QStringList &cardImages);

    bool offers(Operation operation) const override;

    const QStringList &images() const { return _images; }
    const QStringList &tempImages() const { return _tempImages; }
    int numPlayers() const { return _numPlayers; }
    int currentPlayer() const { return _currentPlayer; }
    int placesToMove() const { return _placesToMove; }
    Pawn *pawnToMove() const { return _pawnToMove.data(); }
    // Player 1 is at index 0. value() gives an empty pointer outside the list, so player 0, which
    // is what the current player starts as, asks for index -1 and gets null instead of a crash.
    Pawn *pawn(int player) const { return _pawns.value(player - 1).data(); }
    Pawn *homeMarker(int player) const { return _homeMarkers.value(player - 1).data(); }
    platform::display::Sprite *spinner() const { return _spinner.data(); }
    // An entry turns null when its image is deleted while the list keeps its length, so test each
    // one before use.
    const QList<QPointer<platform::display::Image>> &spinNumbers() const { return _spinNumbers; }
    platform::display::Sprite *questionPanel() const { return _questionPanel.data(); }
    platform::display::Sprite *playersPanel() const { return _playersPanel.data(); }
    platform::display::Button *upperButton() const { return _upperButton.data(); }
    platform::display::Button *lowerButton() const { return _lowerButton.data(); }
    platform::display::Button *correctButton() const { return _correctButton.data(); }
    platform::display::Image *replayButton() const { return _replayButton.data(); }
    const QString &rightWord() const { return _rightWord; }
    const QString &wrongWord() const { return _wrongWord; }
    bool isOver() const { return _over; }
    bool spinnerListens() const { return _spinnerListens; }
    const GameSong &song() const { return _song; }

protected:
    void addToStage() override;
    void unloadOwnParts(Utilities::UnloadSteps &steps) override;

private:
    platform::display::Texture textureNamed(const QString &name) const;
    void buildSpinner();
    void buildPawns();
    void buildPlayersPanel();
    void onPlayersTriggered(platform::display::Event &event);
    void getNextPlayer();
    void onSpinnerTouch(platform::display::TouchEvent &event);
    void spin();
    void move(int spun);
    void showQuestion();
    void playRightWord();
    void onReplayTouch(platform::display::TouchEvent &event);
    void onAnswerTriggered(platform::display::Event &event);
    void slidePanel(double x);
    QPointF cellPoint(const Pawn &pawn, int cell) const;

    QStringList _images;
    QStringList _tempImages;
    int _numPlayers = 0;
    // 0 is no valid player number: it means that no turn has been given yet.
    int _currentPlayer = 0;
    int _placesToMove = 0;
    // The guarded pointers here and below do not keep their objects alive, so test them again
    // after any call that could delete display parts.
    QPointer<Pawn> _pawnToMove;
    QList<QPointer<Pawn>> _homeMarkers;
    QList<QPointer<Pawn>> _pawns;
    QPointer<platform::display::Image> _background;
    QPointer<platform::display::Sprite> _questionPanel;
    QPointer<platform::display::Button> _upperButton;
    QPointer<platform::display::Button> _lowerButton;
    QPointer<platform::display::Button> _correctButton;
    QPointer<platform::display::Image> _replayButton;
    QList<platform::display::Texture> _replayFrames;
    QPointer<platform::display::Sprite> _spinner;
    QList<QPointer<platform::display::Image>> _spinNumbers;
    QPointer<platform::display::Sprite> _playersPanel;
    QPointer<platform::audio::SoundChannel> _channel;
    QString _rightWord;
    QString _wrongWord;
    GameSong _song;
    // These flags start false, so a new game is neither listening nor over.
    bool _playersArmed = false;
    bool _answersArmed = false;
    bool _spinnerListens = false;
    bool _over = false;
};

} // namespace Games::SnakesAndLadders
