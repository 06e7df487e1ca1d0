#include "usecase/mycard/StrengthenUseCase.h"

#include "domain/system/Result.h"
#include "usecase/Required.h"

namespace VRDA::UseCase::MyCard {

using Domain::System::IResult;
using Domain::System::Result;
using Output = StrengthenUseCaseOutput;

IResult<StrengthenUseCaseInput> StrengthenProtocol::ToUseCaseProtocol() const {
    return Result::Success(
        StrengthenUseCaseInput(Domain::MyCard::CardId(m_uid), Domain::MyCard::Level(m_level)));
}

Platform::Task<StrengthenUseCase::Answer> StrengthenUseCase::ExecuteImpl(StrengthenUseCaseInput input) {
    auto cardRead = m_myCardRepository.FindById(input.CardId());
    const auto found = co_await cardRead;
    if (const auto* failure = found.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    // A target the card cannot take is refused here, before anything is sent.
    const auto strengthened = Required(found.AsSuccess()->Result())->Strengthen(input.Level());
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
    const auto& card = Required(info.Card());
    auto lookup = LookUpChangedCard(m_cardRepository, m_playableFighterRepository, card->CardId());
    const auto changed = co_await lookup;

    Output::CardInfo cardInfo;
    cardInfo.SetCCard(changed.card);
    cardInfo.SetICard(card);
    cardInfo.SetIFighter(changed.fighter);
    Output output;
    output.SetStrengthenCardInfo(std::move(cardInfo));
    output.SetIFightStar(info.FightStar());
    co_return Result::Success(std::move(output));
}

}  // namespace VRDA::UseCase::MyCard
