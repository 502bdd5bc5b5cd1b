#pragma once

#include "Utilities/Tools.h"
#include "components/NotificationEntry.h"
#include "exercises/ExerciseOperations.h"
#include "screens/Screen.h"

#include "platform/audio/Sound.h"

#include <QDomDocument>
#include <QImage>
#include <QPointer>
#include <QString>

#include <cmath>
#include <limits>
#include <optional>

namespace platform::audio {
class SoundChannel;
}
namespace platform::display {
class Image;
class TextureAtlas;
}
namespace components {
class ShowText;
class GrammarReference;
}
namespace UnitTypes {
class UnitTypeBase;
}
namespace Params {
class ImageParams;
class TextParams;
}

namespace exercises {

namespace components {
class ScoreBox;
}

// Where the notification's text box stands and how it looks; every type takes these.
struct NotificationBoxParams
{
    double x = 219;
    double y = 153;
    double width = 592;
    double height = 200;
    QString font = QStringLiteral("Chalkboard");
    double fontSize = 24;
    quint32 fontColor = 0x018CC5;
    bool fontBold = false;
    QString hAlign = QStringLiteral("center");
    QString vAlign = QStringLiteral("center");
};

// What one answer item of an exercise says of itself when the counters are recounted.
struct ItemState
{
    bool active = false;
    bool checked = false;
    bool correct = false;
};

// The counters of an exercise's answer items; `score` counts the items both checked and correct.
struct ItemCount
{
    int active = 0;
    int checked = 0;
    int correct = 0;
    int score = 0;

    void add(const ItemState &item)
    {
        active += item.active ? 1 : 0;
        checked += item.checked ? 1 : 0;
        correct += item.correct ? 1 : 0;
        score += item.checked && item.correct ? 1 : 0;
    }
    bool operator==(const ItemCount &) const = default;
};

// The base of every activity a page object holds. It loads the object's folder (and the shared
// folder of its type) into its own queue, lets the type build once the queue has loaded, wires the
// object's extras into the navigation bar (text panel, grammar reference, video description, the
// page's main audio), keeps the score counters that the check button and the score box sum, and
// frees all of it in one guarded unload. The lifecycle is the screens' one: loading that ends
// after an unload builds nothing, and the unload runs once.
class ExerciseBase : public screens::Screen, public ExerciseOperations
{
    Q_OBJECT
public:
    using NotificationBox = NotificationBoxParams;
    // No list makes no notification; an empty list makes one without icons.
    using OptionalNotificationList = std::optional<::components::NotificationList>;

    static inline const QString UnloadLine = QStringLiteral("ExerciseBase, unload");
    static inline const QString BooksFolder = QStringLiteral("assets/books/book");
    static inline const QString SharedFolders = QStringLiteral("assets/exercises/");

    ~ExerciseBase() override;

    // "assets/books/book1/unit/3/part2/obj1": the object folder of the navigation position.
    static QString objectFolder();

    // Counters and flags, read by the check button and the score box.
    int score() const { return _score; }
    int checkedNum() const override { return _checkedNum; }
    int activeNum() const override { return _activeNum; }
    int correctNum() const override { return _correctNum; }
    int totalNum() const override { return _totalNum; }
    bool hasShowAll() const override { return _hasShowAll; }
    bool isCheckable() const override { return _isCheckable; }

    components::ScoreBox *scoreBox() const;
    void setScoreBox(components::ScoreBox *box);
    void updateScoreBox() override;
    void setForceBravo(bool value) { _forceBravo = value; }

    // The four answer operations, which most types offer (empty where there is nothing to do).
    bool offers(Operation operation) const override;

    // Picture settings; a page sets all four of a picture that exists.
    void setBackgroundPercent(double value) { _backgroundPercent = value; }
    void setBackgroundX(double value) { _backgroundX = value; }
    void setBackgroundY(double value) { _backgroundY = value; }
    void setBackgroundExists(bool value) { _backgroundExists = value; }
    void setRubrikPercent(double value) { _rubrikPercent = value; }
    void setRubrikX(double value) { _rubrikX = value; }
    void setRubrikY(double value) { _rubrikY = value; }
    void setRubrikExists(bool value) { _rubrikExists = value; }

    // The base's last step of presenting: score box, notification, the bar's tools.
    virtual void presentExercise();

    using Screen::assets;
    const QString &filesPrefix() const { return _filesPrefix; }
    bool isPresented() const { return _presented; }
    platform::display::Image *backgroundImage() const;
    platform::display::Image *rubrik() const;
    // The page object the exercise was added to, or none.
    UnitTypes::UnitTypeBase *pageObject() const;

    QPointer<::components::ShowText> showText;
    QPointer<::components::GrammarReference> grammarRef;
    // The object's video description; null when it has none.
    QDomDocument video;
    QString videoSource;  // the file `video` was read from
    bool showTextFieldBorder = false;
    platform::audio::Sound audio;
    QPointer<platform::display::Image> customTextImage;
    QImage customTextBitmapData;
    // Added by Tools::addCustomText before presentation, frozen into one picture by initCustomTxts.
    Utilities::CustomTexts customTxts;
    QPointer<platform::audio::SoundChannel> soundChannel;

signals:
    // The exercise has built what it shows from its loaded folder.
    void presented();

protected:
    // `type` names the exercise (its qualified class name) in its console lines.
    explicit ExerciseBase(const QMetaObject &type, const OptionalNotificationList &list = std::nullopt,
                          const QString &text = {}, const NotificationBox &box = {});

    // The last step of a type's constructor: queues the object folder, then the type's shared
    // folder under "assets/exercises/" when it has one, and starts loading; at the end the
    // build step `addToStage` runs, unless the exercise was unloaded first.
    void loadAssets(const QString &sharedFolder = {});
    // What a type offers the navigation bar's check and show-all buttons.
    enum class Answers { None, ShowAll, CheckAndShowAll };
    // The constructor steps the types share: the prefix of their file names, the answers they
    // offer, then `loadAssets`.
    void setUpType(const QString &filesPrefix, Answers answers, const QString &sharedFolder = {});

    // Looks up the object's extras in the queue and hands the main audio to the audio bar.
    void setParameters(const platform::assets::AssetQueue &queue);
    std::optional<QDomElement> objectRecordElement(const QString &xmlName) const;
    // Builds the background (prefix + "BG") or rubric (prefix + "rubrik") picture when its flag
    // is set, at its place and scaled by its percent, and adds it on top. A flag set for a picture
    // the folder lacks writes a console line and builds none, so the page stays usable.
    platform::display::Image *addBackground();
    platform::display::Image *addRubrik();
    // Freezes the custom texts into one picture above the exercise's children.
    void initCustomTxts();
    // The queue's atlas of the name, or an empty one and a console line that says it is missing.
    platform::display::TextureAtlas atlasOrLine(const QString &atlasName) const;
    // The pictures a parameters file places: one for each record whose texture the queue holds,
    // added on top in order (a console line for each it lacks, and the others still come).
    QList<QPointer<platform::display::Image>> addPlacedPictures(QList<Params::ImageParams> &images);
    // The texts a parameters file places, as custom texts centred in their boxes.
    void addPlacedTexts(const QList<Params::TextParams> &texts);
    // The record of the object's parameters file, when the queue holds it; otherwise none and the
    // line "<name>, <xmlName> not found.".
    template <typename Record>
    std::optional<Record> readObjectRecord(const QString &xmlName) const
    {
        const std::optional<QDomElement> element = objectRecordElement(xmlName);
        if (!element)
            return std::nullopt;
        return std::optional<Record>(std::in_place, *element);
    }
    // The settings of the queue; then, for a record that was read, the pictures it places (kept
    // in `pictures`) and its texts.
    template <typename Record>
    void setParametersAndPlace(std::optional<Record> &record, QList<QPointer<platform::display::Image>> &pictures)
    {
        setParameters(assets());
        if (!record)
            return;
        pictures.append(addPlacedPictures(record->imagesParams()));
        addPlacedTexts(record->textsParams());
    }

    // An exercise counts as built, and its page may be seen, once its build step has returned,
    // whatever its folder held. A kind that builds later (after a background load) puts that off
    // in its build step and marks itself once it has built.
    void buildLater() { _buildsLater = true; }
    void markBuilt();
    void buildStepReturned() override;

    // Frees the base's parts; types free their own first, then call this.
    void unloadOwnParts(Utilities::UnloadSteps &steps) override;

    bool forceBravo() const { return _forceBravo; }

    // Recounts the score counters from every item, each asked by `stateOf` for its state, so
    // that the check button's and the score box's sums follow the items as they are now.
    template <typename Items, typename StateOf>
    ItemCount countItems(const Items &items, StateOf stateOf)
    {
        ItemCount count;
        for (const auto &item : items)
            count.add(stateOf(item));
        _activeNum = count.active;
        _checkedNum = count.checked;
        _correctNum = count.correct;
        _score = count.score;
        return count;
    }

    static constexpr double Unset = std::numeric_limits<double>::quiet_NaN();

    QString _filesPrefix;
    int _score = 0;
    int _checkedNum = 0;
    int _activeNum = 0;
    int _correctNum = 0;
    int _totalNum = 0;
    bool _hasShowAll = false;
    bool _isCheckable = false;

    double _backgroundX = Unset;
    double _backgroundY = Unset;
    double _backgroundPercent = Unset;
    bool _backgroundExists = false;
    double _rubrikX = Unset;
    double _rubrikY = Unset;
    double _rubrikPercent = Unset;
    bool _rubrikExists = false;

private:
    void onAddedToStage(platform::display::Event &event);
    platform::display::Image *addPicture(const QString &textureName, double x, double y, double percent);
    void presentTools();

    QPointer<platform::display::Image> _backgroundImage;
    QPointer<platform::display::Image> _rubrik;
    QPointer<components::ScoreBox> _scoreBox;
    bool _forceBravo = false;
    bool _presented = false;
    bool _buildsLater = false;
};

} // namespace exercises
