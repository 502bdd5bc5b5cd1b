/*
 * Runs a board race for two to four players in which a spin moves a pawn and a word question
 * decides whether it stays. The turn passes from spin to move, then through the dice sound to
 * showQuestion, and onAnswerTriggered hands over to the next player or ends the game. Flags such
 * as _spinnerListens, _answersArmed and _over let input through just at its own stage. Tween and
 * sound callbacks drive the steps, so several of them check isUnloaded first.
 */
#include "Games/SnakesAndLadders/SnakesAndLadders.h"

#include "Games/GameSupport.h"
#include "Utilities/Dispose.h"
#include "Utilities/Tools.h"

#include "platform/anim/FrameClock.h"
#include "platform/assets/AssetQueue.h"
#include "platform/audio/SoundChannel.h"
#include "platform/console/Console.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"

#include <cmath>

namespace Games::SnakesAndLadders {

using platform::anim::FrameClock;
using platform::console::Console;
using platform::display::Button;
using platform::display::Image;
using platform::display::Sprite;
using Tools = Utilities::Tools;

namespace {
constexpr double Degrees = M_PI / 180;
// The order carries meaning: the index plus 2 is the number of players, and PlayerCountPlaces is
// read with the same index.
const QString PlayerCounts[] = {QStringLiteral("two"), QStringLiteral("three"), QStringLiteral("four")};
const QPointF PlayerCountPlaces[] = {{58, 81}, {212, 81}, {361, 81}};

// An angle brought into (-pi, pi], so that every spin turns forward by whole turns from where it stands.
double normalised(double radians)
{
    // std::fmod keeps the sign of its input, so the remainder lies between minus and plus one
    // whole turn and a single correction is enough: 1320 degrees leaves 240, which becomes -120.
    double angle = std::fmod(radians, 2 * M_PI);
    if (angle > M_PI)
        angle -= 2 * M_PI;
    else if (angle <= -M_PI)
        angle += 2 * M_PI;
    return angle;
}
} // namespace

const QList<QPointF> &SnakesAndLadders::positions()
{
    // Twenty points indexed by cell number from 0. LastCell must stay a valid index here, since
    // cellPoint limits its lookups to it.
    static const QList<QPointF> table{{386, 253}, {354, 305}, {326, 363}, {335, 423}, {379, 465},
                                      {440, 475}, {501, 457}, {546, 412}, {567, 356}, {571, 294},
                                      {567, 233}, {577, 167}, {603, 111}, {646, 66},  {702, 38},
                                      {763, 25},  {825, 34},  {882, 61},  {915, 113}, {916, 176}};
    return table;
}

const QList<SnakesAndLadders::Player> &SnakesAndLadders::players()
{
    // Player numbers follow this order, starting at 1. The four offsets differ in sign, which
    // keeps pawns apart when they share a cell: on cell 0 the red pawn stands at (383, 250) and
    // the purple one at (389, 256).
    static const QList<Player> table{
        {QStringLiteral("pawn_red"), {451, 98}, {-3, -3}},
        {QStringLiteral("pawn_blue"), {499, 98}, {-3, 3}},
        {QStringLiteral("pawn_green"), {425, 157}, {3, -3}},
        {QStringLiteral("pawn_purple"), {473, 157}, {3, 3}},
    };
    return table;
}

const QList<QPointF> &SnakesAndLadders::spinNumberPlaces()
{
    // Runs clockwise from the top, 60 degrees apart in turn. The angle computed in spin relies on
    // this order, so swapping entries would make the wheel stop at the wrong number.
    static const QList<QPointF> table{{76, 12}, {113, 36}, {116, 85}, {74, 109}, {29, 85}, {30, 39}};
    return table;
}

SnakesAndLadders::SnakesAndLadders(const QStringList &cardImages) : ExerciseBase(staticMetaObject), _images(cardImages)
{
    Tools::shuffleArray(_images);
    // Words are taken from the end of this working copy, while _images keeps the full shuffled
    // list for refilling it.
    _tempImages = _images;
    assets().enqueueFolder(Tools::appFilePath(objectFolder()));
    loadFolder(DiceFolder);
}

bool SnakesAndLadders::offers(Operation) const
{
    return false;
}

platform::display::Texture SnakesAndLadders::textureNamed(const QString &name) const
{
    // A missing texture is reported but does not stop the game from being built; the caller gets
    // whatever the asset store returns for that name.
    if (!assets().hasTexture(name))
        Console::line(this->name() + QStringLiteral(", texture not found : ") + name);
    return assets().texture(name);
}

void SnakesAndLadders::addToStage()
{
    GameSupport::disableWordlistButton();
    if (!_song.start(assets()))
        Console::line(name() + QStringLiteral(", sound not found : song"));
    auto *background = new Image(textureNamed(QStringLiteral("background")));
    background->setXY((PageWidth - background->width()) / 2, (PageHeight - background->height()) / 2);
    addChild(background);
    _background = background;

    auto *panel = new Sprite();
    panel->setName(QStringLiteral("questionPanel"));
    // The panel waits at PanelOutX until showQuestion slides it to 0.
    panel->setXY(PanelOutX, 0);
    _upperButton = new Button(textureNamed(QStringLiteral("button")));
    _upperButton->setXY(55, 20);
    _lowerButton = new Button(textureNamed(QStringLiteral("button")));
    _lowerButton->setXY(55, 190);
    for (Button *button : {_upperButton.data(), _lowerButton.data()}) {
        button->setUseHandCursor(true);
        button->addEventListener(platform::display::EventType::Triggered, this, &SnakesAndLadders::onAnswerTriggered);
        panel->addChild(button);
    }
    addChild(panel);
    _questionPanel = panel;

    buildSpinner();
    _replayFrames = assets().textures(QStringLiteral("ab_button_"));
    if (_replayFrames.isEmpty())
        Console::line(name() + QStringLiteral(", texture not found : ab_button_"));
    // value(0) gives an empty texture when no frames were found, where at(0) would fail on the
    // empty list.
    _replayButton = new Image(_replayFrames.value(0));
    _replayButton->setName(QStringLiteral("replay"));
    _replayButton->setVisible(false);  // shown with the first question
    panel->addChild(_replayButton);
    buildPawns();
    buildPlayersPanel();
    _song.addButton(assets(), this, 950, 10, name());
    presentExercise();
}

void SnakesAndLadders::buildSpinner()
{
    auto *spinner = new Sprite();
    spinner->setName(QStringLiteral("spinner"));
    spinner->addChild(new Image(textureNamed(QStringLiteral("spinBG"))));
    for (int number = 1; number <= 6; ++number) {
        auto *image = new Image(textureNamed(QStringLiteral("spin_") + QString::number(number)));
        image->setName(QStringLiteral("spin_") + QString::number(number));
        image->setXY(spinNumberPlaces().at(number - 1).x(), spinNumberPlaces().at(number - 1).y());
        image->setColor(QColor::fromRgb(DeactivatedColor));
        image->setTouchable(false);
        spinner->addChild(image);
        // Appended in number order, so index 0 is the picture of 1; spin looks the drawn number up
        // by that index.
        _spinNumbers.append(image);
    }
    // The pivot is taken once the pictures are in, because the centre depends on their bounds. The
    // position set next is therefore the wheel's centre, and the wheel turns about it.
    spinner->alignPivotToCenter();
    spinner->setXY(215, 450);
    spinner->setUseHandCursor(true);
    spinner->setTouchGroup(true);
    spinner->addEventListener(platform::display::EventType::Touch, this, &SnakesAndLadders::onSpinnerTouch);
    addChild(spinner);
    _spinner = spinner;
    // Touches still have no effect at this point: _pawnToMove is set when the number of players
    // has been chosen.
    _spinnerListens = true;
}

void SnakesAndLadders::buildPawns()
{
    // The markers get a loop of their own so that they all lie below all the pawns. In a joint
    // loop a later marker could cover an earlier pawn.
    for (const Player &player : players()) {
        auto *marker = new Pawn(textureNamed(player.texture), player.home.x(), player.home.y(), 0, 0);
        marker->setAlpha(0.5);
        addChild(marker);
        _homeMarkers.append(marker);
    }
    for (const Player &player : players()) {
        auto *pawn = new Pawn(textureNamed(player.texture), player.home.x(), player.home.y(), player.offset.x(),
                              player.offset.y());
        addChild(pawn);
        _pawns.append(pawn);
    }
}

void SnakesAndLadders::buildPlayersPanel()
{
    auto *panel = new Sprite();
    panel->setName(QStringLiteral("playersPanel"));
    auto *frame = new Image(textureNamed(QStringLiteral("frame")));
    panel->addChild(frame);
    for (int index = 0; index < 3; ++index) {
        auto *button = new Button(textureNamed(PlayerCounts[index]));
        // The name is what onPlayersTriggered compares to find the chosen count.
        button->setName(PlayerCounts[index]);
        button->setXY(PlayerCountPlaces[index].x(), PlayerCountPlaces[index].y());
        button->setUseHandCursor(true);
        button->addEventListener(platform::display::EventType::Triggered, this, &SnakesAndLadders::onPlayersTriggered);
        panel->addChild(button);
    }
    const double x = (PageWidth - frame->width()) / 2;
    const double y = (PageHeight - frame->height()) / 2;
    // Starts above the page and slides down to the centred position.
    panel->setXY(x, -400);
    addChild(panel);
    _playersPanel = panel;
    FrameClock::instance().tween(panel, SlideMs, {{"y", y}});
    _playersArmed = true;
}

void SnakesAndLadders::onPlayersTriggered(platform::display::Event &event)
{
    // The first trigger counts; a second during the panel's exit would start the turns twice.
    if (!_playersArmed || isUnloaded() || !event.target())
        return;
    const QString count = event.target()->name();
    int players = 0;
    for (int index = 0; index < 3; ++index) {
        if (count == PlayerCounts[index])
            players = index + 2;
    }
    // An unknown name leaves the panel armed, so a proper choice can still follow.
    if (players == 0)
        return;
    _playersArmed = false;
    _numPlayers = players;
    // The panel may still be sliding in; its entrance would compete with the exit for y.
    FrameClock::instance().killTweensOf(_playersPanel);
    FrameClock::instance().tween(_playersPanel, SlideMs, {{"y", 800.0}});
    // With two players chosen, the markers and pawns of players 3 and 4 are hidden. They stay in
    // the lists, so player numbers keep their meaning.
    for (int player = players + 1; player <= 4; ++player) {
        if (Pawn *marker = homeMarker(player))
            marker->setVisible(false);
        if (Pawn *moving = pawn(player))
            moving->setVisible(false);
    }
    getNextPlayer();
}

void SnakesAndLadders::getNextPlayer()
{
    // Cycles through 1 to _numPlayers: with three players, 1 goes to 2, 2 to 3 and 3 back to 1.
    // _numPlayers must not be 0, which onPlayersTriggered ensures before the first call.
    _currentPlayer = _currentPlayer % _numPlayers + 1;
    // Clears the glow everywhere first, so that just the current player's pawn and marker are lit.
    for (const QList<QPointer<Pawn>> *list : {&_homeMarkers, &_pawns}) {
        for (const QPointer<Pawn> &each : *list)
            GameSupport::removeGlow(each);
    }
    GameSupport::glow(pawn(_currentPlayer), TurnGlowColor, TurnGlowBlur);
    GameSupport::glow(homeMarker(_currentPlayer), TurnGlowColor, TurnGlowBlur);
    _pawnToMove = pawn(_currentPlayer);
}

void SnakesAndLadders::onSpinnerTouch(platform::display::TouchEvent &event)
{
    if (!_spinnerListens || !_pawnToMove || _over || isUnloaded() || !GameSupport::processTouch(event, _spinner))
        return;
    spin();
}

void SnakesAndLadders::spin()
{
    // Stays off through the move and the question, so one turn has one spin. onAnswerTriggered
    // turns it on again unless the game is won.
    _spinnerListens = false;
    for (const QPointer<Image> &number : std::as_const(_spinNumbers)) {
        if (number)
            number->setColor(QColor::fromRgb(DeactivatedColor));
    }
    // A zero-based index, one less than the number shown: 2 lights the picture of 3 and later
    // moves the pawn three cells.
    const int drawn = static_cast<int>(Tools::randomNumberBetween(0, 5));
    _spinner->setRotation(normalised(_spinner->rotation()));
    platform::anim::TweenOptions options;
    options.onComplete = [this, drawn] {
        if (Image *number = _spinNumbers.value(drawn))
            number->setColor(Qt::white);
        move(drawn);
    };
    // Four whole turns less 60 degrees for each step of the index. A drawn 2 ends at 1320 degrees,
    // which is 120 short of whole turns. The start was brought to 180 degrees or less, so even the
    // smallest target, 1140, gives a forward spin of at least 960.
    FrameClock::instance().tween(_spinner, SpinMs, {{"rotation", (1440.0 - 60.0 * drawn) * Degrees}}, options);
}

QPointF SnakesAndLadders::cellPoint(const Pawn &pawn, int cell) const
{
    // A negative cell means home, where the pawn stands exactly on its marker without the cell
    // offset.
    if (cell < 0)
        return {pawn.baseX(), pawn.baseY()};
    const QPointF point = positions().at(std::min(cell, LastCell));
    return {point.x() + pawn.xOffset(), point.y() + pawn.yOffset()};
}

void SnakesAndLadders::move(int spun)
{
    Pawn *pawn = _pawnToMove;
    if (!pawn)
        return;
    _placesToMove = spun + 1;
    // Kept so that a wrong answer can send the pawn back to where this turn began.
    pawn->previousCell = pawn->currentCell;
    // A pawn at home counts as cell -1, so a spin of 1 brings it to cell 0. Going past the end
    // stops at LastCell; no exact number is needed to finish.
    pawn->currentCell = std::min(pawn->currentCell + _placesToMove, LastCell);
    const QPointF target = cellPoint(*pawn, pawn->currentCell);
    platform::anim::TweenOptions options;
    options.onComplete = [this] {
        if (isUnloaded())
            return;
        const QString dice = QStringLiteral("dice_") + QString::number(_placesToMove);
        GameSupport::stop(_channel);
        // The question waits for the dice sound, and the first function keeps it from opening once
        // the game is unloaded.
        _channel = GameSupport::playThen(assets().sound(dice), this, [this] { return !isUnloaded(); },
                                         [this] { showQuestion(); });
    };
    FrameClock::instance().tween(pawn, SlideMs, {{"x", target.x()}, {"y", target.y()}}, options);
}

void SnakesAndLadders::showQuestion()
{
    if (_tempImages.isEmpty())
        _tempImages = _images;
    if (_tempImages.isEmpty())
        return;
    // Index of the last word left, which becomes the right answer. From the list A, B, C the
    // questions ask C, B, A and then C again, because the refill keeps the shuffled order.
    const qsizetype k = _tempImages.size() - 1;
    _rightWord = _tempImages.at(k);
    _wrongWord = _rightWord;
    if (k == 0) {
        // The cycle's last word: any other word of the list, also one asked before.
        const bool another = std::any_of(_images.cbegin(), _images.cend(), [this](const QString &word) {
            return word != _rightWord;
        });
        if (!another)
            Console::line(name() + QStringLiteral(", needs two different words"));
        // Tested together with another because the loop would never end if the list held no
        // different word.
        while (another && _wrongWord == _rightWord)
            _wrongWord = _images.at(static_cast<qsizetype>(Tools::randomNumberBetween(0, _images.size() - 1)));
    } else {
        // The range stops at k - 1, which leaves the right word out. With two words left, k is 1
        // and index 0 is the sole choice. The words differ as long as the list has no duplicates.
        _wrongWord = _tempImages.at(static_cast<qsizetype>(Tools::randomNumberBetween(0, static_cast<double>(k) - 1)));
    }
    const bool upperIsRight = Tools::randomBoolean();
    // onAnswerTriggered compares against this pointer, so it must be set before the answers are
    // armed.
    _correctButton = upperIsRight ? _upperButton : _lowerButton;
    Button *wrongButton = upperIsRight ? _lowerButton : _upperButton;
    _correctButton->setUpState(textureNamed(_rightWord));
    _correctButton->setDownState({});
    _correctButton->setName(_rightWord);
    wrongButton->setUpState(textureNamed(_wrongWord));
    wrongButton->setDownState({});
    wrongButton->setName(_wrongWord);

    _replayButton->setName(_rightWord);
    _replayButton->setXY(40, 410);
    _replayButton->setScale(0.8);
    _replayButton->setTexture(_replayFrames.value(0));
    _replayButton->addEventListener(platform::display::EventType::Touch, this, &SnakesAndLadders::onReplayTouch);
    _replayButton->setUseHandCursor(true);
    _replayButton->setVisible(true);
    _questionPanel->addChild(_replayButton);  // on top of the panel

    playRightWord();
    slidePanel(0);
    // Removed after the wrong word is chosen, since that choice relies on k still matching the
    // list. An emptied list is refilled at once for the next turn.
    _tempImages.removeLast();
    if (_tempImages.isEmpty())
        _tempImages = _images;
    // Set last, when both buttons already carry the new words.
    _answersArmed = true;
}

void SnakesAndLadders::playRightWord()
{
    GameSupport::stopBarAudio();
    // Cuts off the sound still playing, so repeated taps on the replay button do not overlap. The
    // new sound's end brings back the resting frame.
    GameSupport::stop(_channel);
    if (!assets().hasSound(_rightWord))
        Console::line(name() + QStringLiteral(", sound not found : ") + _rightWord);
    _channel = GameSupport::playThen(assets().sound(_rightWord), this, [this] { return !isUnloaded(); }, [this] {
        if (_replayButton)
            _replayButton->setTexture(_replayFrames.value(0));
    });
}

void SnakesAndLadders::onReplayTouch(platform::display::TouchEvent &event)
{
    if (isUnloaded() || !GameSupport::processTouch(event, _replayButton))
        return;
    _replayButton->setTexture(_replayFrames.value(0));
    playRightWord();
    // Shows the second frame while the word plays, or stays with the first where there is no
    // second.
    _replayButton->setTexture(_replayFrames.value(1, _replayFrames.value(0)));
}

void SnakesAndLadders::slidePanel(double x)
{
    // Opening and closing both drive x, so the earlier slide has to end before the new one starts.
    FrameClock::instance().killTweensOf(_questionPanel);
    FrameClock::instance().tween(_questionPanel, SlideMs, {{"x", x}});
}

void SnakesAndLadders::onAnswerTriggered(platform::display::Event &event)
{
    // The first trigger answers; a second during the slide would answer for the next player.
    if (!_answersArmed || isUnloaded() || !_pawnToMove)
        return;
    _answersArmed = false;
    Pawn *pawn = _pawnToMove;
    if (event.target() == _correctButton.data()) {
        Tools::playCorrectSound();
        // Reaching the last cell is not enough: the win comes with a right answer there, while a
        // wrong one sends the pawn back like any other.
        if (pawn->currentCell == LastCell) {
            // The spinner stays off, and clearing _pawnToMove also makes later answers return
            // early. The question panel remains on the page.
            _over = true;
            _pawnToMove = nullptr;
            Tools::playBravo();
            return;
        }
        _spinnerListens = true;
        slidePanel(PanelOutX);
        getNextPlayer();
        return;
    }
    Tools::playWrongSound();
    // The cell is restored at once and the picture follows with the tween. A pawn whose turn began
    // at home gets -1 again, which cellPoint turns into its home point.
    pawn->currentCell = pawn->previousCell;
    const QPointF target = cellPoint(*pawn, pawn->currentCell);
    platform::anim::TweenOptions options;
    options.onComplete = [this] {
        if (isUnloaded())
            return;
        // Waits for the pawn's return, so the next spin cannot start while it is still sliding
        // back.
        _spinnerListens = true;
        slidePanel(PanelOutX);
    };
    FrameClock::instance().tween(pawn, SlideMs, {{"x", target.x()}, {"y", target.y()}}, options);
    // Runs while the tween is still going: the glow passes on immediately, and the returning pawn
    // needs no further use of _pawnToMove.
    getNextPlayer();
}

void SnakesAndLadders::unloadOwnParts(Utilities::UnloadSteps &steps)
{
    // The sounds go first, before the pictures that their callbacks touch.
    steps.run([this] { _song.unload(); });
    steps.run([this] { GameSupport::stop(_channel); });
    steps.run([this] { Utilities::Dispose::image(_background); });
    steps.run([this] {
        for (const QList<QPointer<Pawn>> *list : {&_homeMarkers, &_pawns}) {
            for (const QPointer<Pawn> &each : *list) {
                // A QPointer becomes null when its object is destroyed elsewhere, so entries are
                // tested before use.
                if (each)
                    each->unload();
            }
        }
        _homeMarkers.clear();
        _pawns.clear();
    });
    steps.run([this] {
        // The buttons and the replay picture are children of the question panel, so they are
        // disposed of before it.
        Utilities::Dispose::button(_upperButton);
        Utilities::Dispose::button(_lowerButton);
        Utilities::Dispose::image(_replayButton);
        Utilities::Dispose::sprite(_questionPanel);
    });
    steps.run([this] {
        // Ends a spin under way before its sprite goes.
        FrameClock::instance().killTweensOf(_spinner);
        Utilities::Dispose::sprite(_spinner);
    });
    steps.run([this] {
        FrameClock::instance().killTweensOf(_playersPanel);
        Utilities::Dispose::sprite(_playersPanel);
    });
    // The base class comes last, after the game's own steps have been run.
    ExerciseBase::unloadOwnParts(steps);
}

} // namespace Games::SnakesAndLadders
