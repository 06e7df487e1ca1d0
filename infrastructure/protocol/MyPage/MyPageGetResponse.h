#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "infrastructure/protocol/MyPage/CharacterGetResponse.h"
#include "platform/core/DateTime.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::MyPage {

// Reply of GET "/myPage": the home data.
struct MyPageGetResponse {
    // The state of one kind of notice dialog.
    struct NoticeDialogGetResponse {
        std::int32_t Dialog = 0;        // a NoticeDialogType number
        std::int32_t RequireCheck = 0;  // not 0: the dialog is to be shown
        std::optional<::Platform::DateTime> LastCheckedAt;

        bool operator==(const NoticeDialogGetResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{
                ::Platform::Json::Field{"dialog", &NoticeDialogGetResponse::Dialog},
                ::Platform::Json::Field{"require_check", &NoticeDialogGetResponse::RequireCheck},
                ::Platform::Json::Field{"last_checked_at", &NoticeDialogGetResponse::LastCheckedAt}};
        }
    };

    // One menu badge.
    struct BadgeGetResponse {
        std::int32_t Menu = 0;  // a BadgeType number
        std::int32_t Count = 0;

        bool operator==(const BadgeGetResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"menu", &BadgeGetResponse::Menu},
                              ::Platform::Json::Field{"count", &BadgeGetResponse::Count}};
        }
    };

    std::optional<std::vector<CharacterGetResponse>> Characters;
    std::optional<std::vector<NoticeDialogGetResponse>> NoticeDialogs;
    std::int32_t IsBeginner = 0;  // 1: every news item is shown, otherwise only those of type 0
    std::optional<std::vector<BadgeGetResponse>> Badges;

    bool operator==(const MyPageGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"characters", &MyPageGetResponse::Characters},
                          ::Platform::Json::Field{"notice_dialogs", &MyPageGetResponse::NoticeDialogs},
                          ::Platform::Json::Field{"is_beginner", &MyPageGetResponse::IsBeginner},
                          ::Platform::Json::Field{"badges", &MyPageGetResponse::Badges}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::MyPage
