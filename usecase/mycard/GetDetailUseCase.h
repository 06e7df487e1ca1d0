/*
 * Declares the use case that answers one owned card with its master card, and the pair type that
 * carries them. The pair stands apart from the output so that the card list can use it for its
 * entries too.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "domain/card/ICard.h"
#include "domain/card/IRepository.h"
#include "domain/mycard/CardId.h"
#include "domain/mycard/ICard.h"
#include "domain/mycard/IRepository.h"
#include "usecase/UseCase.h"
#include "usecase/mycard/OwnedCardProtocol.h"

namespace VRDA::UseCase::MyCard {

// An owned card with its master card.
class OwnedCardWithMaster {
public:
    // Both domains call their type ICard: CCard gives the Domain::Card one, ICard the
    // Domain::MyCard one. The getters return references to the members, so copy the pointer to
    // keep a card beyond this object.
    const std::shared_ptr<const Domain::Card::ICard>& CCard() const noexcept { return m_masterCard; }
    void SetCCard(std::shared_ptr<const Domain::Card::ICard> card) { m_masterCard = std::move(card); }
    const std::shared_ptr<const Domain::MyCard::ICard>& ICard() const noexcept { return m_card; }
    void SetICard(std::shared_ptr<const Domain::MyCard::ICard> card) { m_card = std::move(card); }

private:
    std::shared_ptr<const Domain::Card::ICard> m_masterCard;
    std::shared_ptr<const Domain::MyCard::ICard> m_card;
};

// Adds nothing to the pair, but gives the use case an output type of its own.
class GetDetailUseCaseOutput final : public OwnedCardWithMaster {};

// One owned card with its master card.
class GetDetailUseCase final : public UseCase<GetDetailUseCaseOutput, Domain::MyCard::CardId> {
public:
    GetDetailUseCase(Domain::MyCard::IRepository& myCardRepository, Domain::Card::IRepository& cardRepository)
        : m_myCardRepository(myCardRepository), m_cardRepository(cardRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(Domain::MyCard::CardId id) override;

private:
    // Held by reference: both repositories must outlive the use case and its running tasks.
    Domain::MyCard::IRepository& m_myCardRepository;
    Domain::Card::IRepository& m_cardRepository;
};

}  // namespace VRDA::UseCase::MyCard

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::MyCard::GetDetailUseCase::InstanceResult,
                                               ::VRDA::UseCase::MyCard::GetDetailUseCase::InstanceProtocol>;
