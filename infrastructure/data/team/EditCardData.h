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
    // What the record shows, named at the call: EditCardData({.card = {.id = ...}, .skillData1 = ...}).
    // The card's isEntry and isFavorite are not read.
    struct Fields {
        CardData::Fields card;
        Shared<Card::SkillData> skillData1;
        Shared<Card::SkillData> skillData2;
        std::string awakeningBeforeCardImageResourceId;
        std::string awakeningAfterCardImageResourceId;
    };

    explicit EditCardData(Fields fields)
        : CardData(Placed(std::move(fields.card))),
          m_skillData1(std::move(fields.skillData1)),
          m_skillData2(std::move(fields.skillData2)),
          m_awakeningBeforeCardImageResourceId(std::move(fields.awakeningBeforeCardImageResourceId)),
          m_awakeningAfterCardImageResourceId(std::move(fields.awakeningAfterCardImageResourceId)) {}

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
    static CardData::Fields Placed(CardData::Fields card) {
        card.isEntry = false;
        card.isFavorite = false;
        return card;
    }

    Shared<Card::SkillData> m_skillData1;
    Shared<Card::SkillData> m_skillData2;
    std::string m_awakeningBeforeCardImageResourceId;
    std::string m_awakeningAfterCardImageResourceId;
};

}  // namespace VRDA::Infrastructure::Data::Team
