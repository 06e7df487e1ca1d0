/*
 * Builds the preview of a card's next limit break: the card now, the card afterwards, the item
 * required and how many of it are held. The card is read first, then the item and the preview run
 * together.
 */
#include "usecase/mycard/CalculateLimitbreakUseCase.h"

#include "domain/mycard/ValueObjectExt.h"
#include "usecase/Required.h"
#include "usecase/mycard/RequiredItem.h"

namespace VRDA::UseCase::MyCard {

using Domain::MyCard::LimitBreakState;
using Domain::MyCard::ValueObjectExt::IncrementLimitBreakeStatus;
using Domain::System::Result;
using Output = CalculateLimitbreakUseCaseOutput;

Platform::Task<CalculateLimitbreakUseCase::Answer> CalculateLimitbreakUseCase::ExecuteImpl(
    Domain::MyCard::CardId id) {
    auto cardRead = m_myCardRepository.FindById(id);
    const auto found = co_await cardRead;
    if (const auto* failure = found.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    const auto card = Required(found.AsSuccess()->Result());

    // At the last state the preview shows the card unchanged, with what that state itself required.
    auto requirement = m_itemRepository.FetchRequiresLimitBreakByCard(
        card->CardId(), IncrementLimitBreakeStatus(card->LimitBreakStatus()));
    auto item = WithHeldQuantity(m_itemRepository, requirement);
    // Declared empty because its source depends on the state; both branches must assign it before
    // WhenAll takes it.
    Platform::Task<Domain::System::IResult<std::shared_ptr<const Domain::MyCard::ICard>>> preview;
    if (card->LimitBreakStatus() == LimitBreakState::Second) {
        // An already finished task lets the last state go through the same WhenAll and result
        // checks as the others.
        preview = Platform::Tasks::FromResult(Result::Success(card));
    } else {
        preview = m_myCardRepository.GetLimitBreakedById(card->Id());
    }
    auto all = Platform::Tasks::WhenAll(item, preview);
    co_await all;

    // When both have failed, the item's failure is the one reported.
    const auto& required = item.Result();
    if (const auto* failure = required.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    const auto& after = preview.Result();
    if (const auto* failure = after.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    Output output;
    // The card exactly as read. At Second, After is this same card, so the two show no difference.
    output.SetBefore(card);
    output.SetAfter(after.AsSuccess()->Result());
    output.SetItem(required.AsSuccess()->Result().item);
    output.SetHasItemQunatity(required.AsSuccess()->Result().held);
    co_return Result::Success(std::move(output));
}

}  // namespace VRDA::UseCase::MyCard

template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::MyCard::CalculateLimitbreakUseCase::InstanceResult,
    ::VRDA::UseCase::MyCard::CalculateLimitbreakUseCase::InstanceProtocol>;
