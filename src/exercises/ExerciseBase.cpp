/*
 * Carries what exercises share: loading assets, adding pictures and texts, announcing the finished
 * build and freeing the parts in the end. A derived class such as DragAndDropPicturesExercise
 * calls setUpType in its constructor to start the loading, later picks up the extras with
 * setParameters, adds its own children and ends with presentExercise. That sets the tools of the
 * navigation bar and emits presented once. Many parts are optional, so a missing asset is logged
 * or its tool disabled and the build goes on.
 */
#include "exercises/ExerciseBase.h"

#include "Application.h"
#include "Params/ImageParams.h"
#include "Params/TextParams.h"
#include "UnitTypes/UnitTypeBase.h"
#include "Utilities/Dispose.h"
#include "components/GrammarReference.h"
#include "components/ShowText.h"
#include "components/videoPlayer/VideoPlayerSelector.h"
#include "controls/OnTopSprite.h"
#include "exercises/PageNavigation.h"
#include "exercises/VideoExercise.h"
#include "exercises/components/ScoreBox/ScoreBox.h"
#include "iwb/media/audioPlayer/IAudioPlayer.h"

#include "platform/assets/AssetQueue.h"
#include "platform/audio/SoundChannel.h"
#include "platform/console/Console.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"

#include <cmath>

namespace exercises {

namespace {

using platform::console::Console;
using platform::display::Image;

const QString &Enabled = PageNavigation::Enabled;
const QString &Disabled = PageNavigation::Disabled;

// "exercises::DisplayExercise" for the class exercises::DisplayExercise: the package path, then the class.
QString qualifiedName(const QMetaObject &type)
{
    // exercises::DragAndDropPictures::DragAndDropPicturesExercise becomes
    // exercises.DragAndDropPictures::DragAndDropPicturesExercise; a class without a namespace
    // keeps its plain name.
    QStringList parts = QString::fromLatin1(type.className()).split(QStringLiteral("::"));
    const QString className = parts.takeLast();
    return parts.isEmpty() ? className : parts.join(QLatin1Char('.')) + QStringLiteral("::") + className;
}

PageNavigation &navigation()
{
    return PageNavigation::current();
}

iwb::media::audioPlayer::IAudioPlayer *audioBar()
{
    return navigation().audioBar();
}

} // namespace

ExerciseBase::ExerciseBase(const QMetaObject &type, const OptionalNotificationList &list, const QString &text,
                           const NotificationBox &box)
    : Screen(qualifiedName(type))
{
    addEventListener(platform::display::EventType::AddedToStage, this, &ExerciseBase::onAddedToStage);
    Console::line(QStringLiteral("############ ") + name() + QStringLiteral(", Created ############"));
    // A notification needs both the list and an overlay; it is only registered here and shown by
    // presentExercise.
    if (controls::OnTopSprite *overlay = navigation().onTopSprite(); list && overlay)
        overlay->addNotification(*list, text, box.x, box.y, box.width, box.height, box.font, box.fontSize,
                                           box.fontColor, box.fontBold, box.hAlign, box.vAlign);
}

// Defaulted here, where TextField is a complete type, as the unique_ptr items of customTxts need
// that to delete their fields.
ExerciseBase::~ExerciseBase() = default;

// Book 2, unit 3, part 1 and object 4 give BooksFolder followed by 2/, the unit type and
// /3/part1/obj4. Without a position only BooksFolder is returned.
QString ExerciseBase::objectFolder()
{
    const std::optional<BookPosition> home = navigation().position();
    if (!home)
        return BooksFolder;
    return BooksFolder + QString::number(home->bookNo) + QLatin1Char('/') + home->unitType + QLatin1Char('/') +
           QString::number(home->unitNo) + QStringLiteral("/part") + QString::number(home->partNo) +
           QStringLiteral("/obj") + QString::number(home->objNo);
}

void ExerciseBase::loadAssets(const QString &sharedFolder)
{
    if (sharedFolder.isEmpty()) {
        loadFolder(objectFolder());
        return;
    }
    // Queued ahead of the loadFolder call below, so the object's own files and the shared ones end
    // up in the same asset queue.
    assets().enqueueFolder(Utilities::Tools::appFilePath(objectFolder()));
    loadFolder(SharedFolders + sharedFolder);
}

// CheckAndShowAll offers checking and show-all, None offers neither, and other values offer
// show-all only. The prefix must be set before pictures are added, because addBackground and
// addRubrik build their texture names from it.
void ExerciseBase::setUpType(const QString &filesPrefix, Answers answers, const QString &sharedFolder)
{
    _filesPrefix = filesPrefix;
    _isCheckable = answers == Answers::CheckAndShowAll;
    _hasShowAll = answers != Answers::None;
    loadAssets(sharedFolder);
}

void ExerciseBase::onAddedToStage(platform::display::Event &)
{
    // Removed at once, so the score is refreshed here only the first time the exercise reaches the
    // stage.
    removeEventListener(platform::display::EventType::AddedToStage, this, &ExerciseBase::onAddedToStage);
    if (_isCheckable && _scoreBox)
        _scoreBox->updateScore();
}

components::ScoreBox *ExerciseBase::scoreBox() const
{
    return _scoreBox.data();
}

void ExerciseBase::setScoreBox(components::ScoreBox *box)
{
    _scoreBox = box;
}

void ExerciseBase::updateScoreBox()
{
    if (_scoreBox)
        _scoreBox->updateScore();
}

// Depends on the operation alone; _isCheckable and _hasShowAll play no part in the answer.
bool ExerciseBase::offers(Operation operation) const
{
    switch (operation) {
    case Operation::ShowAll:
    case Operation::HideAll:
    case Operation::CheckAll:
    case Operation::UncheckAll:
        return true;
    default:
        return false;
    }
}

Image *ExerciseBase::backgroundImage() const
{
    return _backgroundImage.data();
}

Image *ExerciseBase::rubrik() const
{
    return _rubrik.data();
}

// Gives nullptr when there is no parent or it has another type, because qobject_cast passes null
// through.
UnitTypes::UnitTypeBase *ExerciseBase::pageObject() const
{
    return qobject_cast<UnitTypes::UnitTypeBase *>(parentSprite());
}

// Looks for the optional extras by fixed names and leaves a member untouched when its asset is
// missing; presentTools later enables a tool only for those found.
void ExerciseBase::setParameters(const platform::assets::AssetQueue &queue)
{
    if (queue.hasTexture(QStringLiteral("showText"))) {
        Console::line(QStringLiteral("Show Text Found."));
        showText = new ::components::ShowText(queue.texture(QStringLiteral("showText")));
    }
    if (queue.hasTexture(QStringLiteral("grammar"))) {
        Console::line(QStringLiteral("Grammar Found."));
        grammarRef = new ::components::GrammarReference(queue.texture(QStringLiteral("grammar")));
    }
    if (queue.hasXml(QStringLiteral("video"))) {
        video = queue.xml(QStringLiteral("video"));
        videoSource = queue.catalog().xmlPath(QStringLiteral("video"));
        Console::line(QStringLiteral("Video Found."));
    }
    // Object 4 looks for a sound called obj4.
    const QString audioName = QStringLiteral("obj") + QString::number(navigation().objNo());
    if (queue.hasSound(audioName)) {
        audio = queue.sound(audioName);
        Console::line(QStringLiteral("Audio Found."));
        if (queue.hasTexture(QStringLiteral("tapescript")))
            Console::line(QStringLiteral("Audio tapescript found."));
    }
    if (auto *bar = audioBar()) {
        // The tapescript is only reported: the bar comes without one.
        if (audio.isValid())
            bar->enableAudio(audio);
        else
            bar->disableAudio();
    }
}

Image *ExerciseBase::addPicture(const QString &textureName, double x, double y, double percent)
{
    if (!assets().hasTexture(textureName)) {
        Console::line(name() + QStringLiteral(", texture not found : ") + textureName);
        return nullptr;
    }
    auto *picture = new Image(assets().texture(textureName));
    picture->setName(textureName);
    // NaN stands for a value that was not given: a missing coordinate becomes 0 and a missing
    // percent keeps the texture's size. A percent of 0.5 turns 200 by 100 into 100 by 50.
    picture->setXY(std::isnan(x) ? 0 : x, std::isnan(y) ? 0 : y);
    if (!std::isnan(percent)) {
        picture->setWidth(picture->width() * percent);
        picture->setHeight(picture->height() * percent);
    }
    addChild(picture);
    return picture;
}

platform::display::TextureAtlas ExerciseBase::atlasOrLine(const QString &atlasName) const
{
    if (!assets().hasAtlas(atlasName)) {
        Console::line(name() + QStringLiteral(", atlas not found : ") + atlasName);
        return {};
    }
    return assets().atlas(atlasName);
}

// Missing textures are skipped, so the returned list can be shorter than images and its indexes
// need not match.
QList<QPointer<Image>> ExerciseBase::addPlacedPictures(QList<Params::ImageParams> &images)
{
    QList<QPointer<Image>> added;
    for (Params::ImageParams &image : images) {
        if (!assets().hasTexture(image.textureName())) {
            Console::line(name() + QStringLiteral(", texture not found : ") + image.textureName());
            continue;
        }
        Image *picture = image.toImage(assets());
        addChild(picture);
        added.append(picture);
    }
    return added;
}

std::optional<QDomElement> ExerciseBase::objectRecordElement(const QString &xmlName) const
{
    if (!assets().hasXml(xmlName)) {
        Console::line(name() + QStringLiteral(", ") + xmlName + QStringLiteral(" not found."));
        return std::nullopt;
    }
    return assets().xml(xmlName).documentElement();
}

void ExerciseBase::addPlacedTexts(const QList<Params::TextParams> &texts)
{
    for (const Params::TextParams &text : texts)
        Utilities::Tools::addCustomText(customTxts, text.text(), text.x(), text.y(), text.width(), text.height(),
                                        text.fontName(), text.fontSize(), text.fontColor(), text.fontBold(),
                                        text.align(), QStringLiteral("center"));
}

Image *ExerciseBase::addBackground()
{
    if (_backgroundExists)
        _backgroundImage = addPicture(_filesPrefix + QStringLiteral("BG"), _backgroundX, _backgroundY, _backgroundPercent);
    return _backgroundImage.data();
}

Image *ExerciseBase::addRubrik()
{
    if (_rubrikExists)
        _rubrik = addPicture(_filesPrefix + QStringLiteral("rubrik"), _rubrikX, _rubrikY, _rubrikPercent);
    return _rubrik.data();
}

// Renders the collected text fields into one picture. Texts have to be collected before this call,
// since fields that come later are not part of that picture.
void ExerciseBase::initCustomTxts()
{
    if (customTxts.empty())
        return;
    platform::display::Sprite container;
    // release hands each field to the container and leaves a null entry behind, hence the clear
    // straight after.
    for (std::unique_ptr<platform::display::TextField> &field : customTxts)
        container.addChild(field.release());
    customTxts.clear();
    const QRectF bounds = container.bounds(&container);
    if (bounds.width() <= 0 || bounds.height() <= 0)
        return;
    customTextBitmapData = platform::display::renderToImage(container);
    auto *picture = new Image(platform::display::Texture::fromImage(customTextBitmapData));
    picture->setSmoothing(true);
    // Bounds that start at 40, 60 put the picture at 40, 60, which keeps the text where its fields
    // had been set.
    picture->setXY(bounds.x(), bounds.y());
    addChild(picture);
    customTextImage = picture;
}

void ExerciseBase::presentExercise()
{
    if (isUnloaded())
        return;
    if (_isCheckable && _scoreBox)
        _scoreBox->updateScore();
    if (controls::OnTopSprite *overlay = navigation().onTopSprite(); overlay && overlay->notification())
        overlay->notification()->showNotification();
    presentTools();
    markBuilt();
}

// With _buildsLater set, the build is not finished when this step returns, and markBuilt is left
// to a later call such as presentExercise.
void ExerciseBase::buildStepReturned()
{
    if (!_buildsLater)
        markBuilt();
}

void ExerciseBase::markBuilt()
{
    if (isUnloaded() || _presented)
        return;
    // Set before the signal goes out, so a receiver that leads back here cannot make it go out
    // twice.
    _presented = true;
    emit presented();
}

void ExerciseBase::presentTools()
{
    PageNavigation &bar = navigation();
    if (!bar.hasNaviBar())
        return;
    // The overlay comes from the page and is null when the exercise has no such parent; show text
    // and grammar are then disabled even if their assets were found.
    controls::OnTopSprite *overlay = pageObject() ? pageObject()->onTopSprite() : nullptr;
    if (showText && overlay) {
        overlay->addShowText(showText);
        bar.setToolState(BarTool::ShowText, Enabled);
    } else {
        bar.setToolState(BarTool::ShowText, Disabled);
    }
    if (grammarRef && overlay) {
        overlay->addGrammarRef(grammarRef);
        bar.setToolState(BarTool::Grammar, Enabled);
    } else {
        bar.setToolState(BarTool::Grammar, Disabled);
    }
    if (!video.isNull()) {
        bar.offerVideo(video, videoSource);
        // On a video page the video is the page itself, never a tool beside it.
        bar.setToolState(BarTool::Video, qobject_cast<const VideoExercise *>(this) ? Disabled : Enabled);
    } else {
        bar.setToolState(BarTool::Video, Disabled);
    }
    bar.setToolState(BarTool::Check, Disabled);
    bar.resetShowAll();
}

void ExerciseBase::unloadOwnParts(Utilities::UnloadSteps &steps)
{
    steps.run([] { Console::line(UnloadLine); });
    steps.run([this] {
        if (soundChannel)
            soundChannel->stop();
    });
    steps.run([this] {
        if (_backgroundExists || _backgroundImage)
            Utilities::Dispose::image(_backgroundImage);
    });
    steps.run([this] {
        if (_rubrikExists || _rubrik)
            Utilities::Dispose::image(_rubrik);
    });
    steps.run([this] {
        if (showText)
            showText->unload();
    });
    steps.run([this] {
        if (grammarRef)
            grammarRef->unload();
    });
    steps.run([this] {
        // setScoreBox only stores the box, yet the exercise unloads it together with its own
        // parts.
        if (_scoreBox)
            _scoreBox->unload();
    });
    steps.run([this] {
        Utilities::Dispose::image(customTextImage);
        customTextBitmapData = QImage();
        // Frees texts that were collected but never drawn by initCustomTxts.
        customTxts.clear();
    });
    steps.run([this] {
        // The player belongs to the application and not to the exercise, so it is unloaded only by
        // an exercise that has a video.
        auto &player = Application::videoPlayer();
        if (!video.isNull() && player)
            player->unload();
    });
    steps.run([] {
        if (auto *bar = audioBar()) {
            bar->stopAudio();
            bar->setVisible(false);
        }
    });
    steps.run([] {
        if (controls::OnTopSprite *overlay = navigation().onTopSprite())
            overlay->exUnload();
    });
}

} // namespace exercises
