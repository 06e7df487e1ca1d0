#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "infrastructure/protocol/Resolvers/APIProtocolResolver.h"
#include "infrastructure/protocol/Resolvers/AbsentListsAsEmptyFormatter.h"
#include "infrastructure/protocol/Row/RewardRow.h"
#include "platform/core/DateTime.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Story {

// Reply of POST "/story/finish". The server has recorded the finish and granted its rewards when
// this arrives, so a reply without "stories" (or with null there) reads as opening no episodes
// rather than failing.
struct StroyFinishPostResponse {
    // An episode this finish opened.
    struct StoryPostResponse {
        std::int32_t StoryId = 0;

        bool operator==(const StoryPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"story_id", &StoryPostResponse::StoryId}};
        }
    };

    // Music tracks and stills this finish opened.
    struct ActivatesPostResponse {
        struct Music {
            std::int32_t MusicId = 0;
            ::Platform::DateTime CreateAt;
            std::optional<::Platform::DateTime> FinishAt;

            bool operator==(const Music&) const = default;

            static constexpr auto JsonFields() {
                return std::tuple{::Platform::Json::Field{"music_id", &Music::MusicId},
                                  ::Platform::Json::Field{"create_at", &Music::CreateAt},
                                  ::Platform::Json::Field{"finish_at", &Music::FinishAt}};
            }
        };

        struct Still {
            std::int32_t StillId = 0;
            ::Platform::DateTime CreateAt;
            std::optional<::Platform::DateTime> FinishAt;

            bool operator==(const Still&) const = default;

            static constexpr auto JsonFields() {
                return std::tuple{::Platform::Json::Field{"still_id", &Still::StillId},
                                  ::Platform::Json::Field{"create_at", &Still::CreateAt},
                                  ::Platform::Json::Field{"finish_at", &Still::FinishAt}};
            }
        };

        std::optional<std::vector<Music>> Musics;
        std::optional<std::vector<Still>> Stills;

        bool operator==(const ActivatesPostResponse&) const = default;

        static constexpr auto JsonFields() {
            return std::tuple{::Platform::Json::Field{"musics", &ActivatesPostResponse::Musics},
                              ::Platform::Json::Field{"stills", &ActivatesPostResponse::Stills}};
        }
    };

    std::int32_t IsFirstTime = 0;  // 0: the episode had been finished before
    std::optional<Row::RewardRow> StoryChapterReward;
    std::optional<Row::RewardRow> StoryReward;
    std::optional<Row::RewardRow> EndingReward;
    std::optional<std::vector<StoryPostResponse>> Stories;  // always a list once read
    ActivatesPostResponse Activates;  // an object here, unlike the list of the same key in the list reply

    bool operator==(const StroyFinishPostResponse&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{
            ::Platform::Json::Field{"is_first_time", &StroyFinishPostResponse::IsFirstTime},
            ::Platform::Json::Field{"story_chapter_reward", &StroyFinishPostResponse::StoryChapterReward},
            ::Platform::Json::Field{"story_reward", &StroyFinishPostResponse::StoryReward},
            ::Platform::Json::Field{"ending_reward", &StroyFinishPostResponse::EndingReward},
            ::Platform::Json::Field{"stories", &StroyFinishPostResponse::Stories},
            ::Platform::Json::Field{"activates", &StroyFinishPostResponse::Activates}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Story

namespace VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::
    Story {

using StroyFinishPostResponseFormatter =
    ::VRDA::Infrastructure::Networking::API::Resolvers::AbsentListsAsEmptyFormatter<
        ::VRDA::Infrastructure::Networking::API::Protocol::Story::StroyFinishPostResponse,
        &::VRDA::Infrastructure::Networking::API::Protocol::Story::StroyFinishPostResponse::Stories>;

}  // namespace
   // VRDA::Infrastructure::Networking::API::Formatters::VRDA::Infrastructure::Networking::API::Protocol::Story

namespace VRDA::Infrastructure::Networking::API::Resolvers {

// Declared with the record, so that no use of the record can see the generic formatter instead.
template <>
inline std::unique_ptr<const IJsonFormatter<Protocol::Story::StroyFinishPostResponse>>
APIProtocolResolverGetFormatterHelper::GetFormatter<Protocol::Story::StroyFinishPostResponse>() {
    return std::make_unique<const Formatters::VRDA::Infrastructure::Networking::API::Protocol::Story::
                                StroyFinishPostResponseFormatter>();
}

}  // namespace VRDA::Infrastructure::Networking::API::Resolvers
