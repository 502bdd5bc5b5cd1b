/*
 * Declares an exercise that is configured through setters and then driven by taps. The setter
 * lists are parallel by index: one group describes the source pictures, one the slots with their
 * buttons and answers, one the show pictures. The build turns them into display objects that are
 * held through QPointer, so a deleted object reads as null.
 */
#pragma once

#include "exercises/ExerciseBase.h"

#include "platform/display/TextureAtlas.h"

#include <QList>
#include <QPointF>
#include <QPointer>

namespace exercises::components {
class ClickBG;
class ExerciseCheckButton;
}

namespace exercises::DragAndDropPictures {

class DragBasePictureObject;
class DragPictureObject;
class DropPictureObject;

// Putting pictures into their places on a drawing: tap a picture, then an empty slot, and the
// picture jumps into it. Each slot has its own check button; the navigation bar checks every
// filled slot at once, and show-all shows every slot with its right picture.
class DragAndDropPicturesExercise : public ExerciseBase
{
    Q_OBJECT
public:
    // Begins the names of the exercise's textures and of the object's atlas, as in dndp_drag_0,
    // dndp_drop_0 and dndp_atlas.
    static inline const QString FilesPrefix = QStringLiteral("dndp_");
    static inline const QString SharedFolder = QStringLiteral("DragAndDropPictures");
    static inline const QString SharedAtlasName = QStringLiteral("DragAndDropPictures");
    static inline const QString CheckButtonPrefix = QStringLiteral("dndp_CheckButton_");
    static inline const QString ShowMCsMissingLine =
        QStringLiteral("Drag & Drop Pictures Exercise, Show MCs do not exist");
    static inline const QString EmptySlotLine =
        QStringLiteral("Drag And Drop Exercise, Please Click on a Drag Object First");
    static constexpr quint32 FilterColor = 0x0000FF;
    // Vertical step from one copy to the next when helpOn spreads them.
    static constexpr double CopySpacing = 50;

    explicit DragAndDropPicturesExercise(const OptionalNotificationList &list = std::nullopt,
                                         const QString &text = QStringLiteral("Notification"));

    void helpOn(bool drag, bool show);
    void setColors(quint32 normal, quint32 correct, quint32 wrong);
    void setDropMCsXY(const QList<QPointF> &points) { _sourcesXY = points; }
    void setDropMCsPercent(const QList<double> &scales) { _sourcesPercent = scales; }
    // How many copies each picture gets; a missing entry counts as 0.
    void setDropMCsTimes(const QList<int> &times) { _sourcesTimes = times; }
    void setHitMCsXY(const QList<QPointF> &points);
    void setHitMCsPercent(const QList<double> &scales) { _slotsPercent = scales; }
    void setHitMCsCheckButtonsXY(const QList<QPointF> &points) { _buttonsXY = points; }
    void setHitMCsCheckButtonsPercent(const QList<double> &scales) { _buttonsPercent = scales; }
    // The 1-based source picture of each slot.
    void setAnswers(const QList<int> &answers) { _answers = answers; }
    void setShowMCsXY(const QList<QPointF> &points);
    void setShowMCsPercent(const QList<double> &scales);
    void addClickBG(components::ClickBG *background, bool addToExercise = true, bool addListener = true);

    void checkAll() override;
    void uncheckAll() override;
    void showAll() override;
    void hideAll() override;

    // Set this to true before calling setShowMCsXY or setShowMCsPercent, which otherwise drop
    // their argument.
    bool showMCsExist = false;
    // Brought up to date by recount only while every filled slot is checked, so it can keep an
    // older value in between.
    bool isSolved = false;

    QList<DragBasePictureObject *> sources() const;
    QList<DragPictureObject *> copies() const;
    QList<DropPictureObject *> dropSlots() const;
    // 0-based slot.
    components::ExerciseCheckButton *slotButton(int slot) const;
    DragPictureObject *solutionPicture(int slot) const;
    components::ExerciseCheckButton *solutionButton(int slot) const;
    platform::display::Image *showImage(int slot) const;
    DragPictureObject *currDrag() const;
    static constexpr int NoSlotSelected = -1;
    // The 1-based selected slot, or NoSlotSelected.
    int dropFlag() const { return _dropFlag; }

protected:
    void addToStage() override;
    void presentExercise() override;
    void unloadOwnParts(Utilities::UnloadSteps &steps) override;

private:
    void initDropMCs();
    void initDragMCs();
    void initHitMCs();
    void initSolutionMCs();
    void initShowMCs();

    void copyTapped(DragPictureObject &copy);
    void sourceTapped(int picture);
    void slotTapped(int slot);
    void clickBGTapped();
    void checkButtonTapped(int slot);

    // Filling needs a copy; with fill false the slot's current occupant is sent home and the copy
    // argument is ignored.
    void hitActive(DropPictureObject &slot, DragPictureObject *copy, bool fill);
    void grade(DropPictureObject &slot);
    void ungrade(DropPictureObject &slot);
    void removeFilters();
    // Ends the selection; the selected copy loses its selection glow unless a check coloured it.
    void deselect();
    void listenToSlot(DropPictureObject &slot, bool listen);
    void listenToSources(bool listen);
    // Pass true when a check has changed, as that also refreshes the score box.
    void recount(bool refreshScoreBox);
    DragPictureObject *copyOf(int picture, int copy) const;
    DragPictureObject *occupantOf(const DropPictureObject &slot) const;
    DropPictureObject *slotHolding(const DragPictureObject &copy) const;
    platform::display::Texture pictureTexture(int picture) const;

    bool _helpOnDrag = false;
    bool _helpOnShow = false;
    quint32 _normalColor = 0x000000;
    quint32 _correctColor = 0x6DB31A;
    quint32 _wrongColor = 0xE30013;
    QList<QPointF> _sourcesXY;
    QList<double> _sourcesPercent;
    QList<int> _sourcesTimes;
    QList<QPointF> _slotsXY;
    QList<double> _slotsPercent;
    QList<QPointF> _buttonsXY;
    QList<double> _buttonsPercent;
    QList<int> _answers;
    // Indexed by picture, like _showPercent, whereas _showImages is indexed by slot.
    QList<QPointF> _showXY;
    QList<double> _showPercent;

    platform::display::TextureAtlas _dndpAtlas;
    platform::display::TextureAtlas _exAtlas;
    // Holds one source per picture, while _copies is a flat list with several per picture, so
    // copies are found by their numbers and not by index.
    QList<QPointer<DragBasePictureObject>> _sources;
    QList<QPointer<DragPictureObject>> _copies;
    QList<QPointer<DropPictureObject>> _slots;
    QList<QPointer<components::ExerciseCheckButton>> _slotButtons;
    // Runs in step with _slots, _slotButtons and _solutionButtons: index 0 belongs to slot 1.
    QList<QPointer<DragPictureObject>> _solutions;
    QList<QPointer<components::ExerciseCheckButton>> _solutionButtons;
    QList<QPointer<platform::display::Image>> _showImages;
    QPointer<components::ClickBG> _clickBG;
    bool _clickBGAdded = false;
    bool _clickBGListened = false;
    // Set together with _dropFlag when the selected copy sits in a slot; for a copy at home
    // _dropFlag stays NoSlotSelected.
    QPointer<DragPictureObject> _currDrag;
    int _dropFlag = NoSlotSelected;
    // While true, the tap handlers return without doing anything.
    bool _showingAll = false;
};

} // namespace exercises::DragAndDropPictures
