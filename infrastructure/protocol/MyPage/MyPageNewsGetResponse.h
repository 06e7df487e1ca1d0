/*
 * Defines the news reply for the home screen: a list of news records with the JSON key of each
 * field.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::MyPage {

// Reply of GET "/news-for-mypage" from the news server.
struct MyPageNewsGetResponse {
    struct NewsGetResponse {
        // 64 bits wide, unlike the 32-bit ids in the other home messages, so keep the width when
        // copying it.
        std::int64_t Id = 0;  // becomes the pop-up id
        std::int32_t SortNum = 0;
        // Works together with MyPageGetResponse::IsBeginner: when that is 1, items of types 0 and
        // 2 are both shown; when it is 0, only the item of type 0 is.
        std::int32_t Type = 0;  // 0 is for every player, any other type for beginners only
        std::optional<std::string> Url;

        bool operator==(const NewsGetResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"id", &NewsGetResponse::Id},
                              ::Platform::Json::Field{"sort_num", &NewsGetResponse::SortNum},
                              ::Platform::Json::Field{"type", &NewsGetResponse::Type},
                              ::Platform::Json::Field{"url", &NewsGetResponse::Url}};
        }
    };

    std::optional<std::vector<NewsGetResponse>> NewsList;

    bool operator==(const MyPageNewsGetResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"news_list", &MyPageNewsGetResponse::NewsList}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::MyPage
