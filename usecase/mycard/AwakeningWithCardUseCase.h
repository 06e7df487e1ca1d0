/*
 * Declares the awakening that consumes a second owned card, with its input, output and protocol.
 * AwakeningWithCardProtocol turns two raw numbers into the input; ExecuteImpl sends the update
 * through the owned-card repository and then fills the output with help from the card and fighter
 * repositories. Two id types meet here: Domain::MyCard::CardId names one owned card,
 * Domain::Card::CardId a master card that several owned cards can share.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "domain/card/CardId.h"
#include "domain/card/ICard.h"
#include "domain/card/IRepository.h"
#include "domain/fighter/IFighter.h"
#include "domain/mycard/CardId.h"
#include "domain/mycard/ICard.h"
#include "domain/mycard/IRepository.h"
#include "domain/playablefighter/IRepository.h"
#include "domain/system/IProtocol.h"
#include "domain/system/Result.h"
#include "usecase/UseCase.h"

namespace VRDA::UseCase::MyCard {

// Both ids have the same type, so the compiler won't notice if they are swapped. The base card
// comes first and is kept; the material comes second and is consumed.
class AwakeningWithCardUseCaseInput {
public:
    AwakeningWithCardUseCaseInput(Domain::MyCard::CardId baseCardId, Domain::MyCard::CardId materialCardId)
        : m_baseCardId(baseCardId), m_materialCardId(materialCardId) {}

    Domain::MyCard::CardId BaseCardId() const noexcept { return m_baseCardId; }
    void SetBaseCardId(Domain::MyCard::CardId id) noexcept { m_baseCardId = id; }
    Domain::MyCard::CardId MaterialCardId() const noexcept { return m_materialCardId; }
    void SetMaterialCardId(Domain::MyCard::CardId id) noexcept { m_materialCardId = id; }

private:
    Domain::MyCard::CardId m_baseCardId;
    Domain::MyCard::CardId m_materialCardId;
};

// Keeps the raw numbers and wraps them only when ToUseCaseProtocol is called. The conversion has
// no failure path and makes no check of its own, so a refusal can only come later, from the
// update. The constructor takes the base card first, as the input does.
struct AwakeningWithCardProtocol final : Domain::System::IProtocol<AwakeningWithCardUseCaseInput> {
    AwakeningWithCardProtocol(std::int64_t uid, std::int64_t materialUid)
        : m_uid(uid), m_materialUid(materialUid) {}
    Domain::System::IResult<AwakeningWithCardUseCaseInput> ToUseCaseProtocol() const override {
        return Domain::System::Result::Success(AwakeningWithCardUseCaseInput(
            Domain::MyCard::CardId(m_uid), Domain::MyCard::CardId(m_materialUid)));
    }

    std::int64_t m_uid;
    std::int64_t m_materialUid;
};

class AwakeningWithCardUseCaseOutput {
public:
    // The card after the awakening.
    const std::shared_ptr<const Domain::MyCard::ICard>& IMyCard() const noexcept { return m_myCard; }
    void SetIMyCard(std::shared_ptr<const Domain::MyCard::ICard> card) { m_myCard = std::move(card); }
    // Its master card; null when it could not be read after the awakening.
    const std::shared_ptr<const Domain::Card::ICard>& ICard() const noexcept { return m_card; }
    void SetICard(std::shared_ptr<const Domain::Card::ICard> card) { m_card = std::move(card); }
    // The master card of the card consumed.
    Domain::Card::CardId CardId() const noexcept { return m_cardId; }
    void SetCardId(Domain::Card::CardId id) noexcept { m_cardId = id; }
    // Null when it could not be read after the awakening.
    const std::shared_ptr<const Domain::Fighter::IFighter>& IFighter() const noexcept { return m_fighter; }
    void SetIFighter(std::shared_ptr<const Domain::Fighter::IFighter> fighter) {
        m_fighter = std::move(fighter);
    }

private:
    std::shared_ptr<const Domain::MyCard::ICard> m_myCard;
    std::shared_ptr<const Domain::Card::ICard> m_card;
    // Holds id 0 until SetCardId; the pointers beside it start out null. The use case sets all
    // four before it answers with success.
    Domain::Card::CardId m_cardId{0};
    std::shared_ptr<const Domain::Fighter::IFighter> m_fighter;
};

// Awakens a card by consuming another copy of it. The server checks stage, lock and teams.
class AwakeningWithCardUseCase final
    : public UseCase<AwakeningWithCardUseCaseOutput, AwakeningWithCardUseCaseInput> {
public:
    AwakeningWithCardUseCase(Domain::MyCard::IRepository& myCardRepository,
                             Domain::Card::IRepository& cardRepository,
                             Domain::PlayableFighter::IRepository& fighterRepository)
        : m_myCardRepository(myCardRepository),
          m_cardRepository(cardRepository),
          m_fighterRepository(fighterRepository) {}

protected:
    // Implemented as a coroutine that uses the repository members after it has been suspended, so
    // this object and the three repositories must outlive the returned task. The input is taken by
    // value and lives in the coroutine itself.
    Platform::Task<Answer> ExecuteImpl(AwakeningWithCardUseCaseInput input) override;

private:
    Domain::MyCard::IRepository& m_myCardRepository;
    Domain::Card::IRepository& m_cardRepository;
    Domain::PlayableFighter::IRepository& m_fighterRepository;
};

}  // namespace VRDA::UseCase::MyCard

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::MyCard::AwakeningWithCardUseCase::InstanceResult,
    ::VRDA::UseCase::MyCard::AwakeningWithCardUseCase::InstanceProtocol>;
