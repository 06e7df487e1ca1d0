#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::MyPage {

// Body of POST "/myPage/confirmed": the kind of notice dialog the player confirmed.
struct MyPageConfirmedPostRequest {
    std::int32_t Dialog = 0;  // a NoticeDialogType number

    bool operator==(const MyPageConfirmedPostRequest&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"dialog", &MyPageConfirmedPostRequest::Dialog}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::MyPage
