/*
 * Turns a settings record held in the variant into the class name it stands for, and tells whether
 * the record builds a game. The names sit in a variable template specialised per record type, so
 * std::visit only has to pick the active alternative and the compiler settles the rest. The game
 * test asks the variant directly and does not use the names.
 */
#include "UnitTypes/PageCase.h"

namespace UnitTypes {

namespace {

// The general case keeps a record type without its own specialisation compiling, with an empty
// name as the result, so a new alternative of ExerciseSettings needs an entry below.
template <typename>
constexpr const char *typeName = "";
template <>
constexpr const char *typeName<DisplaySettings> = "DisplayExercise";
template <>
constexpr const char *typeName<VideoSettings> = "VideoExercise";
template <>
constexpr const char *typeName<AudioButtonSettings> = "AudioButtonExercise";
template <>
constexpr const char *typeName<DragAndDropSettings> = "DragAndDropPicturesExercise";
template <>
constexpr const char *typeName<MatchingSettings> = "MatchingExercise";
template <>
constexpr const char *typeName<MultipleChoiceSettings> = "MultipleChoiceExercise";
template <>
constexpr const char *typeName<ShowAnswerSettings> = "ShowAnswerPicturesExercise";
template <>
constexpr const char *typeName<ColorClickSettings> = "ColorClickExercise";
template <>
constexpr const char *typeName<CircleSettings> = "CircleExercise";
template <>
constexpr const char *typeName<FollowSettings> = "FollowExercise";
template <>
constexpr const char *typeName<FlashcardsSettings> = "FlashcardsExercise";
template <>
constexpr const char *typeName<KaraokeSettings> = "KaraokeExercise";
template <>
constexpr const char *typeName<KaraokeImageSettings> = "KaraokeImageExercise";
template <>
constexpr const char *typeName<KaraokeImage2Settings> = "KaraokeImageExercise2";
template <>
constexpr const char *typeName<MemoryCardsSettings> = "MemoryCards";
template <>
constexpr const char *typeName<ChoosingGameSettings> = "ChoosingGame";
template <>
constexpr const char *typeName<SnakesAndLaddersSettings> = "SnakesAndLadders";
template <>
constexpr const char *typeName<PuzzleSettings> = "Puzzle";

} // namespace

QString exerciseTypeName(const ExerciseSettings &settings)
{
    return std::visit(
        [](const auto &record) {
            // The parameter's type is a const reference, which matches no specialisation;
            // std::decay_t strips it, so const PuzzleSettings & becomes PuzzleSettings and yields
            // "Puzzle".
            return QString::fromLatin1(typeName<std::decay_t<decltype(record)>>);
        },
        settings);
}

// A record not listed here counts as an exercise, so a new game type has to be added by hand.
bool isGame(const ExerciseSettings &settings)
{
    return std::holds_alternative<MemoryCardsSettings>(settings) ||
           std::holds_alternative<ChoosingGameSettings>(settings) ||
           std::holds_alternative<SnakesAndLaddersSettings>(settings) ||
           std::holds_alternative<PuzzleSettings>(settings);
}

} // namespace UnitTypes
