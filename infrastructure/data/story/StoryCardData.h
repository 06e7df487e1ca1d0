#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "infrastructure/data/card/CardData.h"
#include "platform/core/DateTime.h"

namespace VRDA::Infrastructure::Data::Story {

// A card in the card story selection. The selection lists album cards, not owned ones, so the owned-card
// values are fixed: no fighter, category, limit break, effect, time stamp or flags.
class StoryCardData final : public Card::CardData {
public:
    // uid is the id of the card's album entry.
    StoryCardData(std::int32_t id, std::int64_t uid, std::string crownName, Rarity rarity, std::int32_t level,
                  std::int32_t awakeningCount, Attribute attribute, bool isNew, std::string beforeIconId,
                  std::string afterIconId, std::string beforeIllustId, std::string afterIllustId)
        : CardData({
              .id = id,
              .uid = uid,
              .fighterId = 0,
              .cardCategory = Category::None,
              .rarityType = rarity,
              .level = level,
              .limitBreakCount = 0,
              .awakeningCount = awakeningCount,
              .attributeType = attribute,
              .effectValue = 0,
              .timeStamp = Platform::DateTime(),
              .isSpecial = false,
              .isLock = false,
              .isEntry = false,
              .isFavorite = false,
              .awakeningBeforeIconResourceId = std::move(beforeIconId),
              .awakeningAfterIconResourceId = std::move(afterIconId),
          }),
          m_crownName(std::move(crownName)),
          m_isNew(isNew),
          m_awakeningBeforeIllustResourceId(std::move(beforeIllustId)),
          m_awakeningAfterIllustResourceId(std::move(afterIllustId)) {}

    // The card's name.
    const std::string& CrownName() const noexcept { return m_crownName; }
    // The card has a new story chapter.
    bool IsNew() const noexcept { return m_isNew; }
    // The transparent pictures before and after awakening.
    const std::string& AwakeningBeforeIllustResourceID() const noexcept {
        return m_awakeningBeforeIllustResourceId;
    }
    const std::string& AwakeningAfterIllustResourceID() const noexcept {
        return m_awakeningAfterIllustResourceId;
    }

private:
    std::string m_crownName;
    bool m_isNew;
    std::string m_awakeningBeforeIllustResourceId;
    std::string m_awakeningAfterIllustResourceId;
};

}  // namespace VRDA::Infrastructure::Data::Story
