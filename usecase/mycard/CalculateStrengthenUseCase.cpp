/*
 * Works out what an owned card would cost in fight stars at its reachable levels, next to the
 * stars the player holds. The three reads run in turn: the card at its levels, the requirements
 * for it, then the player's header. Cards and requirements are joined before the player is read,
 * and the first failed read ends the task with its failure.
 */
#include "usecase/mycard/CalculateStrengthenUseCase.h"

#include "platform/core/Exceptions.h"
#include "usecase/Required.h"

namespace VRDA::UseCase::MyCard {

using Domain::System::Result;
using Output = CalculateStrengthenUseCaseOutput;

Platform::Task<CalculateStrengthenUseCase::Answer> CalculateStrengthenUseCase::ExecuteImpl(
    Domain::MyCard::CardId id) {
    auto cardsRead = m_myCardRepository.FetchForMaxRankById(id);
    const auto cards = co_await cardsRead;
    if (const auto* failure = cards.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    const auto& levels = cards.AsSuccess()->Result().Cards();
    // front() below needs at least one element, so an empty but successful answer is thrown rather
    // than returned as a failure.
    if (levels.empty()) {
        throw Platform::InvalidOperationException("the card has no level to stand at");
    }

    auto requirementsRead = m_fightStarRepository.FetchRequiresByCardLevel(Required(levels.front()));
    const auto requirements = co_await requirementsRead;
    if (const auto* failure = requirements.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    // Requirement order; a level with a requirement but no card (above the cap) or with a card but
    // no requirement (above the table) drops out.
    std::vector<Output::CardInfo> infos;
    for (const auto& entry : requirements.AsSuccess()->Result().FightStarInfos()) {
        for (const auto& card : levels) {
            // Both id and level must match: cards at levels 3, 4 and 5 against entries for 4, 5
            // and 6 give infos for 4 and 5.
            if (Required(card)->CardId() == entry.CardId() && card->Level() == entry.CardLevel()) {
                Output::CardInfo info;
                info.SetICard(card);
                info.SetIFightStar(entry.FightStar());
                infos.push_back(std::move(info));
            }
        }
    }

    auto playerRead = m_playerRepository.GetHeaderInfoRefresh();
    const auto player = co_await playerRead;
    if (const auto* failure = player.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    Output output;
    output.SetCardInfos(std::move(infos));
    // This is the player's own stock; the setter of the same name on CardInfo takes the cost of
    // one level.
    output.SetIFightStar(Required(player.AsSuccess()->Result())->FightStar());
    co_return Result::Success(std::move(output));
}

}  // namespace VRDA::UseCase::MyCard

template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::MyCard::CalculateStrengthenUseCase::InstanceResult,
    ::VRDA::UseCase::MyCard::CalculateStrengthenUseCase::InstanceProtocol>;
