#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "domain/card/ICard.h"
#include "domain/card/IRepository.h"
#include "domain/mycard/CardId.h"
#include "domain/mycard/ICard.h"
#include "domain/mycard/IRepository.h"
#include "domain/possessionitem/IItem.h"
#include "domain/possessionitem/IRepository.h"
#include "domain/possessionitem/Quantity.h"
#include "usecase/UseCase.h"
#include "usecase/mycard/OwnedCardProtocol.h"
#include "usecase/mycard/RequiredItem.h"

namespace VRDA::UseCase::MyCard {

class CalculateAwakeningUseCaseOutput {
public:
    // Another owned copy of the same master card, which the awakening could consume.
    class MaterialCard {
    public:
        const std::shared_ptr<const Domain::Card::ICard>& Card() const noexcept { return m_card; }
        void SetCard(std::shared_ptr<const Domain::Card::ICard> card) { m_card = std::move(card); }
        const std::shared_ptr<const Domain::MyCard::ICard>& MyCard() const noexcept { return m_myCard; }
        void SetMyCard(std::shared_ptr<const Domain::MyCard::ICard> card) { m_myCard = std::move(card); }

    private:
        std::shared_ptr<const Domain::Card::ICard> m_card;
        std::shared_ptr<const Domain::MyCard::ICard> m_myCard;
    };

    const std::vector<MaterialCard>& MaterialCards() const noexcept { return m_materialCards; }
    void SetMaterialCards(std::vector<MaterialCard> cards) { m_materialCards = std::move(cards); }
    // The item the next awakening consumes, its quantity the amount needed; null when it needs none.
    const std::shared_ptr<const Domain::PossessionItem::IItem>& MaterialItem() const noexcept {
        return m_materialItem;
    }
    void SetMaterialItem(std::shared_ptr<const Domain::PossessionItem::IItem> item) {
        m_materialItem = std::move(item);
    }
    // How many of that item the player holds; 0 without an item.
    Domain::PossessionItem::Quantity HasQuantity() const noexcept { return m_hasQuantity; }
    void SetHasQuantity(Domain::PossessionItem::Quantity quantity) noexcept { m_hasQuantity = quantity; }
    // The card with its stage raised and all else as now; the card itself at the last stage.
    const std::shared_ptr<const Domain::MyCard::ICard>& Before() const noexcept { return m_before; }
    void SetBefore(std::shared_ptr<const Domain::MyCard::ICard> card) { m_before = std::move(card); }
    // The card one stage higher with that stage's passive skills; the card itself at the last stage.
    const std::shared_ptr<const Domain::MyCard::ICard>& After() const noexcept { return m_after; }
    void SetAfter(std::shared_ptr<const Domain::MyCard::ICard> card) { m_after = std::move(card); }

private:
    std::vector<MaterialCard> m_materialCards;
    std::shared_ptr<const Domain::PossessionItem::IItem> m_materialItem;
    Domain::PossessionItem::Quantity m_hasQuantity{0};
    std::shared_ptr<const Domain::MyCard::ICard> m_before;
    std::shared_ptr<const Domain::MyCard::ICard> m_after;
};

// What awakening a card would take and give. Changes nothing.
class CalculateAwakeningUseCase final
    : public UseCase<CalculateAwakeningUseCaseOutput, Domain::MyCard::CardId> {
public:
    CalculateAwakeningUseCase(Domain::MyCard::IRepository& myCardRepository,
                              Domain::Card::IRepository& cardRepository,
                              Domain::PossessionItem::IRepository& itemRepository)
        : m_myCardRepository(myCardRepository),
          m_cardRepository(cardRepository),
          m_itemRepository(itemRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(Domain::MyCard::CardId id) override;

private:
    using MaterialCards = std::vector<CalculateAwakeningUseCaseOutput::MaterialCard>;

    Platform::Task<Domain::System::IResult<MaterialCards>> FindMaterialCards(
        std::shared_ptr<const Domain::MyCard::ICard> card);

    Domain::MyCard::IRepository& m_myCardRepository;
    Domain::Card::IRepository& m_cardRepository;
    Domain::PossessionItem::IRepository& m_itemRepository;
};

}  // namespace VRDA::UseCase::MyCard

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::MyCard::CalculateAwakeningUseCase::InstanceResult,
    ::VRDA::UseCase::MyCard::CalculateAwakeningUseCase::InstanceProtocol>;
