/*
 * Declares the awakening paid for with items, with its input, output and protocol. The protocol
 * wraps a raw owned-card number and a raw item number into the input. ExecuteImpl sends only the
 * card to the server, and once the update has succeeded it reads the item, the master card and the
 * fighter to complete the output. Those later reads cannot turn the answer into a failure; what
 * they miss is left null or, for the item id, taken from the input.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "domain/card/ICard.h"
#include "domain/card/IRepository.h"
#include "domain/fighter/IFighter.h"
#include "domain/item/ItemId.h"
#include "domain/mycard/CardId.h"
#include "domain/mycard/ICard.h"
#include "domain/mycard/IRepository.h"
#include "domain/playablefighter/IRepository.h"
#include "domain/possessionitem/IRepository.h"
#include "domain/system/IProtocol.h"
#include "domain/system/Result.h"
#include "usecase/UseCase.h"

namespace VRDA::UseCase::MyCard {

// MaterialItem does not decide what is consumed, as it is never sent with the update. It only says
// which item to read afterwards, and it stands in for the output's item id when that read gives
// nothing.
class AwakeningWithItemUseCaseInput {
public:
    AwakeningWithItemUseCaseInput(Domain::MyCard::CardId baseCardId, Domain::Item::ItemId materialItem)
        : m_baseCardId(baseCardId), m_materialItem(materialItem) {}

    Domain::MyCard::CardId BaseCardId() const noexcept { return m_baseCardId; }
    void SetBaseCardId(Domain::MyCard::CardId id) noexcept { m_baseCardId = id; }
    Domain::Item::ItemId MaterialItem() const noexcept { return m_materialItem; }
    void SetMaterialItem(Domain::Item::ItemId id) noexcept { m_materialItem = id; }

private:
    Domain::MyCard::CardId m_baseCardId;
    Domain::Item::ItemId m_materialItem;
};

// The widths differ on purpose of the ids they feed: 64 bits for the owned card, 32 for the item.
// Both numbers are wrapped without a check, so the conversion has no failure path.
struct AwakeningWithItemProtocol final : Domain::System::IProtocol<AwakeningWithItemUseCaseInput> {
    AwakeningWithItemProtocol(std::int64_t uid, std::int32_t materialId)
        : m_uid(uid), m_materialId(materialId) {}
    Domain::System::IResult<AwakeningWithItemUseCaseInput> ToUseCaseProtocol() const override {
        return Domain::System::Result::Success(
            AwakeningWithItemUseCaseInput(Domain::MyCard::CardId(m_uid), Domain::Item::ItemId(m_materialId)));
    }

    std::int64_t m_uid;
    std::int32_t m_materialId;
};

class AwakeningWithItemUseCaseOutput {
public:
    const std::shared_ptr<const Domain::MyCard::ICard>& IMyCard() const noexcept { return m_myCard; }
    void SetIMyCard(std::shared_ptr<const Domain::MyCard::ICard> card) { m_myCard = std::move(card); }
    // Null when it could not be read after the awakening.
    const std::shared_ptr<const Domain::Card::ICard>& ICard() const noexcept { return m_card; }
    void SetICard(std::shared_ptr<const Domain::Card::ICard> card) { m_card = std::move(card); }
    // Null when it could not be read after the awakening.
    const std::shared_ptr<const Domain::Fighter::IFighter>& IFighter() const noexcept { return m_fighter; }
    void SetIFighter(std::shared_ptr<const Domain::Fighter::IFighter> fighter) {
        m_fighter = std::move(fighter);
    }
    // The item consumed.
    Domain::Item::ItemId ItemId() const noexcept { return m_itemId; }
    void SetItemId(Domain::Item::ItemId id) noexcept { m_itemId = id; }

private:
    std::shared_ptr<const Domain::MyCard::ICard> m_myCard;
    std::shared_ptr<const Domain::Card::ICard> m_card;
    std::shared_ptr<const Domain::Fighter::IFighter> m_fighter;
    // Holds id 0 until SetItemId. The use case sets it on each success: if item 7 was asked for
    // and could not be read back, the output still says 7.
    Domain::Item::ItemId m_itemId{0};
};

// Awakens a card by consuming items; the server knows which item the stage takes.
class AwakeningWithItemUseCase final
    : public UseCase<AwakeningWithItemUseCaseOutput, AwakeningWithItemUseCaseInput> {
public:
    // The repositories are borrowed and not owned. The item repository comes third, before the
    // fighters; it serves only the read after the update.
    AwakeningWithItemUseCase(Domain::MyCard::IRepository& myCardRepository,
                             Domain::Card::IRepository& cardRepository,
                             Domain::PossessionItem::IRepository& itemRepository,
                             Domain::PlayableFighter::IRepository& fighterRepository)
        : m_myCardRepository(myCardRepository),
          m_cardRepository(cardRepository),
          m_itemRepository(itemRepository),
          m_fighterRepository(fighterRepository) {}

protected:
    // Runs as a coroutine that reaches the repositories through this object after each suspension,
    // so the use case must not be destroyed before the returned task has ended.
    Platform::Task<Answer> ExecuteImpl(AwakeningWithItemUseCaseInput input) override;

private:
    Domain::MyCard::IRepository& m_myCardRepository;
    Domain::Card::IRepository& m_cardRepository;
    Domain::PossessionItem::IRepository& m_itemRepository;
    Domain::PlayableFighter::IRepository& m_fighterRepository;
};

}  // namespace VRDA::UseCase::MyCard

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::MyCard::AwakeningWithItemUseCase::InstanceResult,
    ::VRDA::UseCase::MyCard::AwakeningWithItemUseCase::InstanceProtocol>;
