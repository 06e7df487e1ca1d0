#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/card/DetailData.h"

namespace VRDA::Infrastructure::Data::Album {

// One card of the card album.
class CardAlbumData final {
public:
    CardAlbumData(std::int32_t id, Shared<Card::DetailData> detailData, std::int32_t fighterId,
                  Card::CardData::Rarity rarity, Card::CardData::Attribute attribute, bool isNew,
                  bool isPossession, bool isAwakening, bool isAwakeningDisplay,
                  std::string cardIconResourceId)
        : m_id(id),
          m_detailData(std::move(detailData)),
          m_fighterId(fighterId),
          m_rarity(rarity),
          m_attribute(attribute),
          m_isNew(isNew),
          m_isPossession(isPossession),
          m_isAwakening(isAwakening),
          m_isAwakeningDisplay(isAwakeningDisplay),
          m_cardIconResourceId(std::move(cardIconResourceId)) {}

    // The master card id.
    std::int32_t ID() const noexcept { return m_id; }
    // The detail with the master card's level cap.
    const Shared<Card::DetailData>& DetailData() const noexcept { return m_detailData; }
    std::int32_t FighterID() const noexcept { return m_fighterId; }
    Card::CardData::Rarity Rarity() const noexcept { return m_rarity; }
    Card::CardData::Attribute Attribute() const noexcept { return m_attribute; }
    bool IsNew() const noexcept { return m_isNew; }
    // The card is in the player's collection.
    bool IsPossession() const noexcept { return m_isPossession; }
    // The player has awakened the card.
    bool IsAwakening() const noexcept { return m_isAwakening; }
    // No screen reads it; the album facade passes false.
    bool IsAwakeningDisplay() const noexcept { return m_isAwakeningDisplay; }
    // The icon before awakening.
    const std::string& CardIconResourceId() const noexcept { return m_cardIconResourceId; }

private:
    std::int32_t m_id;
    Shared<Card::DetailData> m_detailData;
    std::int32_t m_fighterId;
    Card::CardData::Rarity m_rarity;
    Card::CardData::Attribute m_attribute;
    bool m_isNew;
    bool m_isPossession;
    bool m_isAwakening;
    bool m_isAwakeningDisplay;
    std::string m_cardIconResourceId;
};

}  // namespace VRDA::Infrastructure::Data::Album
