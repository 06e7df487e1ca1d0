#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/card/ICard.h"
#include "domain/fight/AttackResult.h"
#include "domain/fight/IFight.h"
#include "domain/fight/Position.h"
#include "domain/fight/SupportUpRatio.h"
#include "domain/mycard/CardId.h"
#include "platform/core/OrderedMap.h"

// What the fight repository answers. Records are built empty and filled by the repository.
namespace VRDA::Domain::Fight {

// Every fight of the fight list.
class FetchAllFightsResult {
public:
    const std::vector<std::shared_ptr<const IFight>>& Fights() const noexcept { return m_fights; }
    void SetFights(std::vector<std::shared_ptr<const IFight>> value) { m_fights = std::move(value); }

private:
    std::vector<std::shared_ptr<const IFight>> m_fights;
};

// The started fight, both teams built and buffed, and the master card at each player slot.
class StartResult {
public:
    const std::shared_ptr<const IFight>& Fight() const noexcept { return m_fight; }
    void SetFight(std::shared_ptr<const IFight> value) { m_fight = std::move(value); }
    const Platform::OrderedMap<Position::IType, std::shared_ptr<const Card::ICard>>& CardList()
        const noexcept {
        return m_cardList;
    }
    void SetCardList(Platform::OrderedMap<Position::IType, std::shared_ptr<const Card::ICard>> value) {
        m_cardList = std::move(value);
    }

private:
    std::shared_ptr<const IFight> m_fight;
    Platform::OrderedMap<Position::IType, std::shared_ptr<const Card::ICard>> m_cardList;
};

// The simulation of the registered fight.
class GetAttackResultsResult {
public:
    const std::vector<AttackResult>& AttackResults() const noexcept { return m_attackResults; }
    void SetAttackResults(std::vector<AttackResult> value) { m_attackResults = std::move(value); }

private:
    std::vector<AttackResult> m_attackResults;
};

// The owned support cards of a team.
class GetSupportCardUIdsResult {
public:
    const std::vector<MyCard::CardId>& CardIds() const noexcept { return m_cardIds; }
    void SetCardIds(std::vector<MyCard::CardId> value) { m_cardIds = std::move(value); }

private:
    std::vector<MyCard::CardId> m_cardIds;
};

// One ratio per card that has a support effect.
class GetSupportUpRatiosResult {
public:
    const std::vector<SupportUpRatio>& SupportUpRatios() const noexcept { return m_supportUpRatios; }
    void SetSupportUpRatios(std::vector<SupportUpRatio> value) { m_supportUpRatios = std::move(value); }

private:
    std::vector<SupportUpRatio> m_supportUpRatios;
};

}  // namespace VRDA::Domain::Fight
