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

Shared<CardData> MakeCard(std::int32_t awakeningCount) {
    return std::make_shared<const CardData>(101, 5001, 1, CardData::Category::Normal, CardData::Rarity::SSR,
                                            40, 1, awakeningCount, CardData::Attribute::Strike, 155,
                                            Platform::DateTime(), false, false, false, false,
                                            "card_0101_icon_0", "card_0101_icon_1");
}

TEST(CardDataTest, IsAwakenFromTheAwakeningCount) {
    EXPECT_FALSE(MakeCard(0)->IsAwaken());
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

    Shared<ResultData> one = std::make_shared<const LimitBreakResultData>(
        card, nullptr, "voice_0001_card_limit_break", std::vector<std::string>{"その先へ"});
    const auto& limitBreak = static_cast<const LimitBreakResultData&>(*one);
    EXPECT_TRUE(limitBreak.ExistsUnlockStory());
    EXPECT_EQ(limitBreak.UnlockStoryNameList(), std::vector<std::string>{"その先へ"});
    EXPECT_EQ(one->CardData(), card);
    EXPECT_EQ(one->VoiceID(), "voice_0001_card_limit_break");
}

}  // namespace
