#pragma once

namespace screens {

// Which level of the screen tree is shown, and which panel is open over a page. The numbers are
// part of the behaviour: console lines and saved notes depend on them.
enum class ScreenState : int {
    Home = 1,
    BookMenu = 2,
    Section = 3,
    Unit = 4,
    Part = 5,
    Page = 6,
    TextPanel = 7,
    GrammarReference = 8,
    WordList = 9,
    ExerciseWordSearch = 10,
    BookWordSearch = 11,
};

constexpr int number(ScreenState state)
{
    return static_cast<int>(state);
}

constexpr bool isBetween(ScreenState state, ScreenState first, ScreenState last)
{
    return state >= first && state <= last;
}

// One of the states above; anything else has no screen identifier.
constexpr bool isKnown(ScreenState state)
{
    return isBetween(state, ScreenState::Home, ScreenState::BookWordSearch);
}

// A page object is shown, bare or under any panel (the word search over an exercise included).
constexpr bool isPageState(ScreenState state)
{
    return isBetween(state, ScreenState::Page, ScreenState::ExerciseWordSearch);
}

// A page object is shown, bare or under one of the navigation bar's own panels.
constexpr bool isOnPage(ScreenState state)
{
    return isBetween(state, ScreenState::Page, ScreenState::WordList);
}

// A unit is open: its unit screen, a part screen or a page under the navigation bar's panels.
constexpr bool isInsideUnit(ScreenState state)
{
    return isBetween(state, ScreenState::Unit, ScreenState::WordList);
}

} // namespace screens
