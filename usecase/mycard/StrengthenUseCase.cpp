/*
 * Raises an owned card to a target level. The card is found and changed locally, the changed card
 * is sent to the repository, and the card in the reply is looked up to complete the answer along
 * with the fight stars. A failure of the change or of the update ends the run at that step.
 */
#include "usecase/mycard/StrengthenUseCase.h"

#include "domain/system/Result.h"

namespace VRDA::UseCase::MyCard {

using Domain::System::IResult;
using Domain::System::Result;
using Output = StrengthenUseCaseOutput;

IResult<StrengthenUseCaseInput> StrengthenProtocol::ToUseCaseProtocol() const {
    return Result::Success(
        StrengthenUseCaseInput(Domain::MyCard::CardId(m_uid), Domain::MyCard::Level(m_level)));
}

Platform::Task<StrengthenUseCase::Answer> StrengthenUseCase::ExecuteImpl(StrengthenUseCaseInput input) {
    // A target the card cannot take is refused before anything is sent.
    const auto level = input.Level();
    // The lambda captures the level by value, so it does not depend on the lifetime of a local
    // variable.
    auto change =
        FindAndChange(m_myCardRepository, input.CardId(),
                      [level](const Domain::MyCard::ICard& card) { return card.Strengthen(level); });
    const auto strengthened = co_await change;
    if (const auto* failure = strengthened.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    auto update = m_myCardRepository.UpdateCardLevel(strengthened.AsSuccess()->Result());
    const auto updated = co_await update;
    if (const auto* failure = updated.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    // The level-up is paid for from here on: what follows only completes the answer.
    const auto& info = updated.AsSuccess()->Result().UpdatedInfo();
    // The card comes from the update's reply and not from the local change, so the answer follows
    // what the repository reported.
    auto lookup = LookUpChangedCard(m_cardRepository, m_playableFighterRepository, info.Card());
    auto changed = co_await lookup;
    Output output;
    output.SetStrengthenCardInfo(std::move(changed));
    output.SetIFightStar(info.FightStar());
    co_return Result::Success(std::move(output));
}

}  // namespace VRDA::UseCase::MyCard

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::MyCard::StrengthenUseCase::InstanceResult,
                                        ::VRDA::UseCase::MyCard::StrengthenUseCase::InstanceProtocol>;
