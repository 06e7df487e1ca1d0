/*
 * Builds the result records of a finished run by comparing fighters and player as read before and
 * after it. Fighters are matched by id from lists already loaded, while the player part makes its
 * own reads once the finish is committed.
 */
#include "usecase/training/FinishSteps.h"

#include "domain/player/RankExt.h"
#include "domain/training/Exp.h"
#include "domain/training/Order.h"
#include "platform/core/Seq.h"

namespace VRDA::UseCase::Training::detail {

namespace Training = Domain::Training;
using Fighter = std::shared_ptr<const Domain::PlayableFighter::IFighter>;

// The arguments are what is missing, the bottom and the top of the band: with a minimum of 300, a
// maximum of 500 and 420 reached, they are 80, 300 and 500.
std::shared_ptr<const Training::IExpStatus> ExpStatusOf(const Domain::PlayableFighter::IFighter& fighter) {
    return Training::ExpStatusFactory::Create(Training::Exp((fighter.MaxExp() - fighter.Exp()).Value()),
                                              Training::Exp(fighter.MinExp().Value()),
                                              Training::Exp(fighter.MaxExp().Value()));
}

std::vector<std::shared_ptr<const Training::IResultFighter>> ResultFightersOf(
    const std::vector<FighterGain>& gains, const std::vector<Fighter>& before,
    const std::vector<Fighter>& after) {
    const auto idOf = [](const Fighter& fighter) { return Required(fighter)->Id(); };
    // The first join pairs each gain with the earlier fighter, the second adds the later one by
    // the same id.
    const auto withBefore = Platform::Seq::Join(
        gains, before, [](const FighterGain& gain) { return gain.fighterId; }, idOf,
        [](const FighterGain& gain, const Fighter& fighter) { return std::pair(gain, fighter); });
    const auto triples = Platform::Seq::Join(
        withBefore, after, [&idOf](const std::pair<FighterGain, Fighter>& pair) { return idOf(pair.second); },
        idOf,
        [](const std::pair<FighterGain, Fighter>& pair, const Fighter& fighterAfter) {
            return std::tuple(pair.first, pair.second, fighterAfter);
        });

    std::vector<std::shared_ptr<const Training::IResultFighter>> resultFighters;
    resultFighters.reserve(triples.size());
    // The order is the list's size before the push, not the gain's index: if gains come for 7, 9
    // and 4 and 9 has no later fighter, 7 gets 0 and 4 gets 1.
    for (const auto& [gain, fighterBefore, fighterAfter] : triples) {
        resultFighters.push_back(Training::ResultFighterFactory::Create(
            fighterBefore->Id(), Training::Order(static_cast<std::int32_t>(resultFighters.size())), gain.exp,
            gain.bonusExp, gain.intimacy, gain.bonusIntimacy, fighterAfter->MaxRank(),
            {fighterBefore, ExpStatusOf(*fighterBefore)}, {fighterAfter, ExpStatusOf(*fighterAfter)}));
    }
    return resultFighters;
}

// The gain and the earlier player are taken by value so that they live on in the coroutine while
// it waits; both repositories must outlive the task.
Platform::Task<std::shared_ptr<const Training::IResultPlayer>> ResultPlayerOf(
    PlayerGain gain, std::shared_ptr<const Domain::Player::IPlayer> before,
    Domain::Player::IRepository* players, Domain::User::IRepository* users) {
    auto afterTask = ReadAfterCommit(players->GetHeaderInfoRefresh());
    const auto after = co_await afterTask;
    // Checks both for a failed read and for a successful one that holds no player.
    if (!after || !*after) {
        co_return nullptr;
    }
    // Uses the total from the earlier snapshot, so the band is the old one although it is asked
    // for after the finish.
    auto statusBeforeTask = ReadAfterCommit(users->GetExpStatus(before->Exp().Value()));
    const auto statusBefore = co_await statusBeforeTask;
    if (!statusBefore) {
        co_return nullptr;
    }
    auto statusAfterTask = ReadAfterCommit(users->GetExpStatus((*after)->Exp().Value()));
    const auto statusAfter = co_await statusAfterTask;
    if (!statusAfter) {
        co_return nullptr;
    }
    co_return Training::ResultPlayerFactory::Create(
        Training::Exp(gain.exp.Value()), Training::Exp(gain.bonusExp.Value()), Domain::Player::RankMax(),
        {before, *statusBefore}, {*after, *statusAfter});
}

}  // namespace VRDA::UseCase::Training::detail
