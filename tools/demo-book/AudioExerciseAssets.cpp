#include "DemoBookWriter.h"
#include "PageVideo.h"

#include "UnitTypes/AudioSamplerPage.h"
#include "exercises/AudioButton/AudioButtonExercise.h"
#include "exercises/AudioText/AudioTextExercise.h"
#include "exercises/AudioTextBalloon/AudioTextBalloonExercise.h"
#include "exercises/ComicStrip/ComicStripExercise.h"
#include "exercises/ExerciseBase.h"

namespace demobook {

namespace {

using UnitTypes::AudioSamplerPage;
using Kind = AudioSamplerPage::Kind;
using Sample = AudioSamplerPage::Sample;

const QSize pageSize(1024, 582);
const QSize rubrikSize(700, 60);
const QSize backgroundSize(800, 390);
const QSize panelSize(900, 1200);
const QSize audioButtonSize(80, 80);
const QSize balloonSize(260, 120);
const QSize balloonButtonSize(64, 64);
const QSize clickAreaSize(280, 140);
const QSize stripPageSize(800, 400);
const QSize hideSize(380, 50);
const QSize tapAreaSize(40, 40);
const QSize hideButtonSize(60, 60);

QString objectFolder(const Sample &sample)
{
    return exercises::ExerciseBase::BooksFolder +
           QStringLiteral("1/unit/3/part%1/obj%2/").arg(sample.partNo).arg(sample.objNo);
}

QString filesPrefix(Kind kind)
{
    switch (kind) {
    case Kind::AudioButton:
        return exercises::AudioButton::AudioButtonExercise::FilesPrefix;
    case Kind::AudioText:
        return exercises::AudioText::AudioTextExercise::FilesPrefix;
    case Kind::ComicStrip:
        return exercises::ComicStrip::ComicStripExercise::FilesPrefix;
    default:
        return exercises::AudioTextBalloon::AudioTextBalloonExercise::FilesPrefix;
    }
}

QString sharedFolder(const QString &name)
{
    return exercises::ExerciseBase::SharedFolders + name + QLatin1Char('/');
}

// One spoken sound per text, named by the prefix and the index from 0.
void addSpoken(QList<DemoBookWriter::SpokenSound> &sounds, const QString &folder, const QString &soundPrefix,
               const QStringList &texts)
{
    for (qsizetype i = 0; i < texts.size(); ++i)
        sounds.append({folder + soundPrefix + QString::number(i) + QStringLiteral(".mp3"), texts.at(i)});
}

// Every optional extra: text panel, grammar, tapescript, a video description and the main audio.
void writeExtras(DemoBookWriter &writer, const Sample &sample, QList<DemoBookWriter::SpokenSound> &sounds)
{
    const QString folder = objectFolder(sample);
    const QString prefix = filesPrefix(sample.kind);
    // The comic strip's pictures are its pages.
    if (sample.kind != Kind::ComicStrip) {
        writer.writeTexture(folder + prefix + QStringLiteral("rubrik.png"), rubrikSize);
        writer.writeTexture(folder + prefix + QStringLiteral("BG.png"), backgroundSize);
    }
    writer.writeTexture(folder + QStringLiteral("showText.png"), panelSize);
    writer.writeTexture(folder + QStringLiteral("grammar.png"), panelSize);
    writer.writeTexture(folder + QStringLiteral("tapescript.png"), pageSize);
    // Beside the object folders, so that the exercise's queue does not read the film.
    const QString video = QStringLiteral("assets/books/book1/videos/unit3_part%1_obj%2.mp4")
                              .arg(sample.partNo)
                              .arg(sample.objNo);
    writePageVideo(writer, video, QStringLiteral("Unit 3, part %1, object %2").arg(sample.partNo).arg(sample.objNo));
    writer.writeText(folder + QStringLiteral("video.xml"), pageVideoDescription(video));
    const QString mainAudio = folder + QStringLiteral("obj%1.mp3").arg(sample.objNo);
    const QStringList lines = AudioSamplerPage::mainAudioLines(sample);
    if (lines.isEmpty())
        sounds.append({mainAudio, AudioSamplerPage::mainAudioWords(sample)});
    else
        writer.writeSpokenLines(mainAudio, lines, AudioSamplerPage::LineSlotMs);
}

void writeBalloonFolder(DemoBookWriter &writer, const QString &folder, QList<DemoBookWriter::SpokenSound> &sounds)
{
    using exercises::AudioTextBalloon::AudioTextBalloonExercise;
    writer.writeAtlas(folder + AudioTextBalloonExercise::AtlasName,
                      {{AudioTextBalloonExercise::BalloonPrefix + QStringLiteral("0"), balloonSize},
                       {AudioTextBalloonExercise::BalloonPrefix + QStringLiteral("1"), balloonSize},
                       {AudioTextBalloonExercise::ButtonPrefix + QStringLiteral("0_idle"), balloonButtonSize},
                       {AudioTextBalloonExercise::ButtonPrefix + QStringLiteral("1_playing"), balloonButtonSize}});
    addSpoken(sounds, folder, AudioTextBalloonExercise::SoundPrefix, AudioSamplerPage::balloonTexts());
}

void writeComicStripFolder(DemoBookWriter &writer, const QString &folder, QList<DemoBookWriter::SpokenSound> &sounds)
{
    using exercises::ComicStrip::ComicStripExercise;
    for (int page = 0; page < 3; ++page)
        writer.writeLabelledTexture(folder + ComicStripExercise::BackgroundPrefix + QString::number(page) +
                                        QStringLiteral(".png"),
                                    stripPageSize, QStringLiteral("Comic strip page %1").arg(page + 1));
    writer.writeTexture(folder + ComicStripExercise::HideButtonPrefix + QStringLiteral("0_shown.png"), hideButtonSize);
    writer.writeTexture(folder + ComicStripExercise::HideButtonPrefix + QStringLiteral("1_hidden.png"), hideButtonSize);
    addSpoken(sounds, folder, ComicStripExercise::SoundPrefix, AudioSamplerPage::comicStripLines());
}

} // namespace

// The object folders of unit 3's audio sampler page, rich or bare as its table says, and the
// shared folders of the audio exercise types.
void audioExerciseAssets(DemoBookWriter &writer)
{
    using exercises::AudioButton::AudioButtonExercise;
    writer.writeAtlas(sharedFolder(AudioButtonExercise::SharedFolder) + AudioButtonExercise::AtlasName,
                      {{AudioButtonExercise::ButtonPrefix + QStringLiteral("0_idle"), audioButtonSize},
                       {AudioButtonExercise::ButtonPrefix + QStringLiteral("1_playing"), audioButtonSize}});

    using exercises::AudioText::AudioTextExercise;
    writer.writeAtlas(sharedFolder(AudioTextExercise::SharedFolder) + AudioTextExercise::AtlasName,
                      {{AudioTextExercise::ClickTexture, clickAreaSize}});
    using exercises::ComicStrip::ComicStripExercise;
    writer.writeAtlas(sharedFolder(ComicStripExercise::SharedFolder) + ComicStripExercise::AtlasName,
                      {{ComicStripExercise::HideTexture, hideSize},
                       {ComicStripExercise::AreaFramesPrefix + QStringLiteral("0_plain"), tapAreaSize},
                       {ComicStripExercise::AreaFramesPrefix + QStringLiteral("1_help"), tapAreaSize}});

    QList<DemoBookWriter::SpokenSound> sounds;
    for (const Sample &sample : AudioSamplerPage::samples()) {
        const QString folder = objectFolder(sample);
        if (sample.folder == AudioSamplerPage::Folder::Rich)
            writeExtras(writer, sample, sounds);
        switch (sample.kind) {
        case Kind::AudioButton:
            addSpoken(sounds, folder, AudioButtonExercise::SoundPrefix, AudioSamplerPage::audioButtonWords());
            break;
        case Kind::AudioTextBalloon:
            writeBalloonFolder(writer, folder, sounds);
            break;
        case Kind::BalloonWithButtons:
            writeBalloonFolder(writer, folder, sounds);
            addSpoken(sounds, folder, AudioButtonExercise::SoundPrefix, {QStringLiteral("Let's listen!")});
            break;
        case Kind::AudioText:
            addSpoken(sounds, folder, AudioTextExercise::SoundPrefix, AudioSamplerPage::audioTextAreaWords());
            break;
        case Kind::ComicStrip:
            writeComicStripFolder(writer, folder, sounds);
            break;
        }
    }
    writer.writeSpokenSounds(sounds);
}

} // namespace demobook
