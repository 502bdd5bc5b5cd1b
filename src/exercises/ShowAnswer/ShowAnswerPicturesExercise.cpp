/*
 * Builds answers that stay hidden until asked for. The setters fill lists that are matched by
 * index, and presentExercise turns them into pictures, text fields and buttons once, so they have
 * to be filled before it runs. Taps, showAll and hideAll change an item through showItem, while
 * _revealed records only what was opened by tapping. That split lets hideAll return to the state
 * the pupil had reached before show-all.
 */
#include "exercises/ShowAnswer/ShowAnswerPicturesExercise.h"

#include "Utilities/Dispose.h"
#include "exercises/components/ItemTaps.h"

#include "platform/assets/AssetQueue.h"
#include "platform/console/Console.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

namespace exercises::ShowAnswer {

using components::ItemTaps;
using platform::console::Console;
using platform::display::FrameClip;
using platform::display::Image;
using platform::display::TextField;

ShowAnswerPicturesExercise::ShowAnswerPicturesExercise(const OptionalNotificationList &list, const QString &text)
    : ExerciseBase(staticMetaObject, list, text)
{
    // Holds until setTextsFormat replaces the whole format, colour included.
    _format.color = QColor::fromRgb(0x0000FF);
    setUpType(FilesPrefix, Answers::ShowAll, SharedFolder);
}

// Sizes _revealed to the points, which keeps the unchecked write in buttonTapped within range.
// setAnswers does the same, so the two may be called in either order.
void ShowAnswerPicturesExercise::setAnswerMCsXY(const QList<QPointF> &points)
{
    _fieldsXY = points;
    _revealed = QList<bool>(points.size(), false);
}

void ShowAnswerPicturesExercise::setAnswerMCsDimensions(const QList<QSizeF> &sizes)
{
    _fieldsSize = sizes;
}

void ShowAnswerPicturesExercise::setAnswers(const QStringList &answers)
{
    _answers = answers;
    _revealed = QList<bool>(_fieldsXY.size(), false);
}

void ShowAnswerPicturesExercise::setPicturesXY(const QList<QPointF> &points)
{
    _picturesXY = points;
    // The total follows the pictures, whereas itemCount() follows the answer fields.
    _totalNum = static_cast<int>(points.size());
}

void ShowAnswerPicturesExercise::setTextsFormat(const QString &fontName, double fontSize, quint32 fontColor, bool bold)
{
    _format.fontName = fontName;
    _format.size = fontSize;
    _format.color = QColor::fromRgb(fontColor);
    _format.bold = bold;
}

// value() yields a null pointer for an index out of range, so callers test the result instead of
// the index. field() and picture() work the same way.
FrameClip *ShowAnswerPicturesExercise::button(int item) const
{
    return _buttons.value(item).data();
}

TextField *ShowAnswerPicturesExercise::field(int item) const
{
    return _fields.value(item).data();
}

Image *ShowAnswerPicturesExercise::picture(int item) const
{
    return _pictures.value(item).data();
}

void ShowAnswerPicturesExercise::addToStage()
{
    setParameters(assets());
    _atlas = atlasOrLine(AtlasName);
    addBackground();
    addRubrik();
    presentExercise();
}

void ShowAnswerPicturesExercise::presentExercise()
{
    if (isUnloaded())
        return;
    initCustomTxts();
    for (int index = 0; index < _picturesXY.size(); ++index) {
        const QString textureName = PicturePrefix + QString::number(index + 1);
        if (!assets().hasTexture(textureName)) {
            Console::line(name() + QStringLiteral(", texture not found : ") + textureName);
            // The null entry keeps later pictures at their own index: if the second texture is
            // missing, picture(2) is still the third one.
            _pictures.append(nullptr);
            continue;
        }
        auto *image = new Image(assets().texture(textureName));
        image->setName(textureName);
        image->setXY(_picturesXY.at(index).x(), _picturesXY.at(index).y());
        // A picture without a factor of its own keeps its size; a factor of 0.5 turns 200 by 100
        // into 100 by 50.
        const double scale = _picturesPercent.value(index, 1);
        image->setWidth(image->width() * scale);
        image->setHeight(image->height() * scale);
        image->setVisible(false);
        addChild(image);
        _pictures.append(image);
    }
    const QList<platform::display::Texture> frames = _atlas.textures(ButtonPrefix);
    if (frames.isEmpty())
        Console::line(name() + QStringLiteral(", reveal button frames not found"));
    for (int index = 0; index < _fieldsXY.size(); ++index) {
        const QSizeF size = _fieldsSize.value(index);
        auto *text = new TextField(size.width(), size.height(), {}, _format);
        text->setName(QStringLiteral("answer_") + QString::number(index + 1));
        text->setXY(_fieldsXY.at(index).x(), _fieldsXY.at(index).y());
        text->setAutoScale(true);
        text->setBorder(showTextFieldBorder);
        addChild(text);
        _fields.append(text);
        // An answer without a button of its own can only be shown by show-all.
        if (index >= _buttonsXY.size()) {
            // Null holds the item's place: with three points and two button places, items 0 and 1
            // get buttons and button(2) is null.
            _buttons.append(nullptr);
            continue;
        }
        auto *reveal = new FrameClip(frames);
        reveal->setName(QStringLiteral("revealButton_") + QString::number(index + 1));
        // The clip serves as a two-state picture, so it must stand still; buttonTapped reads its
        // frame to learn the item's state.
        reveal->stop();
        reveal->setCurrentFrame(HiddenFrame);
        reveal->setXY(_buttonsXY.at(index).x(), _buttonsXY.at(index).y());
        reveal->setScale(_buttonsPercent.value(index, 1));
        addChild(reveal);
        _buttons.append(reveal);
    }
    listenToButtons(true);
    // Has to follow listenToButtons(true), because showAll ends by switching the buttons off; in
    // the other order they would stay live over the revealed answers.
    if (helpOn)
        showAll();
    ExerciseBase::presentExercise();
}

void ShowAnswerPicturesExercise::listenToButtons(bool listen)
{
    for (int index = 0; index < _buttons.size(); ++index) {
        FrameClip *reveal = _buttons.at(index);
        if (!reveal)
            continue;
        // The index is captured by value, so each button reports its own item after the loop has
        // ended.
        if (listen)
            ItemTaps::listen(*reveal, this, [this, index] { buttonTapped(index); });
        else
            ItemTaps::stopListening(*reveal, this);
    }
}

// Each part is tested separately, so an item lacking a picture or a button still shows its text.
// An item without an answer string gets empty text.
void ShowAnswerPicturesExercise::showItem(int item, bool shown)
{
    if (FrameClip *reveal = button(item))
        reveal->setCurrentFrame(shown ? RevealedFrame : HiddenFrame);
    if (TextField *text = field(item))
        text->setText(shown ? _answers.value(item) : QString());
    if (Image *image = picture(item))
        image->setVisible(shown);
}

void ShowAnswerPicturesExercise::buttonTapped(int item)
{
    FrameClip *reveal = button(item);
    if (isUnloaded() || !reveal)
        return;
    Console::line(QStringLiteral("Show Answer Pictures Exercise, Hit Button ") + QString::number(item + 1) +
                  QStringLiteral(" Clicked"));
    // The visible frame decides the direction of the toggle: on HiddenFrame the tap reveals, on
    // RevealedFrame it hides.
    const bool reveals = reveal->currentFrame() == HiddenFrame;
    showItem(item, reveals);
    _revealed[item] = reveals;
    // Solved means no flag is false. With two items, the first tap gives true, false and not
    // solved; tapping the other gives solved; tapping either again takes it back.
    isSolved = !_revealed.contains(false);
}

// Leaves _revealed and isSolved alone, since the pupil did not open these items, and stops the
// taps so that the flags cannot change meanwhile.
void ShowAnswerPicturesExercise::showAll()
{
    for (int index = 0; index < itemCount(); ++index)
        showItem(index, true);
    listenToButtons(false);
}

void ShowAnswerPicturesExercise::hideAll()
{
    for (int index = 0; index < itemCount(); ++index) {
        // Items the pupil had opened stay open: with item 0 tapped before show-all, only the
        // others close here.
        if (!_revealed.value(index))
            showItem(index, false);
    }
    listenToButtons(true);
}

void ShowAnswerPicturesExercise::unloadOwnParts(Utilities::UnloadSteps &steps)
{
    steps.run([this] { _atlas = platform::display::TextureAtlas(); });
    steps.run([this] {
        for (int index = 0; index < itemCount(); ++index) {
            if (FrameClip *reveal = button(index)) {
                // Listening ends while the clip still exists; the lists are cleared after the loop
                // because button() and field() read from them.
                ItemTaps::stopListening(*reveal, this);
                Utilities::Dispose::frameAnimation(reveal);
            }
            Utilities::Dispose::displayObj(field(index));
        }
        _buttons.clear();
        _fields.clear();
    });
    steps.run([this] {
        // Walks the list itself, as its length follows _picturesXY and can differ from
        // itemCount().
        for (const QPointer<Image> &image : std::as_const(_pictures))
            Utilities::Dispose::image(image);
        _pictures.clear();
    });
    ExerciseBase::unloadOwnParts(steps);
}

} // namespace exercises::ShowAnswer
