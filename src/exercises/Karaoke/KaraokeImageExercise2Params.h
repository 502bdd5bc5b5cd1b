#pragma once

#include "Params/ImageParams.h"
#include "Params/TextParams.h"
#include "exercises/ExerciseParams.h"
#include "exercises/Karaoke/KaraokeObjectParams.h"

#include <QList>

namespace exercises::Karaoke {

// The data file of a linked image karaoke ("obj_params.xml", object form): background pictures
// and fixed texts, the colours, the karaoke pictures and texts, and the karaoke objects that link
// them, all in file order.
class KaraokeImageExercise2Params : public ExerciseParams
{
public:
    static constexpr quint32 DefaultColor = 0x0000FF;

    explicit KaraokeImageExercise2Params(const QDomElement &root);

    // 24-bit RGB; absent, unreadable or 0 keeps 0x0000FF.
    quint32 imageGlowColor() const { return _imageGlowColor; }
    quint32 textHighlightColor() const { return _textHighlightColor; }
    bool handleHtmlTexts() const { return _handleHtmlTexts; }

    QList<Params::ImageParams> &imagesParams() { return _imagesParams; }
    const QList<Params::ImageParams> &imagesParams() const { return _imagesParams; }
    const QList<Params::TextParams> &textsParams() const { return _textsParams; }
    QList<Params::ImageParams> &karaokeImagesParams() { return _karaokeImagesParams; }
    const QList<Params::ImageParams> &karaokeImagesParams() const { return _karaokeImagesParams; }
    QList<Params::TextParams> &karaokeTextsParams() { return _karaokeTextsParams; }
    const QList<Params::TextParams> &karaokeTextsParams() const { return _karaokeTextsParams; }
    QList<KaraokeObjectParams> &karaokeObjects() { return _karaokeObjects; }
    const QList<KaraokeObjectParams> &karaokeObjects() const { return _karaokeObjects; }

protected:
    void processXML(const QDomElement &root) override;

private:
    quint32 _imageGlowColor = DefaultColor;
    quint32 _textHighlightColor = DefaultColor;
    bool _handleHtmlTexts = false;
    QList<Params::ImageParams> _imagesParams;
    QList<Params::TextParams> _textsParams;
    QList<Params::ImageParams> _karaokeImagesParams;
    QList<Params::TextParams> _karaokeTextsParams;
    QList<KaraokeObjectParams> _karaokeObjects;
};

} // namespace exercises::Karaoke
