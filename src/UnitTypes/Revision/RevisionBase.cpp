/*
 * Defines the revision unit's single table of three objects, a video karaoke, a matching exercise
 * and a set of flash cards, and builds the page from it. build hands the rules and the table to
 * PageBuilder and initialises the base class afterwards.
 */
#include "UnitTypes/Revision/RevisionBase.h"

#include "UnitTypes/PageBuilder.h"
#include "UnitTypes/PageTableHelpers.h"

namespace UnitTypes::Revision {

namespace {

using namespace Tables;

// A tap on the page's transparent background clears a pending selection.
MatchingSettings revisionMatching()
{
    // Starts, ends, check marks, their scales and the answers each have four entries, so adding a
    // pair means extending all of these lists.
    MatchingSettings matching;
    matching.clickBackground = true;
    matching.startsXY = {{174, 282.05}, {396.1, 282.05}, {607.65, 282.05}, {845.1, 282.05}};
    matching.startsScale = repeated(0.75, 4);
    matching.endsXY = {{170.9, 392}, {296.95, 392}, {552.5, 392}, {793.05, 392}};
    matching.endsScale = repeated(0.75, 4);
    matching.checkXY = {{110.5, 424.45}, {258.55, 424.45}, {503.6, 424.45}, {754.65, 424.45}};
    matching.checkScale = repeated(1, 4);
    // The numbers 3, 1, 4 and 2 each occur once, so the pairing is one to one.
    matching.answers = {{3}, {1}, {4}, {2}};
    return matching;
}

} // namespace

const PageRules &RevisionBase::rules()
{
    static const PageRules revisionRules{PageRules::Choice::Object, QStringLiteral("Revision "),
                                         QStringLiteral("Revision "), std::nullopt, 1};
    return revisionRules;
}

// Built on the first call and shared from then on. The six card numbers need the six places of
// twoRowsOfThree.
const UnitPages &RevisionBase::pages()
{
    // The first text is one blank, which shows the upper label empty.
    const QString blank = QStringLiteral(" ");
    static const UnitPages revision{
        1,
        {
            {1, 1, {Tables::exercise(KaraokeImage2Settings{}, Notification::Video)}, blank, QStringLiteral("Lesson 1")},
            {1, 2, {Tables::exercise(revisionMatching(), Notification::None, on(460, 14), on(109.75, 59.15))}, blank,
             QStringLiteral("Lesson 2")},
            {1, 3, {Tables::exercise(FlashcardsSettings{flashcards({1, 2, 3, 4, 5, 6}, twoRowsOfThree(), 0.35)})}, blank,
             QStringLiteral("Flashcards")},
        }};
    return revision;
}

void RevisionBase::initRevisionBase(bool hasWordlist, bool hasBravo)
{
    initUnitTypeBase(hasWordlist, hasBravo);
}

void RevisionBase::build()
{
    PageBuilder::build(*this, rules(), pages());
    initRevisionBase();
}

} // namespace UnitTypes::Revision
