/*
 * Reads a master card, then the fighter it names, and answers both together; the first read that
 * fails ends the run with its own failure.
 */
#include "usecase/card/GetDefaultDetailUseCase.h"

#include "usecase/Required.h"

namespace VRDA::UseCase::Card {

using Domain::System::Result;
using Output = GetDetailUseCaseOutput;

Platform::Task<GetDefaultDetailUseCase::Answer> GetDefaultDetailUseCase::ExecuteImpl(
    Domain::Card::CardId id) {
    auto cardRead = m_cardRepository.FindById(id);
    const auto card = co_await cardRead;
    if (const auto* failure = card.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    const auto& master = Required(card.AsSuccess()->Result());
    // The fighter's id is known only from the card, so the two reads cannot run side by side. The
    // card result stays in the coroutine frame, which keeps master usable after this wait.
    auto fighterRead = m_fighterRepository.FindById(master->FighterId());
    const auto fighter = co_await fighterRead;
    if (const auto* failure = fighter.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    Output output;
    output.SetICard(master);
    output.SetIFighter(fighter.AsSuccess()->Result());
    co_return Result::Success(std::move(output));
}

}  // namespace VRDA::UseCase::Card

// Supplies the one instance that the header's extern declaration promises; without it, users of
// the base would not link.
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Card::GetDefaultDetailUseCase::InstanceResult,
                                        ::VRDA::UseCase::Card::GetDefaultDetailUseCase::InstanceProtocol>;
