/*
 * Adds up the results of a page's exercises and writes them as text over a stretched frame. The
 * constructor makes the text field at once but only starts loading the frame; when loading
 * completes, `build` adds the frame, then the text, and only then registers the exercises it was
 * given. From there `updateScore` is the one place where the sums are made, and `setScore` writes
 * them out. Guarded pointers let exercises, text and frame disappear early without harm to the
 * sums.
 */
#include "exercises/components/ScoreBox/ScoreBox.h"

#include "Utilities/Dispose.h"
#include "platform/display/Image.h"
#include "Utilities/Scale9Image.h"
#include "exercises/ExerciseBase.h"
#include "exercises/components/ScoreBox/ScoreBoxAssets.h"

#include "platform/assets/AssetQueue.h"
#include "platform/display/TextField.h"

#include <cmath>

namespace exercises::components {

using platform::display::TextField;

ScoreBox::ScoreBox(ExerciseList exercises, double x, double y, double width, double height, const QString &type,
                   const QString &fontName, double fontSize, quint32 color, bool bold)
    : _type(type), _assets(std::make_unique<platform::assets::AssetQueue>()), _given(std::move(exercises)),
      _width(std::floor(width)), _height(std::floor(height))
{
    // Position and size are cut to whole numbers: a width of 163.7 becomes 163.
    setXY(std::trunc(x), std::trunc(y));
    addEventListener(platform::display::EventType::AddedToStage, this, &ScoreBox::onAddedToStage);

    platform::display::TextFormat format;
    format.fontName = fontName;
    format.size = fontSize;
    format.color = QColor::fromRgb(color);
    format.bold = bold;
    format.align = platform::display::HorizontalAlign::Right;
    format.verticalAlign = platform::display::VerticalAlign::Center;
    _textField = new TextField(_width, _height, QStringLiteral("/"), format);
    _textField->setAutoScale(true);
    _textField->setXY(-20, -2);
    // Touches pass through the text instead of stopping at it.
    _textField->setTouchable(false);

    _assets->setScale(1);
    _assets->setVerbose(false);
    _assets->enqueue(ScoreBoxAssets::set());
    _assets->load(this, [this](double ratio) {
        // Progress is reported as a ratio, and anything below 1 means assets are still on their
        // way.
        if (ratio >= 1)
            build();
    });
}

ScoreBox::~ScoreBox()
{
    // Made at once but added only when the frame has loaded.
    if (_textField && !_textField->parentSprite())
        delete _textField.data();
}

void ScoreBox::build()
{
    // A late or repeated completion must not add the children a second time.
    if (_unloaded || _ready)
        return;
    _ready = true;
    const platform::display::TextureAtlas atlas = _assets->atlas(ScoreBoxAssets::AtlasName);
    const platform::display::Texture texture = atlas.texture(ScoreBoxAssets::TexturePrefix + _type);
    // Without a texture for the variant the box still works, showing its text with no frame.
    if (!texture.isNull()) {
        auto *frame = new Utilities::Scale9Image(texture, FrameCentre);
        frame->setWidth(_width);
        frame->setHeight(_height);
        addChild(frame);
        _image = frame;
    }
    // Added after the frame so that it is drawn on top. From here the display tree holds it, and
    // the destructor no longer deletes it.
    addChild(_textField);
    addExercises(_given);
    _given.clear();
}

void ScoreBox::onAddedToStage(platform::display::Event &)
{
    // Needed once only, so the listener removes itself at the first call.
    removeEventListener(platform::display::EventType::AddedToStage, this, &ScoreBox::onAddedToStage);
    updateScore();
}

void ScoreBox::addExercises(const ExerciseList &list)
{
    for (const QPointer<ExerciseBase> &exercise : list)
        addExercise(exercise);
}

void ScoreBox::addExercise(ExerciseBase *exercise)
{
    // The check against the list keeps an exercise given twice from counting twice. One that has
    // already been deleted arrives here as null and is skipped.
    if (exercise && exercise->isCheckable() && !exercise->isFree() && !_exercises.contains(exercise)) {
        _exercises.append(exercise);
        exercise->setScoreBox(this);
        _total += exercise->totalNum();
    }
    updateScore();
}

void ScoreBox::updateScore()
{
    // The sums start from zero each time, so exercises that died or stopped being checkable drop
    // out. Two exercises at 3 of 5 and 2 of 4 show "5 / 9".
    _score = 0;
    _total = 0;
    for (const QPointer<ExerciseBase> &exercise : std::as_const(_exercises)) {
        if (exercise && exercise->isCheckable() && !exercise->isFree()) {
            _score += exercise->score();
            _total += exercise->totalNum();
        }
    }
    setScore(_score, _total);
}

void ScoreBox::setScore(int correct, int total)
{
    if (_textField)
        _textField->setText(QString::number(correct) + QStringLiteral(" / ") + QString::number(total));
}

QString ScoreBox::text() const
{
    return _textField ? _textField->text() : QString();
}

Utilities::Scale9Image *ScoreBox::frame() const
{
    return _image.data();
}

TextField *ScoreBox::textField() const
{
    return _textField.data();
}

void ScoreBox::unload()
{
    if (_unloaded)
        return;
    _unloaded = true;
    // Loading stops before the parts it would fill are taken down.
    _assets->cancel();
    // A text field that `build` never added has no parent to free it. Deleting it also clears the
    // guarded pointer, so the next call receives null.
    if (_textField && !_textField->parentSprite())
        delete _textField.data();
    Utilities::Dispose::displayObj(_textField);
    if (_image)
        _image->unload();
    Utilities::Dispose::assets(_assets.get());
    _exercises.clear();
    _given.clear();
    if (parentSprite())
        removeFromParent();
    dispose();
    deleteLater();
}

} // namespace exercises::components
