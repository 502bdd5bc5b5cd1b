#pragma once

#include "exercises/ExerciseBase.h"
#include "exercises/Karaoke/KaraokeImageExercise2Params.h"
#include "exercises/Karaoke/MainAudio.h"

#include <QList>
#include <QPointer>

#include <optional>

namespace platform::display {
class Image;
}

namespace exercises::Karaoke {

// The linked form of the picture karaoke: numbered karaoke objects, each with its own windows and
// sound, linked to pictures and texts of the page. While the main audio is in use the first
// object whose window holds the position is highlighted (its pictures glow, its texts take the
// highlight colour); while it is stopped a tap on a touchable linked thing highlights its object
// and plays the object's sound. Pictures take taps only on their opaque pixels. All of it comes
// from the object's "obj_params.xml".
class KaraokeImageExercise2 : public ExerciseBase
{
    Q_OBJECT
public:
    static inline const QString ParamsName = QStringLiteral("obj_params");
    static inline const QString AtlasName = QStringLiteral("karaokeImage_atlas");
    // Pixels at or below this alpha (0..255) take no taps.
    static constexpr int AlphaThreshold = 10;

    explicit KaraokeImageExercise2(const OptionalNotificationList &list = std::nullopt,
                                   const QString &text = QStringLiteral("Notification"));

    void presentExercise() override;
    // The per-frame check.
    void highlightObject();

    // Resolves every link of the objects to the first karaoke picture (by its number) or text
    // (by its id) and prepares what it found.
    void assignLinkedObjects(KaraokeImageExercise2Params &params);

    const KaraokeImageExercise2Params *params() const { return _params ? &*_params : nullptr; }
    quint32 imageGlowColor() const { return _imageGlowColor; }
    quint32 textHighlightColor() const { return _textHighlightColor; }
    // The object highlighted now (or tapped, its sound missing), or none.
    const KaraokeObjectParams *highlighted() const;

protected:
    void addToStage() override;
    void unloadOwnParts(Utilities::UnloadSteps &steps) override;

private:
    void thingTouched(platform::display::Event &event);
    void setListening(bool listening);
    void resetHighlighted();
    KaraokeObjectParams *objectAt(int index);

    std::optional<KaraokeImageExercise2Params> _params;
    quint32 _imageGlowColor = KaraokeImageExercise2Params::DefaultColor;
    quint32 _textHighlightColor = KaraokeImageExercise2Params::DefaultColor;
    bool _handleHtmlTexts = false;
    QList<QPointer<platform::display::Image>> _backgrounds;
    // The index of the highlighted object in the file's list, or -1.
    int _highlighted = -1;
    bool _listening = false;
    MainAudio _mainAudio;
};

} // namespace exercises::Karaoke
