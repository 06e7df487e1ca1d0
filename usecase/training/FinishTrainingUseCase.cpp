/*
 * Supplies the parts of a training finish that are specific to training, and leaves the sequence
 * of reads and the finish itself to detail::FinishAndCompare. ExecuteImpl hands over the fighters,
 * the repositories and a callback that sends the finish. GainsOf and PlayerGainOf then extract the
 * gains from the server's answer in the form the comparison takes. The finished run passes through
 * ResultOf, whose value becomes the use case's answer.
 */
#include "usecase/training/FinishTrainingUseCase.h"

#include <utility>
#include <vector>

#include "domain/system/ResultExt.h"
#include "usecase/training/FinishSteps.h"

namespace VRDA::UseCase::Training {

namespace Training = Domain::Training;

namespace {

std::vector<detail::FighterGain> GainsOf(const Training::FinishResult& finish) {
    std::vector<detail::FighterGain> gains;
    gains.reserve(finish.Fighters().size());
    for (const auto& info : finish.Fighters()) {
        // The braces fill FighterGain by position, so this order has to follow the order it
        // expects.
        gains.push_back({info.FighterId(), info.FighterExp(), info.FighterBonusExp(), info.FavoriteChange(),
                         info.FavoriteBonus()});
    }
    return gains;
}

detail::PlayerGain PlayerGainOf(const Training::FinishResult& finish) {
    return {finish.PlayerExpChange(), finish.PlayerExpBonus()};
}

// Rewards and the send-to-box flags are taken from the server's finish, the fighters and the
// player from the comparison, so the rewards stay complete even when the comparison has no
// fighters or player to offer.
Training::TrainingResult ResultOf(const detail::FinishedRun<Training::FinishResult>& run) {
    const auto& finish = run.finish;
    std::vector<Training::TrainingResult::ItemReward> items;
    for (const auto& reward : finish.Items()) {
        items.emplace_back(reward.Item(), reward.RewardQuantity(), reward.RewardQuantityBonus());
    }
    std::vector<Training::TrainingResult::CardReward> cards;
    for (const auto& reward : finish.Cards()) {
        cards.emplace_back(reward.Card(), reward.RewardQuantity(), reward.RewardQuantityBonus());
    }
    return Training::TrainingResult(finish.Episodes(), std::move(items), std::move(cards), run.resultFighters,
                                    run.resultPlayer, finish.IsItemSendToBox(), finish.IsCardSendToBox());
}

}  // namespace

Platform::Task<FinishTrainingUseCase::Answer> FinishTrainingUseCase::ExecuteImpl(
    Training::TrainingId trainingId) {
    auto& trainings = m_trainingRepository;
    // The fighters are requested while the arguments are evaluated, but Finish sits in a callback,
    // so it is sent only when FinishAndCompare calls it. The callback binds to the repository
    // itself rather than to this function's local name, and therefore stays usable after
    // ExecuteImpl returns.
    auto run = detail::FinishAndCompare<Training::FinishResult>(
        trainings.GetTrainingFighters(), &m_playableFighterRepository, &m_playerRepository, &m_userRepository,
        [&trainings, trainingId] { return trainings.Finish(trainingId); }, GainsOf, PlayerGainOf);
    return Domain::System::ResultExt::MapAsync(std::move(run), ResultOf);
}

}  // namespace VRDA::UseCase::Training

// Provides the definition behind the header's extern template declaration; without it, code using
// this base would not link.
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Training::FinishTrainingUseCase::InstanceResult,
                                        ::VRDA::UseCase::Training::FinishTrainingUseCase::InstanceProtocol>;
