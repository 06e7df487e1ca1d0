#include "usecase/mycard/LimitbreakUseCase.h"

#include "domain/system/Result.h"
#include "usecase/Required.h"

namespace VRDA::UseCase::MyCard {

using Domain::System::Result;
using Output = LimitbreakUseCaseOutput;

Platform::Task<LimitbreakUseCase::Answer> LimitbreakUseCase::ExecuteImpl(Domain::MyCard::CardId id) {
    auto cardRead = m_myCardRepository.FindById(id);
    const auto found = co_await cardRead;
    if (const auto* failure = found.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    // A card at the last state is refused here, before anything is sent.
    const auto limitBroken = Required(found.AsSuccess()->Result())->LimitBreak();
    if (const auto* failure = limitBroken.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }

    auto update = m_myCardRepository.UpdateLimitBreakStatus(limitBroken.AsSuccess()->Result());
    const auto updated = co_await update;
    if (const auto* failure = updated.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    // The item is spent from here on: what follows only completes the answer.
    const auto& info = updated.AsSuccess()->Result().UpdatedInfo();
    const auto& card = Required(info.Limitbreaked());
    auto lookup = LookUpChangedCard(m_cardRepository, m_fighterRepository, card->CardId());
    const auto changed = co_await lookup;

    Output::CardInfo cardInfo;
    cardInfo.SetCCard(changed.card);
    cardInfo.SetICard(card);
    cardInfo.SetIFighter(changed.fighter);
    Output output;
    output.SetMyCardInfo(std::move(cardInfo));
    output.SetEpisodeNames(info.Episodes());
    co_return Result::Success(std::move(output));
}

}  // namespace VRDA::UseCase::MyCard
