/*
 * Works out, from the page tables of the unit types, which object folders the book has and which
 * files each one names. objectFolders goes through the unit types in a fixed order and passes
 * their pages to addFolders, which makes one folder per page and merges the assets of its
 * exercises. For each exercise assetsOf lists the pieces common to many types first, then
 * typeAssets adds what the exercise's own settings call for. The result is only a description: no
 * file is read or written, and a caller may choose other sizes, as the activity-book writer does.
 */
#include "PageFolders.h"
#include "UnitTypes/PageArea.h"

#include "UnitTypes/Poster/PosterBase.h"
#include "UnitTypes/Revision/RevisionBase.h"
#include "UnitTypes/RevisionWork/RevisionWorkBase.h"
#include "UnitTypes/SingMake/SingMakeBase.h"
#include "UnitTypes/Unit/UnitBase.h"
#include "UnitTypes/Work/WorkBase.h"
#include "exercises/AudioButton/AudioButtonExercise.h"
#include "exercises/Circle/CircleExercise.h"
#include "exercises/Color/ColorClickExercise.h"
#include "exercises/DisplayExercise.h"
#include "exercises/DragAndDropPictures/DragAndDropPicturesExercise.h"
#include "exercises/ExerciseBase.h"
#include "exercises/FlashcardsExercise/FlashcardsExercise.h"
#include "exercises/Follow/FollowExercise.h"
#include "exercises/Karaoke/KaraokeExercise.h"
#include "exercises/Karaoke/KaraokeImageExercise2.h"
#include "exercises/Matching/MatchingExercise.h"
#include "exercises/MultipleChoice/MultipleChoiceExercise.h"
#include "exercises/ShowAnswer/ShowAnswerPicturesExercise.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace pagefolders {

namespace {

using namespace UnitTypes;
using Kind = Asset::Kind;

// A rubric fits beside its place at the top of the page (x up to 464.5), a song's background
// behind all its lines.
const QSize RubrikSize(480, 50);
const QSize BackgroundSize(800, 390);
const QSize SongBackgroundSize(1000, 540);
// One size serves for numbered pictures and atlas regions alike, since the listing does not look
// at each item's layout.
const QSize ItemSize(120, 120);
// The smallest background worth drawing, wherever a page puts it.
const QSize SmallestBackground(120, 100);

// A background of `size` cut to what the page shows from its place at `percent`, so that none
// runs past the page's right edge or under the navigation bar.
QSize fittedOnPage(const QSize &size, const PicturePlacement &place)
{
    // The picture is drawn scaled by percent, so the room left on the page is divided by it: 300
    // units of room at 0.5 allow a picture 600 wide. Zero or less counts as 1, which also avoids a
    // division by zero.
    const double scale = place.percent > 0 ? place.percent : 1;
    const int width = static_cast<int>((PageArea::Width - place.x) / scale);
    const int height = static_cast<int>((PageArea::Height - place.y) / scale);
    // The clamp needs a size no smaller than SmallestBackground, which both background constants
    // meet. The lower bound wins over the room left, so 60 units of room still give a width of
    // 120.
    return {std::clamp(width, SmallestBackground.width(), size.width()),
            std::clamp(height, SmallestBackground.height(), size.height())};
}

// The file-name prefix of a type's pictures; empty for the types that name none.
QString prefixOf(const ExerciseSettings &settings)
{
    // The lambda is instantiated once for each settings type, and std::visit needs one return type
    // from all of them, hence the explicit QString. A type added to the variant without a branch
    // here compiles and falls to the empty prefix, so its background would be named plain "BG".
    return std::visit(
        [](const auto &record) -> QString {
            using Record = std::decay_t<decltype(record)>;
            if constexpr (std::is_same_v<Record, DisplaySettings>)
                return exercises::DisplayExercise::FilesPrefix;
            else if constexpr (std::is_same_v<Record, AudioButtonSettings>)
                return exercises::AudioButton::AudioButtonExercise::FilesPrefix;
            else if constexpr (std::is_same_v<Record, DragAndDropSettings>)
                return exercises::DragAndDropPictures::DragAndDropPicturesExercise::FilesPrefix;
            else if constexpr (std::is_same_v<Record, MatchingSettings>)
                return exercises::Matching::MatchingExercise::FilesPrefix;
            else if constexpr (std::is_same_v<Record, MultipleChoiceSettings>)
                return QStringLiteral("mc_");
            else if constexpr (std::is_same_v<Record, ShowAnswerSettings>)
                return exercises::ShowAnswer::ShowAnswerPicturesExercise::FilesPrefix;
            else if constexpr (std::is_same_v<Record, ColorClickSettings>)
                return exercises::Color::ColorClickExercise::FilesPrefix;
            else if constexpr (std::is_same_v<Record, CircleSettings>)
                return exercises::Circle::CircleExercise::FilesPrefix;
            else if constexpr (std::is_same_v<Record, FollowSettings>)
                return exercises::Follow::FollowExercise::FilesPrefix;
            else if constexpr (std::is_same_v<Record, FlashcardsSettings>)
                return exercises::FlashcardsExercise::FlashcardsExercise::FilesPrefix;
            else if constexpr (std::is_same_v<Record, KaraokeSettings>)
                return exercises::Karaoke::KaraokeExercise::FilesPrefix;
            else if constexpr (std::is_same_v<Record, KaraokeImageSettings> ||
                               std::is_same_v<Record, KaraokeImage2Settings>)
                return QStringLiteral("karaokeImage_");
            else
                return QString();
        },
        settings);
}

// This helper and the next three fill Asset by position, so a change to the order of its fields
// must be carried through all of them and through the two places below that build an Asset
// directly.
Asset picture(const QString &name, QSize size)
{
    return {Kind::Picture, name, size, {}, {}, 0, {}};
}

// The words are what the sound file is to say; a sound has no size.
Asset sound(const QString &name, const QString &words)
{
    return {Kind::Sound, name, {}, {}, {}, 0, words};
}

// All the regions share one size; the regions go into the parts field.
Asset atlas(const QString &name, const QStringList &regions, QSize size)
{
    return {Kind::Atlas, name, size, regions, {}, 0, {}};
}

// The kind goes into the field that holds a sound's spoken words, and the words go into the one
// that holds an atlas's region names. Code that reads those fields must look at the asset's kind
// first.
Asset data(const QString &name, const QString &kind, const QStringList &words = {})
{
    return {Kind::Data, name, {}, words, {}, 0, kind};
}

// The song's lines, each spoken from the start of each of its windows, in the order they sound.
Asset songAudio(const KaraokeSettings &song, int obj)
{
    // One sounding of one line; a line with several windows, such as a chorus, gives several of
    // these.
    struct Spoken
    {
        double from;
        double to;
        QString text;
    };
    QList<Spoken> spoken;
    for (qsizetype line = 0; line < song.lines.size(); ++line) {
        // A line with no entry in times yields an empty list and so adds nothing.
        for (const Window &window : song.times.value(line))
            spoken.append({window.from, window.to, song.lines.at(line).text});
    }
    std::sort(spoken.begin(), spoken.end(), [](const Spoken &a, const Spoken &b) { return a.from < b.from; });
    Asset audio{Kind::MainAudio, QStringLiteral("obj%1").arg(obj), {}, {}, {}, 0, {}};
    for (const Spoken &part : spoken) {
        // The texts and the starts are parallel lists: the same index in both means the same
        // sounding.
        audio.parts.append(part.text);
        audio.startsMs.append(part.from);
        // The maximum is taken because the line that starts last need not end last. A latest end
        // of 10000 gives a length of 11500, and a song with no windows keeps 0.
        audio.lengthMs = std::max(audio.lengthMs, part.to + 1500);
    }
    return audio;
}

// Adds the files that depend on the type of exercise. The variant holds one type at a time, so at
// most one branch runs. Types with no branch, such as the display, matching and multiple-choice
// ones, add nothing here and keep only what assetsOf lists for them.
void typeAssets(QList<Asset> &assets, const ExerciseSettings &settings, int obj)
{
    if (const auto *buttons = std::get_if<AudioButtonSettings>(&settings)) {
        // File names count from 0 but the spoken number from 1, so the file ending in 0 says
        // "Listen, sound 1."
        for (qsizetype index = 0; index < buttons->xy.size(); ++index)
            assets.append(sound(exercises::AudioButton::AudioButtonExercise::SoundPrefix + QString::number(index),
                                QStringLiteral("Listen, sound %1.").arg(index + 1)));
    } else if (const auto *drag = std::get_if<DragAndDropSettings>(&settings)) {
        const QString prefix = exercises::DragAndDropPictures::DragAndDropPicturesExercise::FilesPrefix;
        QStringList regions;
        // There is one drag region for each drop place, then a single drop region whatever their
        // number. With 4 drop places, 3 hit places and showMCsExist set, the atlas has 4 + 1 + 3 =
        // 8 regions.
        for (qsizetype index = 0; index < drag->dropXY.size(); ++index)
            regions.append(prefix + QStringLiteral("drag_") + QString::number(index));
        regions.append(prefix + QStringLiteral("drop_0"));
        if (drag->showMCsExist) {
            for (qsizetype index = 0; index < drag->hitXY.size(); ++index)
                regions.append(prefix + QStringLiteral("show_") + QString::number(index));
        }
        assets.append(atlas(prefix + QStringLiteral("atlas"), regions, ItemSize));
    } else if (const auto *answers = std::get_if<ShowAnswerSettings>(&settings)) {
        // These pictures count from 1, unlike the button sounds and the drag regions.
        for (qsizetype index = 1; index <= answers->picturesXY.size(); ++index)
            assets.append(picture(exercises::ShowAnswer::ShowAnswerPicturesExercise::PicturePrefix +
                                      QString::number(index),
                                  ItemSize));
    } else if (const auto *colour = std::get_if<ColorClickSettings>(&settings)) {
        QStringList regions;
        // Item ids count from 1 and region names from 0, so id 3 becomes "item_2".
        for (const ColorItem &item : colour->items)
            regions.append(exercises::Color::ColorClickExercise::FilesPrefix + QStringLiteral("item_") +
                           QString::number(item.id - 1));
        assets.append(atlas(exercises::Color::ColorClickExercise::ObjectAtlasName, regions, ItemSize));
    } else if (const auto *circle = std::get_if<CircleSettings>(&settings)) {
        QStringList regions;
        // Here the id goes into the name unchanged; the activity-book writer rebuilds this same
        // name to find the object's size, so the two must change together.
        for (const UnitTypes::CircleObject &object : circle->objects)
            regions.append(exercises::Circle::CircleExercise::FilesPrefix + QString::number(object.id));
        assets.append(atlas(exercises::Circle::CircleExercise::AtlasName, regions, ItemSize));
    } else if (const auto *follow = std::get_if<FollowSettings>(&settings)) {
        QStringList arrows;
        for (qsizetype arrow = 1; arrow <= follow->arrowXY.size(); ++arrow)
            arrows.append(exercises::Follow::FollowExercise::ArrowPrefix + QString::number(arrow));
        assets.append(atlas(exercises::Follow::FollowExercise::ArrowAtlasName, arrows, ItemSize));
    } else if (const auto *cards = std::get_if<FlashcardsSettings>(&settings)) {
        QStringList names;
        // Cards may share a sound; each name is kept once, in the order it first appears.
        for (const Flashcard &card : cards->cards) {
            for (const QString &name : card.sounds) {
                if (!names.contains(name))
                    names.append(name);
            }
        }
        for (const QString &name : names)
            assets.append(sound(name, QStringLiteral("Card sound %1.").arg(name)));
    } else if (const auto *song = std::get_if<KaraokeSettings>(&settings)) {
        // A song gets one audio file with all its lines at their times, and then one short sound
        // for each line, counted from 0. A line sung twice still has only one short sound.
        assets.append(songAudio(*song, obj));
        for (qsizetype line = 0; line < song->lines.size(); ++line)
            assets.append(sound(exercises::Karaoke::KaraokeExercise::FilesPrefix + QStringLiteral("sound_") +
                                    QString::number(line),
                                song->lines.at(line).text));
    } else if (std::holds_alternative<KaraokeImage2Settings>(settings) ||
               std::holds_alternative<KaraokeImageSettings>(settings)) {
        // Both karaoke picture types use the same file name, so only the kind string tells a
        // writer which of the two layouts to produce.
        assets.append(data(exercises::Karaoke::KaraokeImageExercise2::ParamsName,
                           std::holds_alternative<KaraokeImage2Settings>(settings) ? QStringLiteral("karaokeImage2")
                                                                                  : QStringLiteral("karaokeImage")));
    } else if (const auto *memory = std::get_if<MemoryCardsSettings>(&settings)) {
        // The keys travel in the asset's parts, as they do for the race below; the quiz and the
        // puzzle carry only their kind.
        assets.append(data(QStringLiteral("memory_cards"), QStringLiteral("memory"), memory->keys));
    } else if (std::holds_alternative<ChoosingGameSettings>(settings)) {
        assets.append(data(QStringLiteral("cg_params"), QStringLiteral("quiz")));
    } else if (const auto *race = std::get_if<SnakesAndLaddersSettings>(&settings)) {
        assets.append(data(QStringLiteral("background"), QStringLiteral("race"), race->keys));
    } else if (std::holds_alternative<PuzzleSettings>(settings)) {
        assets.append(data(QStringLiteral("puzzle_params"), QStringLiteral("puzzle")));
    }
}

// Each page case yields a folder, even when none of its exercises names a file.
void addFolders(QList<ObjectFolder> &folders, const QString &unitType, const UnitPages &pages)
{
    for (const PageCase &page : pages.cases) {
        ObjectFolder folder;
        folder.unitType = unitType;
        folder.unit = pages.unit;
        folder.part = page.part;
        folder.obj = page.obj;
        // Unit 2, part 1, obj 3 of type "unit" gives "1/unit/2/part1/obj3/" after the books
        // folder. The closing slash lets callers append a file name directly.
        folder.path = exercises::ExerciseBase::BooksFolder +
                      QStringLiteral("1/%1/%2/part%3/obj%4/").arg(unitType).arg(pages.unit).arg(page.part).arg(page.obj);
        folder.exercises = page.exercises;
        for (const ExerciseCase &exercise : page.exercises) {
            for (const Asset &asset : assetsOf(exercise, page.obj)) {
                // Exercises on one page share a folder, so a name can be listed only once. Only
                // names are compared, not kinds or sizes, and the first one stays: if two
                // exercises of the same type both have a background, the folder keeps the size
                // fitted to the first one's place.
                const bool known = std::any_of(folder.assets.cbegin(), folder.assets.cend(),
                                               [&asset](const Asset &other) { return other.name == asset.name; });
                if (!known)
                    folder.assets.append(asset);
            }
        }
        folders.append(folder);
    }
}

} // namespace

// Lists the files one exercise names, without removing repeats; addFolders does that for the page.
// Because the first asset of a name wins there, the order of the steps here matters: the audio
// player's sound comes ahead of a song's main audio, and both are named "obj" plus the number.
QList<Asset> assetsOf(const ExerciseCase &exercise, int obj)
{
    QList<Asset> assets;
    const QString prefix = prefixOf(exercise.settings);
    if (exercise.background.exists)
        assets.append(picture(prefix + QStringLiteral("BG"),
                              fittedOnPage(std::holds_alternative<KaraokeSettings>(exercise.settings)
                                               ? SongBackgroundSize
                                               : BackgroundSize,
                                           exercise.background)));
    if (exercise.rubrik.exists)
        assets.append(picture(prefix + QStringLiteral("rubrik"), RubrikSize));
    // Both video notifications lead to the same single entry, whose name carries no type prefix.
    if (exercise.notification == Notification::Video || exercise.notification == Notification::VideoButton)
        assets.append({Kind::VideoDescription, QStringLiteral("video"), {}, {}, {}, 0, {}});
    // A page that points at the audio player has a sound for it to play.
    if (exercise.notification == Notification::AudioPlayer)
        assets.append(sound(QStringLiteral("obj%1").arg(obj), QStringLiteral("Listen to the activity.")));
    typeAssets(assets, exercise.settings, obj);
    return assets;
}

// Builds the whole list afresh on each call. The type strings become part of the folder paths and
// are also what callers select by, as the activity-book writer does with "work".
QList<ObjectFolder> objectFolders()
{
    QList<ObjectFolder> folders;
    for (int unit = 1; unit <= 8; ++unit)
        addFolders(folders, QStringLiteral("unit"), Unit::UnitBase::pages(unit));
    for (int poster = 1; poster <= 6; ++poster)
        addFolders(folders, QStringLiteral("poster"), Poster::PosterBase::pages(poster));
    // The two revision types have a single set of pages each, so the unit number in their paths
    // comes from the returned pages alone.
    addFolders(folders, QStringLiteral("revision"), Revision::RevisionBase::pages());
    addFolders(folders, QStringLiteral("revisionWork"), RevisionWork::RevisionWorkBase::pages());
    for (int unit = 1; unit <= 4; ++unit)
        addFolders(folders, QStringLiteral("singMake"), SingMake::SingMakeBase::pages(unit));
    for (int unit = 1; unit <= Work::WorkBase::Units; ++unit)
        addFolders(folders, QStringLiteral("work"), Work::WorkBase::pages(unit));
    return folders;
}

} // namespace pagefolders
