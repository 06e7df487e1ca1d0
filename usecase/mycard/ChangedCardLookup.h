#pragma once

#include <memory>
#include <utility>

#include "domain/card/CardId.h"
#include "domain/card/IRepository.h"
#include "domain/fighter/IFighter.h"
#include "domain/mycard/ICard.h"
#include "domain/playablefighter/IRepository.h"
#include "platform/async/Task.h"

namespace VRDA::UseCase::MyCard {

// The master card of a card the server has just changed, and that card's fighter. Either is
// absent (null) when it could not be read: the change stands all the same.
struct ChangedCardLookup {
    std::shared_ptr<const Domain::Card::ICard> card;
    std::shared_ptr<const Domain::PlayableFighter::IFighter> fighter;
};

// A card the server has just changed, with its master card and fighter (each null when it could not
// be read after the change).
class ChangedCardInfo {
public:
    const std::shared_ptr<const Domain::Card::ICard>& CCard() const noexcept { return m_masterCard; }
    void SetCCard(std::shared_ptr<const Domain::Card::ICard> card) { m_masterCard = std::move(card); }
    const std::shared_ptr<const Domain::MyCard::ICard>& ICard() const noexcept { return m_card; }
    void SetICard(std::shared_ptr<const Domain::MyCard::ICard> card) { m_card = std::move(card); }
    const std::shared_ptr<const Domain::Fighter::IFighter>& IFighter() const noexcept { return m_fighter; }
    void SetIFighter(std::shared_ptr<const Domain::Fighter::IFighter> fighter) {
        m_fighter = std::move(fighter);
    }

private:
    std::shared_ptr<const Domain::Card::ICard> m_masterCard;
    std::shared_ptr<const Domain::MyCard::ICard> m_card;
    std::shared_ptr<const Domain::Fighter::IFighter> m_fighter;
};

// The repositories must outlive the task.
Platform::Task<ChangedCardLookup> LookUpChangedCard(Domain::Card::IRepository& cardRepository,
                                                    Domain::PlayableFighter::IRepository& fighterRepository,
                                                    Domain::Card::CardId cardId);

}  // namespace VRDA::UseCase::MyCard
