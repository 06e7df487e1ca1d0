/*
 * Awakens one owned card by consuming another, then gathers the data for the result screen. Only a
 * failed update makes the use case fail.
 */
#include "usecase/mycard/AwakeningWithCardUseCase.h"

#include "domain/system/Result.h"
#include "usecase/Required.h"
#include "usecase/mycard/ChangedCardLookup.h"

namespace VRDA::UseCase::MyCard {

using Domain::System::Result;
using Output = AwakeningWithCardUseCaseOutput;

Platform::Task<AwakeningWithCardUseCase::Answer> AwakeningWithCardUseCase::ExecuteImpl(
    AwakeningWithCardUseCaseInput input) {
    auto update =
        m_myCardRepository.UpdateAwakeningStatusWithCard(input.BaseCardId(), input.MaterialCardId());
    const auto updated = co_await update;
    if (const auto* failure = updated.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    // The material is consumed from here on: what follows only completes the answer.
    const auto& info = updated.AsSuccess()->Result().UpdatedInfo();
    // The input names the material as an owned card, but the output wants its master card, so that
    // id is taken from the update's reply.
    const auto materialCardId = Required(info.MaterialCard())->CardId();
    // info refers into updated, which therefore has to stay alive until the lookup has ended.
    auto lookup = LookUpChangedCard(m_cardRepository, m_fighterRepository, info.AwakenCard());
    const auto changed = co_await lookup;

    Output output;
    // The names cross here: changed.ICard() is the owned card and changed.CCard() its master card.
    output.SetIMyCard(changed.ICard());
    output.SetICard(changed.CCard());
    output.SetCardId(materialCardId);
    output.SetIFighter(changed.IFighter());
    co_return Result::Success(std::move(output));
}

}  // namespace VRDA::UseCase::MyCard

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::MyCard::AwakeningWithCardUseCase::InstanceResult,
                                        ::VRDA::UseCase::MyCard::AwakeningWithCardUseCase::InstanceProtocol>;
