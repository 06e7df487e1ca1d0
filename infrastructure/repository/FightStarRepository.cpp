/*
 * Works out how many fight stars a card needs for its current level and each one above it. The
 * rank rows of the card's master card are filtered, sorted and summed into pairs of level and
 * total, and each pair becomes one entry of the result. The costs come from the master rows alone;
 * the card itself gives only its id and level. The repository has no fields, so calls share
 * nothing, and callers reach it through Instance.
 */
#include "infrastructure/repository/FightStarRepository.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "domain/fightstar/FightStarFactory.h"
#include "domain/system/Result.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/component/CardExt.h"
#include "infrastructure/db/master/CardRank.h"
#include "infrastructure/repository/LazyInstance.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Seq.h"

namespace VRDA::Infrastructure::Repository {
namespace {

using Domain::System::IResult;
using Domain::System::Result;
namespace FightStar = Domain::FightStar;
using Info = FightStar::FetchRequiresByCardLevelResult::FightStarInfo;
using Impl = FightStarRepository::RepositoryImpl;

// A level or total outside the value types' ranges throws from their constructors; one past
// 32 bits throws here rather than wrap into range.
std::int32_t Narrow(std::int64_t value) {
    if (value > INT32_MAX || value < INT32_MIN) {
        throw Platform::OverflowException("the fight-star total does not fit 32 bits");
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

Platform::Task<IResult<FightStar::FetchRequiresByCardLevelResult>> Impl::FetchRequiresByCardLevel(
    std::shared_ptr<const Domain::MyCard::ICard> mycard) {
    if (!mycard) {
        throw Platform::ArgumentNullException("mycard");
    }
    auto connecting = DB::DBConnection::InstanceAsync();
    const auto connection = co_await connecting;
    const auto cardId = mycard->CardId();
    const std::int32_t level = mycard->Level().Value();
    const auto& master =
        *Platform::Seq::First(*DB::Component::CardExt::FetchCards(connection),
                              [&](const auto& card) { return card->CardId == cardId.Value(); });

    // Rows below the card's level lie behind it and cost nothing more, so only rows from the
    // current level up are kept.
    std::vector<std::shared_ptr<const DB::Master::CardRank>> ranks;
    std::copy_if(master.CardRanks.begin(), master.CardRanks.end(), std::back_inserter(ranks),
                 [&](const auto& rank) { return rank->Rank >= level; });
    // The running total is only right over ascending ranks, so the order of the master rows is not
    // relied on.
    std::stable_sort(ranks.begin(), ranks.end(),
                     [](const auto& a, const auto& b) { return a->Rank < b->Rank; });

    // (level, running total): the step past the highest row is dropped before any value is checked.
    std::vector<std::pair<std::int64_t, std::int64_t>> steps{{level, 0}};
    std::int64_t total = 0;
    // Each row's cost is booked on the level after it. At level 3, with rows 3, 4 and 5 costing
    // 10, 20 and 30, the steps become (3, 0), (4, 10), (5, 30) and (6, 60).
    for (const auto& rank : ranks) {
        total += rank->NextRankRequirePoint;
        steps.emplace_back(static_cast<std::int64_t>(rank->Rank) + 1, total);
    }
    // In that example (6, 60) goes, as no row stands for level 6. With no row at or above the
    // card's level, the starting step itself is removed and the result is empty.
    steps.pop_back();

    std::vector<Info> infos;
    infos.reserve(steps.size());
    for (const auto& [stepLevel, stars] : steps) {
        infos.emplace_back(cardId, Domain::MyCard::Level(Narrow(stepLevel)),
                           FightStar::FightStarFactory::Create(FightStar::Quantity(Narrow(stars))));
    }
    FightStar::FetchRequiresByCardLevelResult result;
    result.SetFightStarInfos(std::move(infos));
    co_return Result::Success(std::move(result));
}

Domain::FightStar::IRepository& FightStarRepository::Instance() {
    static LazyInstance<Domain::FightStar::IRepository> instance("FightStarRepository",
                                                                 [] { return std::make_shared<Impl>(); });
    return instance.Get();
}

}  // namespace VRDA::Infrastructure::Repository
