/*
 * Declares the level-up use case with its input, its output and the protocol that turns raw
 * numbers into that input. A caller builds the protocol from a card id and a level, and the
 * conversion yields the domain values that ExecuteImpl works on. The output pairs the changed card
 * with the fight stars left.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "domain/card/IRepository.h"
#include "domain/fightstar/IFightStar.h"
#include "domain/mycard/CardId.h"
#include "domain/mycard/IRepository.h"
#include "domain/mycard/Level.h"
#include "domain/playablefighter/IRepository.h"
#include "domain/system/IProtocol.h"
#include "usecase/UseCase.h"
#include "usecase/mycard/ChangedCardLookup.h"

namespace VRDA::UseCase::MyCard {

class StrengthenUseCaseInput {
public:
    // Both values are required, so an input cannot exist without a card and a target level.
    StrengthenUseCaseInput(Domain::MyCard::CardId cardId, Domain::MyCard::Level level)
        : m_cardId(cardId), m_level(level) {}

    Domain::MyCard::CardId CardId() const noexcept { return m_cardId; }
    void SetCardId(Domain::MyCard::CardId cardId) noexcept { m_cardId = cardId; }
    // The target level.
    Domain::MyCard::Level Level() const noexcept { return m_level; }
    void SetLevel(Domain::MyCard::Level level) noexcept { m_level = level; }

private:
    Domain::MyCard::CardId m_cardId;
    Domain::MyCard::Level m_level;
};

// A level outside 0 to 100 is refused by the conversion.
struct StrengthenProtocol final : Domain::System::IProtocol<StrengthenUseCaseInput> {
    // Only stores the numbers; the domain values are not built until ToUseCaseProtocol runs.
    StrengthenProtocol(std::int64_t uid, std::int32_t level) : m_uid(uid), m_level(level) {}
    Domain::System::IResult<StrengthenUseCaseInput> ToUseCaseProtocol() const override;

    std::int64_t m_uid;
    std::int32_t m_level;
};

class StrengthenUseCaseOutput {
public:
    using CardInfo = ChangedCardInfo;

    const CardInfo& StrengthenCardInfo() const noexcept { return m_strengthenCardInfo; }
    void SetStrengthenCardInfo(CardInfo info) { m_strengthenCardInfo = std::move(info); }
    // The fight stars the player has left.
    const std::shared_ptr<const Domain::FightStar::IFightStar>& IFightStar() const noexcept {
        return m_fightStar;
    }
    // Takes the pointer by value and moves it in, so passing a temporary costs no extra reference
    // count.
    void SetIFightStar(std::shared_ptr<const Domain::FightStar::IFightStar> fightStar) {
        m_fightStar = std::move(fightStar);
    }

private:
    CardInfo m_strengthenCardInfo;
    // Null until SetIFightStar is called, which ExecuteImpl does before it reports success.
    std::shared_ptr<const Domain::FightStar::IFightStar> m_fightStar;
};

// Raises a card's level, paid in fight stars.
class StrengthenUseCase final : public UseCase<StrengthenUseCaseOutput, StrengthenUseCaseInput> {
public:
    // The repositories are held by reference and not owned, so they must outlive the use case and
    // its running tasks.
    StrengthenUseCase(Domain::MyCard::IRepository& myCardRepository,
                      Domain::Card::IRepository& cardRepository,
                      Domain::PlayableFighter::IRepository& playableFighterRepository)
        : m_myCardRepository(myCardRepository),
          m_cardRepository(cardRepository),
          m_playableFighterRepository(playableFighterRepository) {}

protected:
    // The input is taken by value because the coroutine can still be running after the caller's
    // argument is gone.
    Platform::Task<Answer> ExecuteImpl(StrengthenUseCaseInput input) override;

private:
    // Serves both finding the card and sending its new level; the other two repositories are used
    // only for the lookup after the update.
    Domain::MyCard::IRepository& m_myCardRepository;
    Domain::Card::IRepository& m_cardRepository;
    Domain::PlayableFighter::IRepository& m_playableFighterRepository;
};

}  // namespace VRDA::UseCase::MyCard

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::MyCard::StrengthenUseCase::InstanceResult,
                                               ::VRDA::UseCase::MyCard::StrengthenUseCase::InstanceProtocol>;
