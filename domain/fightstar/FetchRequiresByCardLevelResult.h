#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/card/CardId.h"
#include "domain/fightstar/IFightStar.h"
#include "domain/mycard/Level.h"

namespace VRDA::Domain::FightStar {

// The fight stars each reachable level of an owned card requires, level ascending.
class FetchRequiresByCardLevelResult {
public:
    class FightStarInfo {
    public:
        FightStarInfo(Card::CardId cardId, MyCard::Level cardLevel,
                      std::shared_ptr<const IFightStar> fightStar)
            : m_cardId(cardId), m_cardLevel(cardLevel), m_fightStar(std::move(fightStar)) {}

        // The master card of the owned card asked about.
        Card::CardId CardId() const noexcept { return m_cardId; }
        void SetCardId(Card::CardId cardId) noexcept { m_cardId = cardId; }
        // A level the card can reach.
        MyCard::Level CardLevel() const noexcept { return m_cardLevel; }
        void SetCardLevel(MyCard::Level level) noexcept { m_cardLevel = level; }
        // The fight stars needed in total to raise the card from its current level to CardLevel.
        const std::shared_ptr<const IFightStar>& FightStar() const noexcept { return m_fightStar; }
        void SetFightStar(std::shared_ptr<const IFightStar> fightStar) { m_fightStar = std::move(fightStar); }

    private:
        Card::CardId m_cardId;
        MyCard::Level m_cardLevel;
        std::shared_ptr<const IFightStar> m_fightStar;
    };

    const std::vector<FightStarInfo>& FightStarInfos() const noexcept { return m_fightStarInfos; }
    void SetFightStarInfos(std::vector<FightStarInfo> infos) { m_fightStarInfos = std::move(infos); }

private:
    std::vector<FightStarInfo> m_fightStarInfos;
};

}  // namespace VRDA::Domain::FightStar
