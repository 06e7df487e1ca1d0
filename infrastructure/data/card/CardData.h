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

    // What the record shows, named at the call: CardData({.id = ..., .uid = ...}).
    struct Fields {
        std::int32_t id = 0;
        std::int64_t uid = 0;
        std::int32_t fighterId = 0;
        Category cardCategory = Category::None;
        Rarity rarityType = Rarity::None;
        std::int32_t level = 0;
        std::int32_t limitBreakCount = 0;
        std::int32_t awakeningCount = 0;
        Attribute attributeType = Attribute::None;
        std::int32_t effectValue = 0;
        Platform::DateTime timeStamp;
        bool isSpecial = false;
        bool isLock = false;
        bool isEntry = false;
        bool isFavorite = false;
        std::string awakeningBeforeIconResourceId;
        std::string awakeningAfterIconResourceId;
    };

    explicit CardData(Fields fields) : m(std::move(fields)) {}
    virtual ~CardData() = default;

    // The master card id.
    std::int32_t ID() const noexcept { return m.id; }
    // The owned card's id; 0 where the record describes a master card only.
    std::int64_t UID() const noexcept { return m.uid; }
    std::int32_t FighterID() const noexcept { return m.fighterId; }
    Category CardCategory() const noexcept { return m.cardCategory; }
    Rarity RarityType() const noexcept { return m.rarityType; }
    std::int32_t Level() const noexcept { return m.level; }
    // 0 to 2.
    std::int32_t LimitBreakCount() const noexcept { return m.limitBreakCount; }
    // 0 to 3.
    std::int32_t AwakeningCount() const noexcept { return m.awakeningCount; }
    Attribute AttributeType() const noexcept { return m.attributeType; }
    // The power of the card's special skill.
    std::int32_t EffectValue() const noexcept { return m.effectValue; }
    // When the player acquired the card.
    Platform::DateTime TimeStamp() const noexcept { return m.timeStamp; }
    // The card carries at least one event special effect.
    bool IsSpecial() const noexcept { return m.isSpecial; }
    bool IsLock() const noexcept { return m.isLock; }
    // The card is placed in a team.
    bool IsEntry() const noexcept { return m.isEntry; }
    bool IsFavorite() const noexcept { return m.isFavorite; }
    bool IsAwaken() const noexcept { return m.awakeningCount > 0; }
    const std::string& AwakeningBeforeIconResourceID() const noexcept {
        return m.awakeningBeforeIconResourceId;
    }
    const std::string& AwakeningAfterIconResourceID() const noexcept {
        return m.awakeningAfterIconResourceId;
    }

private:
    Fields m;
};

}  // namespace VRDA::Infrastructure::Data::Card
