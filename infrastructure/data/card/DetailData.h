/*
 * Gathers the texts, level cap, skills, effects and picture ids that a card's detail page needs
 * into one record. Everything arrives through the constructor and there are no setters, so several
 * screens can share one instance. Skills and effects are separate records held by shared pointer,
 * while the pictures are only ids.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/card/SkillData.h"
#include "infrastructure/data/card/SpEffectData.h"
#include "infrastructure/data/card/SpSkillData.h"

namespace VRDA::Infrastructure::Data::Card {

// The detail page of one card.
class DetailData final {
public:
    // The two skills share a type, and so do the four trailing strings, so the compiler cannot
    // catch a swap. The strings go card picture before, card picture after, then still before,
    // still after.
    DetailData(std::string crownName, std::int32_t maxLevel, Shared<Card::SkillData> skillData1,
               Shared<Card::SkillData> skillData2, Shared<Card::SpecialSkillData> specialSkillData,
               List<SpecialEffectData> specialEffectList, std::string awakeningBeforeCardImageResourceId,
               std::string awakeningAfterCardImageResourceId, std::string awakeningBeforeImageResourceId,
               std::string awakeningAfterImageResourceId)
        : m_crownName(std::move(crownName)),
          m_maxLevel(maxLevel),
          m_skillData1(std::move(skillData1)),
          m_skillData2(std::move(skillData2)),
          m_specialSkillData(std::move(specialSkillData)),
          m_specialEffectList(std::move(specialEffectList)),
          m_awakeningBeforeCardImageResourceId(std::move(awakeningBeforeCardImageResourceId)),
          m_awakeningAfterCardImageResourceId(std::move(awakeningAfterCardImageResourceId)),
          m_awakeningBeforeImageResourceId(std::move(awakeningBeforeImageResourceId)),
          m_awakeningAfterImageResourceId(std::move(awakeningAfterImageResourceId)) {}

    // The card's title.
    const std::string& CrownName() const noexcept { return m_crownName; }
    // The owned card's current level cap, or the master card's cap in the album.
    std::int32_t MaxLevel() const noexcept { return m_maxLevel; }
    // The constructor stores skill pointers as given, without a null check, so test them before
    // use. Copying the pointer keeps the skill alive after this record is gone.
    const Shared<Card::SkillData>& SkillData1() const noexcept { return m_skillData1; }
    const Shared<Card::SkillData>& SkillData2() const noexcept { return m_skillData2; }
    const Shared<Card::SpecialSkillData>& SpecialSkillData() const noexcept { return m_specialSkillData; }
    // An empty list means no effects; this type cannot express an absent list separately.
    const List<SpecialEffectData>& SpecialEffectList() const noexcept { return m_specialEffectList; }
    // Card pictures (thumbnails) before and after awakening.
    const std::string& AwakeningBeforeCardImageResourceID() const noexcept {
        // Nothing in this record tells which picture of a pair applies; the awakening count is in
        // CardData.
        return m_awakeningBeforeCardImageResourceId;
    }
    const std::string& AwakeningAfterCardImageResourceID() const noexcept {
        return m_awakeningAfterCardImageResourceId;
    }
    // Full stills before and after awakening.
    const std::string& AwakeningBeforeImageResourceID() const noexcept {
        return m_awakeningBeforeImageResourceId;
    }
    const std::string& AwakeningAfterImageResourceID() const noexcept {
        return m_awakeningAfterImageResourceId;
    }

private:
    std::string m_crownName;
    // Stored as given and not compared with any level; the card's current level is in CardData.
    std::int32_t m_maxLevel;
    Shared<Card::SkillData> m_skillData1;
    Shared<Card::SkillData> m_skillData2;
    Shared<Card::SpecialSkillData> m_specialSkillData;
    // Copying this list copies pointers, so both lists then refer to the same effect records.
    List<SpecialEffectData> m_specialEffectList;
    std::string m_awakeningBeforeCardImageResourceId;
    std::string m_awakeningAfterCardImageResourceId;
    std::string m_awakeningBeforeImageResourceId;
    std::string m_awakeningAfterImageResourceId;
};

}  // namespace VRDA::Infrastructure::Data::Card
