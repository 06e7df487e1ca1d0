#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "domain/fighter/FighterId.h"
#include "domain/playablefighter/Exp.h"
#include "domain/playablefighter/IFighter.h"
#include "domain/playablefighter/IRepository.h"
#include "domain/player/Exp.h"
#include "domain/player/IPlayer.h"
#include "domain/player/IRepository.h"
#include "domain/system/IResult.h"
#include "domain/system/Result.h"
#include "domain/training/IExpStatus.h"
#include "domain/training/IResultFighter.h"
#include "domain/training/IResultPlayer.h"
#include "domain/training/Intimacy.h"
#include "domain/user/IRepository.h"
#include "platform/async/Task.h"
#include "usecase/ReadAfterCommit.h"
#include "usecase/Required.h"

// The finish of a fight and of a training run: the player's fighters and header are read before
// and after the server is told, and the result screen's records compare the two.
namespace VRDA::UseCase::Training::detail {

// What the server reports one fighter gained.
struct FighterGain {
    Domain::Fighter::FighterId fighterId;
    Domain::PlayableFighter::Exp exp;
    Domain::PlayableFighter::Exp bonusExp;
    Domain::Training::Intimacy intimacy;
    Domain::Training::Intimacy bonusIntimacy;
};

// What the server reports the player gained.
struct PlayerGain {
    Domain::Player::Exp exp;
    Domain::Player::Exp bonusExp;
};

// The server's finish, with the records built from the reads around it. The server has accepted
// the finish once this exists, so a read after it that fails leaves its part empty instead of
// failing: ResultFighters empty when the fighters could not be read again, ResultPlayer null when
// the header or an experience band could not be.
template <class Finish>
struct FinishedRun {
    Finish finish;
    std::vector<std::shared_ptr<const Domain::Training::IResultFighter>> resultFighters;
    std::shared_ptr<const Domain::Training::IResultPlayer> resultPlayer;
};

// The experience band of a fighter's rank and what is missing to its top (0 or less at the top rank).
std::shared_ptr<const Domain::Training::IExpStatus> ExpStatusOf(
    const Domain::PlayableFighter::IFighter& fighter);

// One result fighter per gain that has a fighter before and after, in the order of the gains,
// numbered from 0 without gaps.
std::vector<std::shared_ptr<const Domain::Training::IResultFighter>> ResultFightersOf(
    const std::vector<FighterGain>& gains,
    const std::vector<std::shared_ptr<const Domain::PlayableFighter::IFighter>>& before,
    const std::vector<std::shared_ptr<const Domain::PlayableFighter::IFighter>>& after);

// The result player; null when a part is missing.
Platform::Task<std::shared_ptr<const Domain::Training::IResultPlayer>> ResultPlayerOf(
    PlayerGain gain, std::shared_ptr<const Domain::Player::IPlayer> before,
    Domain::Player::IRepository* players, Domain::User::IRepository* users);

// In this order, each only after the one before succeeded: the ids of the fighters (already asked
// for by the caller), the fighters, the header, the finish (sent by finish); then, the finish being
// committed, the fighters and the header again and the experience bands of the player's totals.
template <class Finish>
Platform::Task<Domain::System::IResult<FinishedRun<Finish>>> FinishAndCompare(
    Platform::Task<Domain::System::IResult<std::vector<Domain::Fighter::FighterId>>> fighterIds,
    Domain::PlayableFighter::IRepository* fighters, Domain::Player::IRepository* players,
    Domain::User::IRepository* users, std::function<Platform::Task<Domain::System::IResult<Finish>>()> finish,
    std::function<std::vector<FighterGain>(const Finish&)> fighterGainsOf,
    std::function<PlayerGain(const Finish&)> playerGainOf) {
    using Domain::System::Result;
    using Answer = FinishedRun<Finish>;

    const auto ids = co_await fighterIds;
    if (const auto* failure = ids.AsFailure()) {
        co_return Result::Failure<Answer>(*failure);
    }
    auto beforeTask = fighters->FindByIds(ids.AsSuccess()->Result());
    const auto before = co_await beforeTask;
    if (const auto* failure = before.AsFailure()) {
        co_return Result::Failure<Answer>(*failure);
    }
    auto playerBeforeTask = players->GetHeaderInfoRefresh();
    const auto playerBefore = co_await playerBeforeTask;
    if (const auto* failure = playerBefore.AsFailure()) {
        co_return Result::Failure<Answer>(*failure);
    }
    auto finishTask = finish();
    const auto finished = co_await finishTask;
    if (const auto* failure = finished.AsFailure()) {
        co_return Result::Failure<Answer>(*failure);
    }

    Answer answer{finished.AsSuccess()->Result(), {}, nullptr};
    auto afterTask = ReadAfterCommit(fighters->FindByIds(ids.AsSuccess()->Result()));
    const auto after = co_await afterTask;
    if (after) {
        answer.resultFighters = ResultFightersOf(fighterGainsOf(answer.finish),
                                                 before.AsSuccess()->Result().Fighters(), after->Fighters());
    }
    auto resultPlayerTask = ResultPlayerOf(playerGainOf(answer.finish),
                                           Required(playerBefore.AsSuccess()->Result()), players, users);
    answer.resultPlayer = co_await resultPlayerTask;
    co_return Result::Success(std::move(answer));
}

}  // namespace VRDA::UseCase::Training::detail
