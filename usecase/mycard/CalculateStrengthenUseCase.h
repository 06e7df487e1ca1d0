#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "domain/fightstar/IFightStar.h"
#include "domain/fightstar/IRepository.h"
#include "domain/mycard/CardId.h"
#include "domain/mycard/ICard.h"
#include "domain/mycard/IRepository.h"
#include "domain/player/IRepository.h"
#include "usecase/UseCase.h"
#include "usecase/mycard/OwnedCardProtocol.h"

namespace VRDA::UseCase::MyCard {

class CalculateStrengthenUseCaseOutput {
public:
    // The card at one level it can reach, with the fight stars that take it there from its level now.
    class CardInfo {
    public:
        const std::shared_ptr<const Domain::MyCard::ICard>& ICard() const noexcept { return m_card; }
        void SetICard(std::shared_ptr<const Domain::MyCard::ICard> card) { m_card = std::move(card); }
        const std::shared_ptr<const Domain::FightStar::IFightStar>& IFightStar() const noexcept {
            return m_fightStar;
        }
        void SetIFightStar(std::shared_ptr<const Domain::FightStar::IFightStar> fightStar) {
            m_fightStar = std::move(fightStar);
        }

    private:
        std::shared_ptr<const Domain::MyCard::ICard> m_card;
        std::shared_ptr<const Domain::FightStar::IFightStar> m_fightStar;
    };

    // Level ascending, from the level now (0 fight stars).
    const std::vector<CardInfo>& CardInfos() const noexcept { return m_cardInfos; }
    void SetCardInfos(std::vector<CardInfo> infos) { m_cardInfos = std::move(infos); }
    // The fight stars the player holds.
    const std::shared_ptr<const Domain::FightStar::IFightStar>& IFightStar() const noexcept {
        return m_fightStar;
    }
    void SetIFightStar(std::shared_ptr<const Domain::FightStar::IFightStar> fightStar) {
        m_fightStar = std::move(fightStar);
    }

private:
    std::vector<CardInfo> m_cardInfos;
    std::shared_ptr<const Domain::FightStar::IFightStar> m_fightStar;
};

// What strengthening a card would cost at every level it can reach. Changes nothing.
class CalculateStrengthenUseCase final
    : public UseCase<CalculateStrengthenUseCaseOutput, Domain::MyCard::CardId> {
public:
    CalculateStrengthenUseCase(Domain::MyCard::IRepository& myCardRepository,
                               Domain::FightStar::IRepository& fightStarRepository,
                               Domain::Player::IRepository& playerRepository)
        : m_myCardRepository(myCardRepository),
          m_fightStarRepository(fightStarRepository),
          m_playerRepository(playerRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(Domain::MyCard::CardId id) override;

private:
    Domain::MyCard::IRepository& m_myCardRepository;
    Domain::FightStar::IRepository& m_fightStarRepository;
    Domain::Player::IRepository& m_playerRepository;
};

}  // namespace VRDA::UseCase::MyCard

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::MyCard::CalculateStrengthenUseCase::InstanceResult,
    ::VRDA::UseCase::MyCard::CalculateStrengthenUseCase::InstanceProtocol>;
