#pragma once

namespace UnitTypes {

// Registers every written page class under its qualified name ("UnitTypes.Unit.Unit1"), leaving
// names already registered as they are.
class PageClasses
{
public:
    PageClasses() = delete;

    static void registerAll();
};

} // namespace UnitTypes
