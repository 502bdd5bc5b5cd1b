#pragma once

#include "exercises/ExerciseBase.h"
#include "exercises/Karaoke/KaraokeImageExerciseParams.h"
#include "exercises/Karaoke/MainAudio.h"

#include <QList>
#include <QPointer>

#include <optional>

namespace platform::display {
class Image;
class TouchEvent;
}

namespace exercises::Karaoke {

// The picture form of the karaoke: pictures of a scene, each tied to windows of the page's main
// audio. While the audio is in use the first picture whose window holds the position glows; while
// it is stopped a tap on a picture plays the picture's own sound with the picture glowing. All of
// it comes from the object's "obj_params.xml"; the page only creates the exercise.
class KaraokeImageExercise : public ExerciseBase
{
    Q_OBJECT
public:
    static inline const QString ParamsName = QStringLiteral("obj_params");
    static constexpr double GlowBlur = 16;

    explicit KaraokeImageExercise(const OptionalNotificationList &list = std::nullopt,
                                  const QString &text = QStringLiteral("Notification"));

    void presentExercise() override;
    // The per-frame check.
    void highlightTxt();

    // Read once the folder has loaded; none before, or when the file is missing.
    const KaraokeImageExerciseParams *params() const { return _params ? &*_params : nullptr; }
    quint32 glowColor() const { return _glowColor; }
    QList<platform::display::Image *> karaokePictures() const;
    QList<platform::display::Image *> backgroundPictures() const;
    // The picture that glows now (or was tapped and has no sound), or none.
    platform::display::Image *highlighted() const { return _highlighted.data(); }

protected:
    void addToStage() override;
    void unloadOwnParts(Utilities::UnloadSteps &steps) override;

private:
    void pictureTouched(platform::display::TouchEvent &event);
    void setPicturesListening(bool listening);
    void glow(platform::display::Image *picture) const;
    void removeGlow();

    std::optional<KaraokeImageExerciseParams> _params;
    quint32 _glowColor = 0;
    QList<QPointer<platform::display::Image>> _backgrounds;
    QList<QPointer<platform::display::Image>> _pictures;
    QPointer<platform::display::Image> _highlighted;
    bool _listening = false;
    MainAudio _mainAudio;
};

} // namespace exercises::Karaoke
