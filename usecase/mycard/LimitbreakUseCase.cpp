/*
 * Carries a limit break from the card id to the finished answer. FindAndChange prepares the
 * changed card, UpdateLimitBreakStatus sends it, and LookUpChangedCard adds the master card and
 * fighter. A failure up to and including the update is returned; after it the answer is a success,
 * even with the master card or fighter missing.
 */
#include "usecase/mycard/LimitbreakUseCase.h"

#include "domain/system/Result.h"

namespace VRDA::UseCase::MyCard {

using Domain::System::Result;
using Output = LimitbreakUseCaseOutput;

Platform::Task<LimitbreakUseCase::Answer> LimitbreakUseCase::ExecuteImpl(Domain::MyCard::CardId id) {
    // A card at the last state is refused before anything is sent.
    auto change = FindAndChange(m_myCardRepository, id,
                                [](const Domain::MyCard::ICard& card) { return card.LimitBreak(); });
    const auto limitBroken = co_await change;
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
    // The lookup starts from the card in the update's answer, not from the limitBroken prepared
    // before sending.
    auto lookup = LookUpChangedCard(m_cardRepository, m_fighterRepository, info.Limitbreaked());
    auto changed = co_await lookup;
    Output output;
    output.SetMyCardInfo(std::move(changed));
    output.SetEpisodeNames(info.Episodes());
    co_return Result::Success(std::move(output));
}

}  // namespace VRDA::UseCase::MyCard

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::MyCard::LimitbreakUseCase::InstanceResult,
                                        ::VRDA::UseCase::MyCard::LimitbreakUseCase::InstanceProtocol>;
