/*
 * Pins constants that other text or data depends on: the limits written into the present box
 * messages, default names that fit their entry limits, and the numbering of the title voices.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Text.h"
#include "ui/shell/defines/GameConfig.h"
#include "ui/shell/defines/MypageConstant.h"
#include "ui/shell/defines/TitleConstant.h"

namespace VRDA::UI::Defines {
namespace {

TEST(MypageConstantTest, LimitTextsNameTheirLimitsInPlainDigits) {
    EXPECT_EQ(MypageConstant::PRESENTBOX_DESCRIPTION(), "最新の200件のみ表示されています。");
    EXPECT_EQ(MypageConstant::PRESENTBOX_DESCRIPTION_SECOND(),
              "一括受け取りは最大50件まで一度に受け取れます。");
    EXPECT_EQ(MypageConstant::HISTORY_DESCRIPTION(),
              "受け取り履歴は受け取ってから6ヶ月以内のプレゼントを最大200件まで確認できます。");
    // Equal addresses show that both calls return a reference to one stored string, not a new one.
    EXPECT_EQ(&MypageConstant::PRESENTBOX_DESCRIPTION(), &MypageConstant::PRESENTBOX_DESCRIPTION());
}

TEST(GameConfigTest, DefaultNamesFitTheirNameEntryLimits) {
    EXPECT_FALSE(GameConfig::DEFAULT_LAST_NAME.empty());
    EXPECT_FALSE(GameConfig::DEFAULT_NAME.empty());
    // Length is counted in UTF-16 units, so a kana counts as 1 here although it takes 3 bytes in
    // UTF-8.
    EXPECT_LE(Platform::Text::Utf16Length(GameConfig::DEFAULT_LAST_NAME),
              static_cast<std::size_t>(GameConfig::INPUT_LIMIT_FAMILYNAME));
    EXPECT_LE(Platform::Text::Utf16Length(GameConfig::DEFAULT_NAME),
              static_cast<std::size_t>(GameConfig::INPUT_LIMIT_NAME));
}

TEST(TitleConstantTest, TitleCallsRunFrom101To115InOrder) {
    for (std::size_t i = 0; i < TitleConstant::DEFAULT_TITLE_CALL_VOICE_NAMES.size(); ++i) {
        // The two zeros belong to the prefix: index 0 gives voice_tit_00101.
        EXPECT_EQ(TitleConstant::DEFAULT_TITLE_CALL_VOICE_NAMES[i], "voice_tit_00" + std::to_string(101 + i));
    }
}

}  // namespace
}  // namespace VRDA::UI::Defines
