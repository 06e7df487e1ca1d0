#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "platform/core/DateTime.h"

namespace VRDA::Infrastructure::Data::Card {

// One card as the card lists, card icons and card dialogs show it; the base of the gacha, team-edit and
// story card records.
class CardData {
public:
    enum class Category : std::int32_t { None = 0, Normal = 1, Memorial = 2 };
    enum class Rarity : std::int32_t { None = 0, N = 1, R = 2, SR = 3, SSR = 4 };
    enum class Attribute : std::int32_t { None = 0, Strike = 1, Technical = 2, Vital = 3, Brave = 4 };

    CardData(std::int32_t id, std::int64_t uid, std::int32_t fighterId, Category cardCategory,
             Rarity rarityType, std::int32_t level, std::int32_t limitBreakCount, std::int32_t awakeningCount,
             Attribute attributeType, std::int32_t effectValue, Platform::DateTime timeStamp, bool isSpecial,
             bool isLock, bool isEntry, bool isFavorite, std::string awakeningBeforeIconResourceId,
             std::string awakeningAfterIconResourceId)
        : m_id(id),
          m_uid(uid),
          m_fighterId(fighterId),
          m_cardCategory(cardCategory),
          m_rarityType(rarityType),
          m_level(level),
          m_limitBreakCount(limitBreakCount),
          m_awakeningCount(awakeningCount),
          m_attributeType(attributeType),
          m_effectValue(effectValue),
          m_timeStamp(timeStamp),
          m_isSpecial(isSpecial),
          m_isLock(isLock),
          m_isEntry(isEntry),
          m_isFavorite(isFavorite),
          m_awakeningBeforeIconResourceId(std::move(awakeningBeforeIconResourceId)),
          m_awakeningAfterIconResourceId(std::move(awakeningAfterIconResourceId)) {}
    virtual ~CardData() = default;

    // The master card id.
    std::int32_t ID() const noexcept { return m_id; }
    // The owned card's id; 0 where the record describes a master card only.
    std::int64_t UID() const noexcept { return m_uid; }
    std::int32_t FighterID() const noexcept { return m_fighterId; }
    Category CardCategory() const noexcept { return m_cardCategory; }
    Rarity RarityType() const noexcept { return m_rarityType; }
    std::int32_t Level() const noexcept { return m_level; }
    // 0 to 2.
    std::int32_t LimitBreakCount() const noexcept { return m_limitBreakCount; }
    // 0 to 3.
    std::int32_t AwakeningCount() const noexcept { return m_awakeningCount; }
    Attribute AttributeType() const noexcept { return m_attributeType; }
    // The power of the card's special skill.
    std::int32_t EffectValue() const noexcept { return m_effectValue; }
    // When the player acquired the card.
    Platform::DateTime TimeStamp() const noexcept { return m_timeStamp; }
    // The card carries at least one event special effect.
    bool IsSpecial() const noexcept { return m_isSpecial; }
    bool IsLock() const noexcept { return m_isLock; }
    // The card is placed in a team.
    bool IsEntry() const noexcept { return m_isEntry; }
    bool IsFavorite() const noexcept { return m_isFavorite; }
    bool IsAwaken() const noexcept { return m_awakeningCount > 0; }
    const std::string& AwakeningBeforeIconResourceID() const noexcept {
        return m_awakeningBeforeIconResourceId;
    }
    const std::string& AwakeningAfterIconResourceID() const noexcept {
        return m_awakeningAfterIconResourceId;
    }

private:
    std::int32_t m_id;
    std::int64_t m_uid;
    std::int32_t m_fighterId;
    Category m_cardCategory;
    Rarity m_rarityType;
    std::int32_t m_level;
    std::int32_t m_limitBreakCount;
    std::int32_t m_awakeningCount;
    Attribute m_attributeType;
    std::int32_t m_effectValue;
    Platform::DateTime m_timeStamp;
    bool m_isSpecial;
    bool m_isLock;
    bool m_isEntry;
    bool m_isFavorite;
    std::string m_awakeningBeforeIconResourceId;
    std::string m_awakeningAfterIconResourceId;
};

}  // namespace VRDA::Infrastructure::Data::Card
