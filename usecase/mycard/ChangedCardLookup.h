#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "domain/card/IRepository.h"
#include "domain/fighter/IFighter.h"
#include "domain/mycard/CardId.h"
#include "domain/mycard/ICard.h"
#include "domain/mycard/IRepository.h"
#include "domain/playablefighter/IRepository.h"
#include "domain/system/IResult.h"
#include "platform/async/Task.h"

namespace VRDA::UseCase::MyCard {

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

// Looks up the master card of a card the server has just changed, then that card's fighter. A read
// that fails leaves its part out: the change stands all the same. The repositories must outlive
// the task.
Platform::Task<ChangedCardInfo> LookUpChangedCard(Domain::Card::IRepository& cardRepository,
                                                  Domain::PlayableFighter::IRepository& fighterRepository,
                                                  std::shared_ptr<const Domain::MyCard::ICard> changed);

using CardChange = std::function<Domain::System::IResult<std::shared_ptr<const Domain::MyCard::ICard>>(
    const Domain::MyCard::ICard&)>;

// The owned card of that id with a domain operation applied, ready to be sent; the failure of the
// read or the domain's refusal otherwise, before anything is sent. The repository must outlive the
// task.
Platform::Task<Domain::System::IResult<std::shared_ptr<const Domain::MyCard::ICard>>> FindAndChange(
    Domain::MyCard::IRepository& myCardRepository, Domain::MyCard::CardId id, CardChange change);

}  // namespace VRDA::UseCase::MyCard
