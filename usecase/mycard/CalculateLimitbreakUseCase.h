#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "domain/mycard/CardId.h"
#include "domain/mycard/ICard.h"
#include "domain/mycard/IRepository.h"
#include "domain/possessionitem/IItem.h"
#include "domain/possessionitem/IRepository.h"
#include "domain/possessionitem/Quantity.h"
#include "usecase/UseCase.h"
#include "usecase/mycard/OwnedCardProtocol.h"

namespace VRDA::UseCase::MyCard {

class CalculateLimitbreakUseCaseOutput {
public:
    const std::shared_ptr<const Domain::MyCard::ICard>& Before() const noexcept { return m_before; }
    void SetBefore(std::shared_ptr<const Domain::MyCard::ICard> card) { m_before = std::move(card); }
    // With the level cap of the next state; the card itself when it has no further limit break.
    const std::shared_ptr<const Domain::MyCard::ICard>& After() const noexcept { return m_after; }
    void SetAfter(std::shared_ptr<const Domain::MyCard::ICard> card) { m_after = std::move(card); }
    // The item the limit break consumes, its quantity the amount needed.
    const std::shared_ptr<const Domain::PossessionItem::IItem>& Item() const noexcept { return m_item; }
    void SetItem(std::shared_ptr<const Domain::PossessionItem::IItem> item) { m_item = std::move(item); }
    // How many of it the player holds.
    Domain::PossessionItem::Quantity HasItemQunatity() const noexcept { return m_hasItemQunatity; }
    void SetHasItemQunatity(Domain::PossessionItem::Quantity quantity) noexcept {
        m_hasItemQunatity = quantity;
    }

private:
    std::shared_ptr<const Domain::MyCard::ICard> m_before;
    std::shared_ptr<const Domain::MyCard::ICard> m_after;
    std::shared_ptr<const Domain::PossessionItem::IItem> m_item;
    Domain::PossessionItem::Quantity m_hasItemQunatity{0};
};

// What limit-breaking a card would take and give. Changes nothing.
class CalculateLimitbreakUseCase final
    : public UseCase<CalculateLimitbreakUseCaseOutput, Domain::MyCard::CardId> {
public:
    CalculateLimitbreakUseCase(Domain::MyCard::IRepository& myCardRepository,
                               Domain::PossessionItem::IRepository& itemRepository)
        : m_myCardRepository(myCardRepository), m_itemRepository(itemRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(Domain::MyCard::CardId id) override;

private:
    Domain::MyCard::IRepository& m_myCardRepository;
    Domain::PossessionItem::IRepository& m_itemRepository;
};

}  // namespace VRDA::UseCase::MyCard

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::MyCard::CalculateLimitbreakUseCase::InstanceResult,
    ::VRDA::UseCase::MyCard::CalculateLimitbreakUseCase::InstanceProtocol>;
