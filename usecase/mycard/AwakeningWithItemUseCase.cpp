#include "usecase/mycard/AwakeningWithItemUseCase.h"

#include "usecase/ReadAfterCommit.h"
#include "usecase/mycard/ChangedCardLookup.h"

namespace VRDA::UseCase::MyCard {

using Domain::System::Result;
using Output = AwakeningWithItemUseCaseOutput;

Platform::Task<AwakeningWithItemUseCase::Answer> AwakeningWithItemUseCase::ExecuteImpl(
    AwakeningWithItemUseCaseInput input) {
    // Only the card is sent: the server takes the item the stage requires.
    auto update = m_myCardRepository.UpdateAwakeningStatusWithItem(input.BaseCardId());
    const auto updated = co_await update;
    if (const auto* failure = updated.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    // The items are spent from here on: what follows only completes the answer.
    const auto& card = updated.AsSuccess()->Result().UpdatedInfo().Card();
    auto itemRead = ReadAfterCommit(m_itemRepository.FindById(input.MaterialItem()));
    const auto item = co_await itemRead;
    auto lookup = LookUpChangedCard(m_cardRepository, m_fighterRepository, card);
    const auto changed = co_await lookup;

    Output output;
    output.SetIMyCard(changed.ICard());
    output.SetICard(changed.CCard());
    output.SetIFighter(changed.IFighter());
    // The item as the player holds it now; an item that could not be read is the one asked for.
    output.SetItemId(item && *item ? (*item)->Id() : input.MaterialItem());
    co_return Result::Success(std::move(output));
}

}  // namespace VRDA::UseCase::MyCard

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::MyCard::AwakeningWithItemUseCase::InstanceResult,
                                        ::VRDA::UseCase::MyCard::AwakeningWithItemUseCase::InstanceProtocol>;
