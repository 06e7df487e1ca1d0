/*
 * Finishes the registered fight and builds the data for the result screen. The protocol's slot
 * numbers become positions, which ExecuteImpl sends with the win flag. A helper shared with
 * training wraps that finish call: it gets the fighters' read, the repositories and two functions
 * that extract the gains from the answer. OutputOf then turns the completed run into the output.
 */
#include "usecase/fight/FightFinishUseCase.h"

#include "domain/system/Result.h"
#include "domain/system/ResultExt.h"
#include "usecase/training/FinishSteps.h"

namespace VRDA::UseCase::Fight {

namespace Steps = Training::detail;
using Domain::System::Result;

// Keeps the order and any duplicates of the slot numbers: 0, 2, 2 gives three positions, the last
// two equal. An empty list gives an empty list, so a finish without cheers is valid input.
Domain::System::IResult<FightFinishUseCaseInput> FightFinishProtocol::Impl::ToUseCaseProtocol() const {
    std::vector<Domain::Fight::Position::IType> yellFighters;
    yellFighters.reserve(m_fighterPositions.size());
    for (const auto position : m_fighterPositions) {
        yellFighters.push_back(Domain::Fight::Position::CreateBy(position));
    }
    return Result::Success(FightFinishUseCaseInput(m_isClear, std::move(yellFighters)));
}

namespace {

std::vector<Steps::FighterGain> GainsOf(const Domain::Fight::FinishResult& finish) {
    std::vector<Steps::FighterGain> gains;
    gains.reserve(finish.FighterInfos().size());
    for (const auto& info : finish.FighterInfos()) {
        // The braces fill FighterGain by position, so this order must match its declaration; base
        // and bonus amounts stay separate.
        gains.push_back({info.FighterId(), info.FighterExp(), info.FighterBonusExp(), info.Favoritechange(),
                         info.FavoriteBonus()});
    }
    return gains;
}

Steps::PlayerGain PlayerGainOf(const Domain::Fight::FinishResult& finish) {
    return {finish.PlayerExp(), finish.PlayerExpBonus()};
}

// Runs after the finish has succeeded. The fighters and player are passed on as they are, even
// when empty or null, so a failed read afterwards does not hide the rewards.
FightFinishUseCaseOutput OutputOf(const Steps::FinishedRun<Domain::Fight::FinishResult>& run) {
    const auto& finish = run.finish;
    std::vector<FightFinishUseCaseOutput::ItemInfo> items;
    for (const auto& reward : finish.Items()) {
        FightFinishUseCaseOutput::ItemInfo info;
        info.SetItem(reward.Item());
        info.SetRewardQuantity(reward.Quantity());
        info.SetBonusRewardQuantity(reward.BounsQuantity());
        items.push_back(std::move(info));
    }
    std::vector<FightFinishUseCaseOutput::CardInfo> cards;
    for (const auto& reward : finish.Cards()) {
        FightFinishUseCaseOutput::CardInfo info;
        info.SetCard(reward.Card());
        info.SetRewardQuantity(reward.Quantity());
        info.SetBonusRewardQuantity(reward.BounsQuantity());
        cards.push_back(std::move(info));
    }
    FightFinishUseCaseOutput output;
    output.SetEpisodes(finish.Episodes());
    output.SetItems(std::move(items));
    output.SetCards(std::move(cards));
    output.SetResultFighters(run.resultFighters);
    output.SetResultPlayer(run.resultPlayer);
    output.SetFlag(finish.IsSendToBox());
    return output;
}

}  // namespace

Platform::Task<FightFinishUseCase::Answer> FightFinishUseCase::ExecuteImpl(FightFinishUseCaseInput input) {
    auto& fights = m_fightRepository;
    // The finish is passed as a lambda so that building the arguments does not send it; the helper
    // calls it when it is ready. It captures input by copy because the parameter is gone once this
    // function returns, while fights refers to the repository itself and stays valid as long as
    // that does.
    auto run = Steps::FinishAndCompare<Domain::Fight::FinishResult>(
        fights.GetFightingFighters(), &m_playableFighterRepository, &m_playerRepository, &m_userRepository,
        [&fights, input] { return fights.Finish(input.IsClear(), input.YellFighters()); }, GainsOf,
        PlayerGainOf);
    return Domain::System::ResultExt::MapAsync(std::move(run), OutputOf);
}

}  // namespace VRDA::UseCase::Fight

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Fight::FightFinishUseCase::InstanceResult,
                                        ::VRDA::UseCase::Fight::FightFinishUseCase::InstanceProtocol>;
