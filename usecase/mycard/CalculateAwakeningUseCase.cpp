/*
 * Works out the preview for awakening a card: the cards or item it could consume, how many of that
 * item are held, and the card before and after. The card is read first because the other reads
 * need its id and stage. Those then run together, and a failure in one of them fails the whole
 * preview, so the output is never partly filled.
 */
#include "usecase/mycard/CalculateAwakeningUseCase.h"

#include "domain/mycard/Awakening.h"
#include "usecase/Required.h"

namespace VRDA::UseCase::MyCard {

using Domain::MyCard::Awakening;
using Domain::System::IResult;
using Domain::System::Result;
using Output = CalculateAwakeningUseCaseOutput;

Platform::Task<CalculateAwakeningUseCase::Answer> CalculateAwakeningUseCase::ExecuteImpl(
    Domain::MyCard::CardId id) {
    auto cardRead = m_myCardRepository.FindById(id);
    const auto found = co_await cardRead;
    if (const auto* failure = found.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    const auto card = Required(found.AsSuccess()->Result());

    // Started together; when all have ended the preview's failure wins, then the item's, then the
    // material cards'.
    auto preview = m_myCardRepository.GetAfterAwakeningInfo(card);
    // Asks with the card's current stage, not the next one. requirement is a named local declared
    // before item, so it is still alive while item runs.
    auto requirement = m_itemRepository.FindRequiresAwakeningByCard(card->CardId(), card->AwakeningStatus());
    auto item = WithHeldQuantity(m_itemRepository, requirement);
    auto materials = FindMaterialCards(card);
    auto all = Platform::Tasks::WhenAll(preview, item, materials);
    // The three results may be read only after this point, when every task has ended.
    co_await all;

    const auto& after = preview.Result();
    if (const auto* failure = after.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    const auto& required = item.Result();
    if (const auto* failure = required.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }
    const auto& materialCards = materials.Result();
    if (const auto* failure = materialCards.AsFailure()) {
        co_return Result::Failure<Output>(*failure);
    }

    std::shared_ptr<const Domain::MyCard::ICard> before = card;
    // Third is the last stage, so Awake() is skipped there and before stays the card itself. At a
    // lower stage before becomes the card returned by Awake(), while after comes from the
    // repository.
    if (card->AwakeningStatus() != Awakening::Third) {
        const auto awoken = card->Awake();
        if (const auto* failure = awoken.AsFailure()) {
            co_return Result::Failure<Output>(*failure);
        }
        before = awoken.AsSuccess()->Result();
    }

    Output output;
    output.SetMaterialCards(materialCards.AsSuccess()->Result());
    output.SetMaterialItem(required.AsSuccess()->Result().item);
    output.SetHasQuantity(required.AsSuccess()->Result().held);
    output.SetBefore(std::move(before));
    output.SetAfter(after.AsSuccess()->Result());
    co_return Result::Success(std::move(output));
}

// Finds the other owned copies of the card's master and pairs each with that master. The card is
// passed by value so that the coroutine keeps it alive across its suspensions.
Platform::Task<IResult<CalculateAwakeningUseCase::MaterialCards>>
CalculateAwakeningUseCase::FindMaterialCards(std::shared_ptr<const Domain::MyCard::ICard> card) {
    auto copiesRead = m_myCardRepository.FetchByCardId(card->CardId());
    const auto copies = co_await copiesRead;
    if (const auto* failure = copies.AsFailure()) {
        co_return Result::Failure<MaterialCards>(*failure);
    }
    // The card itself cannot be its own material; locked copies and copies in teams stay listed,
    // the server refuses those.
    std::vector<std::shared_ptr<const Domain::MyCard::ICard>> others;
    for (const auto& copy : copies.AsSuccess()->Result().Cards()) {
        if (Required(copy)->Id() != card->Id()) {
            others.push_back(copy);
        }
    }

    // Read even when others is empty, so a failed master read fails the preview of a card that has
    // no other copies too.
    auto mastersRead = m_cardRepository.FetchAll();
    const auto masters = co_await mastersRead;
    if (const auto* failure = masters.AsFailure()) {
        co_return Result::Failure<MaterialCards>(*failure);
    }
    // Master order, then owned order.
    MaterialCards pairs;
    // For example, with card 12 of master 5 and owned copies 11, 12 and 13, others is 11 and 13;
    // masters 4, 5, 6 then give the pairs (5, 11) and (5, 13). A copy whose master is not in the
    // list is left out.
    for (const auto& master : masters.AsSuccess()->Result().Cards()) {
        for (const auto& other : others) {
            if (Required(master)->Id() == other->CardId()) {
                Output::MaterialCard pair;
                pair.SetCard(master);
                pair.SetMyCard(other);
                pairs.push_back(std::move(pair));
            }
        }
    }
    co_return Result::Success(std::move(pairs));
}

}  // namespace VRDA::UseCase::MyCard

template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::MyCard::CalculateAwakeningUseCase::InstanceResult,
                                        ::VRDA::UseCase::MyCard::CalculateAwakeningUseCase::InstanceProtocol>;
