#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/card/SkillData.h"
#include "platform/core/DateTime.h"

namespace VRDA::Infrastructure::Data::Team {

// An owned card as team editing shows it. Team editing decides placement itself, so IsEntry and IsFavorite
// are false.
class EditCardData final : public Card::CardData {
public:
    EditCardData(std::int32_t id, std::int64_t uid, std::int32_t fighterId, Category cardCategory,
                 Rarity rarityType, std::int32_t level, std::int32_t limitBreakCount,
                 std::int32_t awakeningCount, Attribute attributeType, std::int32_t effectValue,
                 Shared<Card::SkillData> skillData1, Shared<Card::SkillData> skillData2,
                 Platform::DateTime timeStamp, bool isSpecial, bool isLock,
                 std::string awakeningBeforeIconResourceId, std::string awakeningAfterIconResourceId,
                 std::string awakeningBeforeCardImageResourceId,
                 std::string awakeningAfterCardImageResourceId)
        : CardData(id, uid, fighterId, cardCategory, rarityType, level, limitBreakCount, awakeningCount,
                   attributeType, effectValue, timeStamp, isSpecial, isLock, false, false,
                   std::move(awakeningBeforeIconResourceId), std::move(awakeningAfterIconResourceId)),
          m_skillData1(std::move(skillData1)),
          m_skillData2(std::move(skillData2)),
          m_awakeningBeforeCardImageResourceId(std::move(awakeningBeforeCardImageResourceId)),
          m_awakeningAfterCardImageResourceId(std::move(awakeningAfterCardImageResourceId)) {}

    // The card's first and second passive skill.
    const Shared<Card::SkillData>& SkillData1() const noexcept { return m_skillData1; }
    const Shared<Card::SkillData>& SkillData2() const noexcept { return m_skillData2; }
    // The card's thumbnail before and after awakening.
    const std::string& AwakeningBeforeCardImageResourceID() const noexcept {
        return m_awakeningBeforeCardImageResourceId;
    }
    const std::string& AwakeningAfterCardImageResourceID() const noexcept {
        return m_awakeningAfterCardImageResourceId;
    }

private:
    Shared<Card::SkillData> m_skillData1;
    Shared<Card::SkillData> m_skillData2;
    std::string m_awakeningBeforeCardImageResourceId;
    std::string m_awakeningAfterCardImageResourceId;
};

}  // namespace VRDA::Infrastructure::Data::Team
