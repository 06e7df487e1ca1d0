#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "platform/core/DateTime.h"
#include "platform/json/Field.h"

namespace VRDA::Infrastructure::Networking::API::Protocol::Row {

// The user's profile. The avatar members keep their historical spelling; their keys say "avatar".
struct RUserRow {
    std::optional<std::string> UserHash;
    std::optional<std::string> PlayerName;
    std::optional<std::int32_t> PlayerBirthDay;
    ::Platform::DateTime CreateAt;              // when the user registered
    std::optional<std::string> AvartarNameSei;  // family name
    std::optional<std::string> AvartarNameMei;  // given name
    std::optional<std::int32_t> AvartarBirthMonth;
    std::optional<std::int32_t>
        AvartarBirthDay;  // the birthday counts as registered only with both month and day

    bool operator==(const RUserRow&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{::Platform::Json::Field{"user_hash", &RUserRow::UserHash},
                          ::Platform::Json::Field{"player_name", &RUserRow::PlayerName},
                          ::Platform::Json::Field{"player_birth_day", &RUserRow::PlayerBirthDay},
                          ::Platform::Json::Field{"create_at", &RUserRow::CreateAt},
                          ::Platform::Json::Field{"avatar_name_sei", &RUserRow::AvartarNameSei},
                          ::Platform::Json::Field{"avatar_name_mei", &RUserRow::AvartarNameMei},
                          ::Platform::Json::Field{"avatar_birth_month", &RUserRow::AvartarBirthMonth},
                          ::Platform::Json::Field{"avatar_birth_day", &RUserRow::AvartarBirthDay}};
    }
};

}  // namespace VRDA::Infrastructure::Networking::API::Protocol::Row
