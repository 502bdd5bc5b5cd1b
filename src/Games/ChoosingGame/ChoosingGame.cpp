/*
 * Runs a team quiz in which a word is played and the answer is tapped among picture buttons.
 * addToStage reads the parameters, builds the display and calls startGame, which shuffles the
 * questions and gives the first team its turn. From there presentNextQuestion, answer and the end
 * of the feedback sound form a loop, so it is the sound's ending that moves the game on. The loop
 * stops when _questions is empty and endGame shows the winners. _answersListening decides whether
 * a tap counts, and _ended keeps a late word ending from changing the final screen.
 */
#include "Games/ChoosingGame/ChoosingGame.h"

#include "Games/GameSupport.h"
#include "Utilities/Dispose.h"
#include "Utilities/Tools.h"

#include "platform/assets/AssetQueue.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SoundChannel.h"
#include "platform/console/Console.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace Games::ChoosingGame {

using platform::console::Console;
using platform::display::Image;
using platform::display::TextField;

namespace {

const QString AtlasName = QStringLiteral("cg_atlas");
const QString ReplayName = QStringLiteral("ab_button");

// Matching is exact, so an unknown, empty or differently cased name falls back to Left.
platform::display::HorizontalAlign horizontalAlign(const QString &name)
{
    if (name == QStringLiteral("center"))
        return platform::display::HorizontalAlign::Center;
    if (name == QStringLiteral("right"))
        return platform::display::HorizontalAlign::Right;
    return platform::display::HorizontalAlign::Left;
}

platform::display::VerticalAlign verticalAlign(const QString &name)
{
    if (name == QStringLiteral("center"))
        return platform::display::VerticalAlign::Center;
    if (name == QStringLiteral("bottom"))
        return platform::display::VerticalAlign::Bottom;
    return platform::display::VerticalAlign::Top;
}

// The factors apply to the content size, not to the current width. Placing the same picture twice
// therefore does not multiply them: content 200 wide at factor 0.5 gives 100 both times.
void place(Image &image, const Placement &placement)
{
    image.setXY(placement.x, placement.y);
    image.setWidth(image.contentSize().width() * placement.widthFactor());
    image.setHeight(image.contentSize().height() * placement.heightFactor());
}

} // namespace

ChoosingGame::ChoosingGame(const OptionalNotificationList &list, const QString &text)
    : ExerciseBase(staticMetaObject, list, text)
{
    // Set before loadAssets, so the prefix is in place when loading begins.
    _filesPrefix = FilesPrefix;
    loadAssets();
}

bool ChoosingGame::offers(Operation) const
{
    return false;
}

Image *ChoosingGame::addPlaced(const QString &textureName, const Placement &placement)
{
    // A missing picture is logged and gives null, and the game goes on without it; callers have to
    // accept a null result.
    if (!assets().hasTexture(textureName)) {
        Console::line(name() + QStringLiteral(", texture not found : ") + textureName);
        return nullptr;
    }
    auto *image = new Image(assets().texture(textureName));
    image->setName(textureName);
    place(*image, placement);
    addChild(image);
    return image;
}

TextField *ChoosingGame::makeText(const TextBlock &block)
{
    platform::display::TextFormat format;
    format.fontName = block.fontName;
    format.size = block.fontSize;
    // The mask keeps the low 24 bits, the red, green and blue parts, so 0xFF3366CC and 0x3366CC
    // give the same colour.
    format.color = QColor::fromRgb(block.fontColor & 0xFFFFFF);
    format.bold = block.fontBold;
    format.align = horizontalAlign(block.fontHAlign);
    format.verticalAlign = verticalAlign(block.fontVAlign);
    auto *field = new TextField(block.width, block.height, block.text, format);
    field->setXY(block.x, block.y);
    field->setTouchable(false);
    return field;
}

void ChoosingGame::addToStage()
{
    if (!assets().hasAtlas(AtlasName))
        Console::line(name() + QStringLiteral(", atlas not found : ") + AtlasName);
    // Read through the quiz file's own reader, which bounds its size; a file past the bound is
    // refused from its size on disk, before any of it is read.
    const QString source = objectFolder() + QStringLiteral("/cg_params.json");
    const platform::runtime::BoundedFile file = platform::runtime::Runtime::instance().readFileWithin(
        Utilities::Tools::appFilePath(source), ChoosingGameParams::kMaxBytes);
    const std::optional<QJsonDocument> document = ChoosingGameParams::readFile(file, source);
    if (document)
        _params = ChoosingGameParams::fromJson(*document, source);
    else if (file.reading == platform::runtime::FileReading::Missing)
        Console::line(name() + QStringLiteral(", cg_params.json missing in ") + objectFolder());
    // A missing, refused or rejected file ends here, so the code below may use _params without
    // checking it again.
    if (!_params)
        return;  // nothing to play; the page shows and can be left
    _song.start(assets());
    _correct = assets().sound(QStringLiteral("correct"));
    _wrong = assets().sound(QStringLiteral("wrong"));
    // This sound is optional. Without it _bravo stays invalid and endGame finishes silently.
    if (assets().hasSound(QStringLiteral("bravo")))
        _bravo = assets().sound(QStringLiteral("bravo"));

    // Children are drawn in the order they are added, so the background has to come first.
    _background = addPlaced(QStringLiteral("background"), _params->background());
    _rubrikImage = addPlaced(QStringLiteral("rubrik"), _params->rubrik());
    _song.addButton(assets(), this, 20, 500, name());

    for (const TeamEntry &entry : _params->teams()) {
        Image *logo = addPlaced(QStringLiteral("team_") + QString::number(entry.id), entry.logo);
        TextField *counter = makeText(entry.counter);
        addChild(counter);
        auto *team = new Team(logo, counter, entry.id, entry.name);
        // An empty holder: the game owns it as any child, so it is freed however the game ends.
        team->setTouchable(false);
        addChild(team);
        _teams.append(team);
    }

    TextField *result = makeText(_params->questionTextField());
    // Placed where the parameters put the question text, but used for the final result only, so it
    // stays hidden until endGame. Its height follows the text, which leaves room for a tie between
    // many teams.
    result->setHtml(true);
    result->setWordWrap(true);
    result->setAutoSize(platform::display::AutoSize::Vertical);
    result->setVisible(false);
    addChild(result);
    _questionTextField = result;

    // The number of placements sets the number of buttons. Both lists share one index, which
    // presentNextQuestion relies on to place each button again.
    for (const Placement &placement : _params->answers()) {
        auto *button = new Image(assets().texture(BlankButton));
        button->setName(QStringLiteral("clr"));
        place(*button, placement);
        button->addEventListener(platform::display::EventType::Touch, this, &ChoosingGame::onAnswerTouch);
        addChild(button);
        _buttons.append(button);
    }

    // Has no position or listener yet; presentNextQuestion gives it both.
    auto *replay = new Image(assets().texture(ReplayName));
    replay->setName(ReplayName);
    addChild(replay);
    _abutton = replay;

    // Comes last because it uses the teams, the answer buttons and the replay button straight
    // away.
    startGame();
}

void ChoosingGame::startGame()
{
    // A working copy that is shuffled and used up, while _params keeps the full list.
    _questions = _params->questions();
    Utilities::Tools::shuffleArray(_questions, 100);
    // With no teams the turn goes to nobody; questions are still asked, but no points are given.
    giveTurnTo(_teams.isEmpty() ? nullptr : _teams.first().data());
    presentNextQuestion();
}

void ChoosingGame::giveTurnTo(Team *team)
{
    // Every team is switched off before one is switched on, so no more than one is active during
    // play.
    for (const QPointer<Team> &each : std::as_const(_teams)) {
        if (each)
            each->setActive(false);
    }
    _currTeam = team;
    if (team)
        team->setActive(true);
}

Team *ChoosingGame::nextTeam() const
{
    if (_teams.isEmpty())
        return nullptr;
    // The team after the current one stands at the list position equal to the current team's id.
    const int id = _currTeam ? _currTeam->id() : 0;
    // Ids count from 1 and list positions from 0, so an id used as a position points one team
    // further. With three teams, id 1 leads to position 1, the second team; id 3 is not below 3,
    // so the turn wraps to the first. This needs the ids to follow the list order.
    if (id >= 1 && id < _teams.size())
        return _teams.at(id);
    return _teams.first();
}

void ChoosingGame::presentNextQuestion()
{
    if (_questions.isEmpty()) {
        endGame();
        return;
    }
    // Taken out of the list, so each entry is asked once and the list runs empty.
    Question question = _questions.takeFirst();
    QStringList answers = question.answers();
    Utilities::Tools::shuffleArray(answers, 10);
    // Rebuilt with the shuffled answers. The right answer is kept as a key and not as a position,
    // so shuffling cannot change which one is right.
    _currentQuestion = Question(question.id(), question.question(), question.correctAnswer(), answers);

    placeReplay(489, 56, 0.8);
    // The button's name carries the key of the word, which onReplayTouch reads back to play it
    // again.
    if (_abutton)
        _abutton->setName(question.correctAnswer());
    playWord(question.correctAnswer());
    // The listener is added for the first question only. Adding it for each one would make a
    // single tap start the word several times.
    if (_abutton && !_replayListening) {
        _abutton->addEventListener(platform::display::EventType::Touch, this, &ChoosingGame::onReplayTouch);
        _abutton->setUseHandCursor(true);
        _replayListening = true;
    }

    for (int index = 0; index < _buttons.size(); ++index) {
        Image *button = _buttons.at(index);
        if (!button)
            continue;
        GameSupport::removeGlow(button);
        // With fewer answers than buttons, value returns an empty key where at would be out of
        // range.
        const QString key = answers.value(index);
        button->setTexture(answerTexture(key), Image::TextureSize::Readjust);
        button->setName(key);
        const Placement placement = _params->answers().value(index);
        // The new texture may differ in size from the last one, so the factors are applied again
        // after the change.
        place(*button, placement);
    }
    // Opened only once every button carries its new key, so a tap is judged against the current
    // question.
    setAnswersListening(true);
}

platform::display::Texture ChoosingGame::answerTexture(const QString &key) const
{
    // Answer key "cat" would look for the texture "button_cat"; if there is none, the blank button
    // is shown and the name logged.
    const QString name = QStringLiteral("button_") + key;
    if (assets().hasTexture(name))
        return assets().texture(name);
    Console::line(this->name() + QStringLiteral(", texture not found : ") + name);
    return assets().texture(BlankButton);
}

void ChoosingGame::playWord(const QString &key)
{
    // The bar's audio and the previous word are silenced first, so a quick replay does not sound
    // over itself.
    GameSupport::stopBarAudio();
    GameSupport::stop(_wordChannel);
    if (!assets().hasSound(key))
        Console::line(name() + QStringLiteral(", sound not found : ") + key);
    // The first function tells whether the game is still loaded, and the second returns the replay
    // button to its resting size once the word is over. After endGame the button is left as it is.
    _wordChannel = GameSupport::playThen(assets().sound(key), this, [this] { return !isUnloaded(); },
                                         [this] {
                                             if (!_ended)
                                                 placeReplay(489, 56, 0.8);
                                         });
}

void ChoosingGame::placeReplay(double x, double y, double scale)
{
    if (!_abutton)
        return;
    // Two placements are in use: 489, 56 at scale 0.8 when at rest, and 482, 51 at full scale
    // after a tap. Moving 7 left and 5 up spreads the growth to both sides.
    _abutton->setXY(x, y);
    _abutton->setScale(scale);
}

void ChoosingGame::setAnswersListening(bool listening)
{
    // The listeners stay attached throughout; this flag is what opens and closes the buttons, and
    // the hand cursor follows it.
    _answersListening = listening;
    for (const QPointer<Image> &button : std::as_const(_buttons)) {
        if (button)
            button->setUseHandCursor(listening);
    }
}

void ChoosingGame::onAnswerTouch(platform::display::TouchEvent &event)
{
    if (!_answersListening || isUnloaded())
        return;
    // All buttons share this handler, so the loop finds the one that was touched and stops there.
    for (const QPointer<Image> &button : std::as_const(_buttons)) {
        if (button && GameSupport::processTouch(event, button)) {
            answer(button);
            return;
        }
    }
}

void ChoosingGame::answer(Image *button)
{
    // One answer per question counts.
    setAnswersListening(false);
    GameSupport::stop(_feedbackChannel);
    // presentNextQuestion named each button after its answer key, so comparing names is enough to
    // judge the tap.
    const bool right = _currentQuestion && button->name() == _currentQuestion->correctAnswer();
    GameSupport::glow(button, right ? RightColor : WrongColor, AnswerGlowBlur);
    // A wrong answer costs nothing; it only misses the point.
    if (right && _currTeam)
        _currTeam->setPoints(_currTeam->points() + 1);
    // The turn passes after right and wrong answers alike, and only when the feedback sound has
    // ended. The team changes before the next question appears, so the word is heard under the new
    // team's turn.
    _feedbackChannel = GameSupport::playThen(right ? _correct : _wrong, this, [this] { return !isUnloaded(); },
                                             [this] {
                                                 giveTurnTo(nextTeam());
                                                 presentNextQuestion();
                                             });
}

void ChoosingGame::onReplayTouch(platform::display::TouchEvent &event)
{
    if (!_replayListening || !_abutton || isUnloaded() || !GameSupport::processTouch(event, _abutton))
        return;
    // Enlarged while the word plays; the ending set up in playWord shrinks it again.
    placeReplay(482, 51, 1);
    playWord(_abutton->name());
}

void ChoosingGame::endGame()
{
    // Set first, so a word that is still playing no longer moves the replay button when it ends.
    _ended = true;
    setAnswersListening(false);
    for (const QPointer<Image> &button : std::as_const(_buttons)) {
        if (!button)
            continue;
        GameSupport::removeGlow(button);
        button->setTexture(assets().texture(BlankButton), Image::TextureSize::Readjust);
        button->setName(QStringLiteral("clr"));
    }
    for (const QPointer<Team> &team : std::as_const(_teams)) {
        if (team)
            team->setActive(false);
    }
    // Starts at the lowest int, so any score replaces it, even zero. With 3, 5 and 5 points the
    // top is 5 and two teams win.
    int top = std::numeric_limits<int>::min();
    for (const QPointer<Team> &team : std::as_const(_teams)) {
        if (team)
            top = std::max(top, team->points());
    }
    QList<Team *> winners;
    for (const QPointer<Team> &team : std::as_const(_teams)) {
        if (team && team->points() == top)
            winners.append(team);
    }
    // Sorted by name, so a tie lists the teams alphabetically and not in playing order. Teams B
    // and A level at the top give "Tie: A, B."
    std::sort(winners.begin(), winners.end(), [](const Team *a, const Team *b) { return a->name() < b->name(); });
    QStringList names;
    for (const Team *team : std::as_const(winners))
        names.append(team->name());
    if (_questionTextField) {
        _questionTextField->setText(names.size() == 1
                                        ? QStringLiteral("Winner: ") + names.first() + QStringLiteral(" has won.")
                                        : QStringLiteral("Tie: ") + names.join(QStringLiteral(", ")) + QStringLiteral("."));
        _questionTextField->setVisible(true);
    }
    // Here several teams can be active at once, since all winners are lit together.
    for (Team *team : std::as_const(winners)) {
        team->setFilterColor(RightColor);
        team->setActive(true);
    }
    if (_abutton) {
        _abutton->removeEventListeners();
        _abutton->setUseHandCursor(false);
    }
    _replayListening = false;
    if (_bravo.isValid()) {
        // The channel is reused for the closing sound, so whatever it held is stopped first.
        GameSupport::stop(_feedbackChannel);
        _feedbackChannel = platform::audio::Audio::play(_bravo);
    }
}

void ChoosingGame::unloadOwnParts(Utilities::UnloadSteps &steps)
{
    // Sound stops before the display parts are disposed of. The song may be null here, as when
    // addToStage returned before starting it.
    steps.run([this] {
        GameSupport::stop(_feedbackChannel);
        GameSupport::stop(_wordChannel);
        if (_song.song())
            _song.song()->stop();
    });
    steps.run([this] {
        Utilities::Dispose::image(_background);
        Utilities::Dispose::image(_rubrikImage);
    });
    steps.run([this] {
        for (const QPointer<Image> &button : std::as_const(_buttons))
            Utilities::Dispose::image(button);
        _buttons.clear();
    });
    steps.run([this] {
        // A team may already have been freed as a child of the game; its guarded pointer is then
        // null and is skipped.
        for (const QPointer<Team> &team : std::as_const(_teams)) {
            if (team)
                team->unload();
        }
        _teams.clear();
    });
    steps.run([this] {
        Utilities::Dispose::displayObj(_questionTextField);
        Utilities::Dispose::image(_abutton);
    });
    steps.run([this] { _song.unload(); });
    // The base class adds its steps last, after those for this game's own parts.
    ExerciseBase::unloadOwnParts(steps);
}

} // namespace Games::ChoosingGame
