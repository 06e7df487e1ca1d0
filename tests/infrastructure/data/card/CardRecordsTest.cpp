/*
 * Checks the small amount of logic that the card records carry themselves: whether a card counts
 * as awakened and whether a limit break unlocked a story. Both answers are derived from stored
 * values, the awakening count and the list of story names, so the tests vary just those inputs.
 * Cards come from one helper and are shared by pointer with the result records.
 */
#include <gtest/gtest.h>

#include <memory>

#include "infrastructure/data/card/AwakeningInfoData.h"
#include "infrastructure/data/card/AwakeningResultData.h"
#include "infrastructure/data/card/CardData.h"
#include "infrastructure/data/card/DetailData.h"
#include "infrastructure/data/card/LimitBreakInfoData.h"
#include "infrastructure/data/card/LimitBreakResultData.h"
#include "infrastructure/data/card/ListInfoData.h"
#include "infrastructure/data/card/SellResultData.h"
#include "infrastructure/data/card/StrengtheningInfoData.h"
#include "infrastructure/data/card/StrengtheningResultData.h"

namespace {

using namespace VRDA::Infrastructure::Data;
using namespace VRDA::Infrastructure::Data::Card;

// Everything but the awakening count is fixed. Designated initializers must follow the declaration
// order of the fields, so a reordering of the struct has to be repeated here.
Shared<CardData> MakeCard(std::int32_t awakeningCount) {
    return std::make_shared<const CardData>(CardData::Fields{
        .id = 101,
        .uid = 5001,
        .fighterId = 1,
        .cardCategory = CardData::Category::Normal,
        .rarityType = CardData::Rarity::SSR,
        .level = 40,
        .limitBreakCount = 1,
        .awakeningCount = awakeningCount,
        .attributeType = CardData::Attribute::Strike,
        .effectValue = 155,
        .timeStamp = Platform::DateTime(),
        .isSpecial = false,
        .isLock = false,
        .isEntry = false,
        .isFavorite = false,
        .awakeningBeforeIconResourceId = "card_0101_icon_0",
        .awakeningAfterIconResourceId = "card_0101_icon_1",
    });
}

TEST(CardDataTest, IsAwakenFromTheAwakeningCount) {
    EXPECT_FALSE(MakeCard(0)->IsAwaken());
    // Any count above zero means awakened, not just the final stage.
    for (std::int32_t count : {1, 2, 3}) {
        EXPECT_TRUE(MakeCard(count)->IsAwaken()) << count;
    }
}

TEST(CardResultDataTest, LimitBreakTellsWhetherItUnlockedAStory) {
    auto card = MakeCard(0);
    auto none = std::make_shared<const LimitBreakResultData>(card, nullptr, "voice_0001_card_limit_break",
                                                             std::vector<std::string>{});
    EXPECT_FALSE(none->ExistsUnlockStory());
    EXPECT_TRUE(none->UnlockStoryNameList().empty());

    // Held through the base type to show that the card and the voice can be read without knowing
    // which result it is.
    Shared<ResultData> one = std::make_shared<const LimitBreakResultData>(
        card, nullptr, "voice_0001_card_limit_break", std::vector<std::string>{"その先へ"});
    // The static cast is valid because the object was created as a LimitBreakResultData just
    // above.
    const auto& limitBreak = static_cast<const LimitBreakResultData&>(*one);
    EXPECT_TRUE(limitBreak.ExistsUnlockStory());
    EXPECT_EQ(limitBreak.UnlockStoryNameList(), std::vector<std::string>{"その先へ"});
    // Compares pointers, so the record must hold the very card it was given and not a copy.
    EXPECT_EQ(one->CardData(), card);
    EXPECT_EQ(one->VoiceID(), "voice_0001_card_limit_break");
}

}  // namespace
