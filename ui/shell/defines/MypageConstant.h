#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace VRDA::UI::Defines {

// Limits and texts of the present box, its history and the mission rewards.
class MypageConstant {
public:
    MypageConstant() = delete;

    static constexpr std::int32_t PRESENTBOX_MAX_NUMBER = 200;
    static constexpr std::int32_t PRESENTBOX_PAGE_ELEMENT_COUNT = 50;

    // The three texts that name a limit, formatted once on first use.
    static const std::string& PRESENTBOX_DESCRIPTION();
    static const std::string& PRESENTBOX_DESCRIPTION_SECOND();
    static const std::string& HISTORY_DESCRIPTION();

    static constexpr std::string_view PRESENTBOX_PLACEHOLDER = "受け取れるプレゼントはありません。";
    static constexpr std::string_view HISTORY_PLACEHOLDER = "プレゼントの受け取り履歴はありません。";
    static constexpr std::string_view PRESENTBOX_RECIEVE = "以下のプレゼントを受け取りました。";
    static constexpr std::string_view PRESENTBOX_EXPIRED = "期限切れのアイテムは受け取らずに削除されました。";
    static constexpr std::string_view MISSION_RECIEVE = "以下の報酬を獲得しました。";
    static constexpr std::string_view SEND_PRESENTBOX =
        "所持上限を超えたアイテム、カードはプレゼントボックスに送付されます。";
    static constexpr std::string_view ITEM_HAVING_FULL =
        "アイテム所持数が上限に達しているためこれ以上受け取ることはできません。";
};

}  // namespace VRDA::UI::Defines
