#pragma once

#include <cstdint>
#include <tuple>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::MyPage {

// Reply of POST "/myPage/confirmed": the kind confirmed, compared with the kind sent.
struct MyPageConfirmedPostResponse {
    std::int32_t Dialog = 0;  // a NoticeDialogType number

    bool operator==(const MyPageConfirmedPostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"dialog", &MyPageConfirmedPostResponse::Dialog}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::MyPage
