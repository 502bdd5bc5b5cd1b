#pragma once

#include "exercises/AudioButton/ExerciseSound.h"
#include "exercises/ExerciseBase.h"
#include "exercises/components/PlacedItems.h"
#include "exercises/Karaoke/KaraokeText.h"
#include "exercises/Karaoke/MainAudio.h"
#include "exercises/Karaoke/TimeDuration.h"

#include "platform/display/TextureAtlas.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QSizeF>

namespace platform::display {
class Event;
class FrameClip;
class Image;
class TextField;
} // namespace platform::display

namespace exercises::ComicStrip {

// A comic strip shown page by page: backgrounds, speech texts with a tap area each, and custom
// texts. While the page's main audio plays, the strip turns to the page whose window holds the
// position and lights the speech texts by their windows; while it is stopped, a tap area plays
// its text's sound. A toggle swaps every speech text for a hide picture, and the navigation
// bar's internal previous and next buttons turn the pages by hand.
class ComicStripExercise : public ExerciseBase
{
    Q_OBJECT
public:
    static inline const QString FilesPrefix = QStringLiteral("cs_");
    static inline const QString SharedFolder = QStringLiteral("ComicStrip");
    static inline const QString AtlasName = QStringLiteral("ComicStrip");
    static inline const QString BackgroundPrefix = QStringLiteral("cs_BG_");
    static inline const QString AreaFramesPrefix = QStringLiteral("cs_hide_area_");
    static inline const QString AreaPrefix = QStringLiteral("hide_area_");
    static inline const QString HideTexture = QStringLiteral("cs_hide");
    static inline const QString HideButtonPrefix = QStringLiteral("cs_hideBtn_");
    static inline const QString SoundPrefix = QStringLiteral("cs_sound_");
    static inline const QString StoryUnitType = QStringLiteral("story");

    // What one page shows: background numbers (0 for none), speech text numbers and custom
    // text numbers, each from 1.
    struct PageContents
    {
        QList<int> backgrounds;
        QList<int> texts;
        QList<int> customTexts;
    };
    struct Help
    {
        bool on = false;
        int firstPage = 1;
        bool hideObjects = false;
    };

    explicit ComicStripExercise(const QString &font, const OptionalNotificationList &list = std::nullopt,
                                const QString &text = QStringLiteral("Notification"));
    ~ComicStripExercise() override;

    void setBGImagesXY(const QList<QPointF> &points);
    void setBGImagesPercent(const QList<double> &factors);
    void setPresentParts(const QList<PageContents> &pages);
    void setPagesTimes(const Karaoke::KaraokeTimes &times);
    void setKaraokeTexts(const QString &text, double x, double y, double width, double height,
                         const QString &font = QStringLiteral("Arial"), double fontSize = 14, quint32 color = 0x000000,
                         bool bold = false, const QString &hAlign = QStringLiteral("center"),
                         const QString &vAlign = QStringLiteral("center"));
    void setKaraokeTimes(const Karaoke::KaraokeTimes &times);
    void setTextsFormats(double size, const QString &align = QStringLiteral("center"), qint64 beforeColor = 0x000000,
                         bool beforeBold = false, bool beforeItalic = false, qint64 afterColor = 0x0000FF,
                         bool afterBold = true, bool afterItalic = false);
    void setTextAreasXY(const QList<QPointF> &points);
    void setTextAreasDimensions(const QList<QSizeF> &sizes);
    void setHideImagesXY(const QList<QPointF> &points);
    void setHideImagesPercent(const QList<double> &factors);
    void setHideTextButton(double x, double y, double scale = 1);
    void setHelp(bool on, int firstPage = 1, bool hideObjects = false);

    // A colour argument that asks for the kind's own colour.
    static constexpr qint64 KindColor = -1;
    // Gives the field the strip's format of `kind` ("before" or "after"); KindColor takes the kind's colour.
    void setTextFormat(platform::display::TextField *field, const QString &kind, qint64 color = KindColor) const;
    // Changes only the colour: "before" to `color` (its before colour for KindColor), "after" to the after colour.
    void changeTxtColor(platform::display::TextField *field, const QString &kind, qint64 color = KindColor) const;

    bool offers(Operation operation) const override;
    int changePart(int step) override;
    void presentPart(int part) override;
    void presentExercise() override;
    void resetAudioButtons() override;
    // The per-frame check, every frame while the strip is shown.
    void startComicStrip();

    bool isSolved() const { return true; }

    Karaoke::KaraokeTexts txtKaraokeArray;

    int currentPart() const { return _currentPart; }
    int totalParts() const { return _totalParts; }
    bool soundFlag() const { return _soundFlag; }
    bool hiddenTexts() const { return _hiddenTexts; }
    int currentBGImage() const { return _currentBGImage; }
    quint32 afterColor() const { return _afterColor; }
    QList<platform::display::Image *> backgrounds() const;
    QList<platform::display::FrameClip *> textAreas() const;
    QList<platform::display::Image *> hideImages() const;
    QList<platform::display::TextField *> customTexts() const;
    platform::display::FrameClip *hideTextsButton() const;

protected:
    void addToStage() override;
    void unloadOwnParts(Utilities::UnloadSteps &steps) override;

private:
    // The colour of "before" text: `color`, or the before colour for KindColor.
    quint32 beforeColorOr(qint64 color) const;

    using Placed = components::PlacedItem<platform::display::Image>;
    struct Area
    {
        QPointer<platform::display::FrameClip> clip;
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
    };

    void makeObjects();
    void areaTouched(platform::display::FrameClip *area, platform::display::Event &event);
    void hideButtonTouched(platform::display::Event &event);
    void setAreasAnswering(bool answering);
    bool areasAnswer() const;
    void stopTapSound();
    void takeOffPage();
    void setInternalButtons(const QString &previous, const QString &next);

    QString _txtFont;
    QList<Placed> _backgroundImages;
    QList<PageContents> _presentArray;
    Karaoke::KaraokeTimes _pagesTimes;
    Karaoke::KaraokeTimes _txtKaraokeTimes;
    QList<Area> _textAreas;
    QList<Placed> _hiddenImage;
    Placed _hideTextsBtn;
    QList<QPointer<platform::display::TextField>> _customTexts;

    double _size = 14;
    QString _align = QStringLiteral("center");
    quint32 _beforeColor = 0x000000;
    bool _beforeBold = false;
    bool _beforeItalic = false;
    quint32 _afterColor = 0x000000;
    bool _afterBold = true;
    bool _afterItalic = false;
    Help _helpOn;

    int _currentPart = 0;
    int _totalParts = 0;
    bool _soundFlag = false;
    int _txtSoundPlaying = -1;
    bool _hiddenTexts = false;
    int _currentBGImage = 0;
    int _counter = 0;

    platform::display::TextureAtlas _atlas;
    Karaoke::MainAudio _player;
    AudioButton::ExerciseSound _sound;
};

} // namespace exercises::ComicStrip
