/*
 * Builds the grammar-video page through PageBuilder from one fixed case, which Choice::Every
 * matches for any part and object.
 */
#include "UnitTypes/GrammarVideo/GrammarVideoBase.h"

#include "UnitTypes/PageBuilder.h"
#include "UnitTypes/VideoPageWait.h"

namespace UnitTypes::GrammarVideo {

const PageRules &GrammarVideoBase::rules()
{
    static const PageRules videoRules{PageRules::Choice::Every, QStringLiteral("GrammarVideo "), {}, std::nullopt, 1};
    return videoRules;
}

const UnitPages &GrammarVideoBase::pages()
{
    static const UnitPages videos{1, {{1, 1, {ExerciseCase{VideoSettings{}, Notification::None, {}, {}, false}}, {}, {}, false}}};
    return videos;
}

void GrammarVideoBase::initGrammarVideoBase(bool hasWordlist, bool hasBravo)
{
    initUnitTypeBase(hasWordlist, hasBravo);
}

GrammarVideo1::GrammarVideo1()
{
    // The callback runs once the case is chosen and before its exercise is created, so the wait
    // starts first.
    PageBuilder::build(*this, rules(), pages(), [this] { VideoPageWait::start(*this); });
    initGrammarVideoBase();
}

} // namespace UnitTypes::GrammarVideo
