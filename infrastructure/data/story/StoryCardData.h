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
    // What the selection shows, named at the call: StoryCardData({.id = ..., .uid = ...}); uid is the id of
    // the card's album entry.
    struct Fields {
        std::int32_t id = 0;
        std::int64_t uid = 0;
        std::string crownName;
        Rarity rarity = Rarity::None;
        std::int32_t level = 0;
        std::int32_t awakeningCount = 0;
        Attribute attribute = Attribute::None;
        bool isNew = false;
        std::string beforeIconId;
        std::string afterIconId;
        std::string beforeIllustId;
        std::string afterIllustId;
    };

    explicit StoryCardData(Fields f)
        : CardData({
              .id = f.id,
              .uid = f.uid,
              .fighterId = 0,
              .cardCategory = Category::None,
              .rarityType = f.rarity,
              .level = f.level,
              .limitBreakCount = 0,
              .awakeningCount = f.awakeningCount,
              .attributeType = f.attribute,
              .effectValue = 0,
              .timeStamp = Platform::DateTime(),
              .isSpecial = false,
              .isLock = false,
              .isEntry = false,
              .isFavorite = false,
              .awakeningBeforeIconResourceId = std::move(f.beforeIconId),
              .awakeningAfterIconResourceId = std::move(f.afterIconId),
          }),
          m_crownName(std::move(f.crownName)),
          m_isNew(f.isNew),
          m_awakeningBeforeIllustResourceId(std::move(f.beforeIllustId)),
          m_awakeningAfterIllustResourceId(std::move(f.afterIllustId)) {}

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
