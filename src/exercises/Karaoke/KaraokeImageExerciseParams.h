#pragma once

#include "Params/ImageParams.h"
#include "Params/TextParams.h"
#include "exercises/ExerciseParams.h"
#include "exercises/Karaoke/KaraokeImageParams.h"

#include <QList>

namespace exercises::Karaoke {

// The data file of an image karaoke ("obj_params.xml", picture form): the background pictures
// and fixed texts of the page, the glow colour, and the karaoke pictures with their windows, all
// in file order.
class KaraokeImageExerciseParams : public ExerciseParams
{
public:
    explicit KaraokeImageExerciseParams(const QDomElement &root);

    // 24-bit RGB; decimal or "0x" hexadecimal in the file, 0 (black) when absent or unreadable.
    quint32 glowColor() const { return _glowColor; }
    const QList<KaraokeImageParams> &karaokeImages() const { return _karaokeImages; }
    QList<KaraokeImageParams> &karaokeImages() { return _karaokeImages; }
    const QList<Params::ImageParams> &imagesParams() const { return _imagesParams; }
    QList<Params::ImageParams> &imagesParams() { return _imagesParams; }
    const QList<Params::TextParams> &textsParams() const { return _textsParams; }

protected:
    void processXML(const QDomElement &root) override;

private:
    quint32 _glowColor = 0;
    QList<KaraokeImageParams> _karaokeImages;
    QList<Params::ImageParams> _imagesParams;
    QList<Params::TextParams> _textsParams;
};

} // namespace exercises::Karaoke
