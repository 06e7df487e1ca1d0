#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/DateTime.h"

namespace VRDA::Infrastructure::Data::User {

// The player profile dialog.
class ProfileData final {
public:
    // What the dialog shows, named at the call: ProfileData({.rank = ..., .rankMax = ...}). The renames
    // answer without birthday (not registered, month and day 0), even for a player who has registered one.
    struct Fields {
        std::int32_t rank = 0;
        std::int32_t rankMax = 0;
        std::int64_t nextExp = 0;
        std::int64_t minExp = 0;
        std::int64_t maxExp = 0;
        std::string userId;
        std::string userName;
        std::string lastName;
        std::string firstName;
        bool isRegisteredBirthday = false;
        std::int32_t birthMonth = 0;
        std::int32_t birthDay = 0;
        Platform::DateTime registrationDate;
        std::int32_t loginCount = 0;
        std::string leaderCardImageResourceId;
    };

    explicit ProfileData(Fields fields) : m(std::move(fields)) {}

    std::int32_t Rank() const noexcept { return m.rank; }
    // The highest rank there is.
    std::int32_t RankMax() const noexcept { return m.rankMax; }
    // MaxExp minus the player's total experience.
    std::int64_t NextExp() const noexcept { return m.nextExp; }
    // Total experience at which the current rank begins and ends.
    std::int64_t MinExp() const noexcept { return m.minExp; }
    std::int64_t MaxExp() const noexcept { return m.maxExp; }
    // The user id hash shown as the player ID.
    const std::string& UserID() const noexcept { return m.userId; }
    const std::string& UserName() const noexcept { return m.userName; }
    // The heroine's family and given names.
    const std::string& LastName() const noexcept { return m.lastName; }
    const std::string& FirstName() const noexcept { return m.firstName; }
    bool IsRegisteredBirthday() const noexcept { return m.isRegisteredBirthday; }
    // 1 to 12; 0 when not given.
    std::int32_t BirthMonth() const noexcept { return m.birthMonth; }
    // 0 when not given.
    std::int32_t BirthDay() const noexcept { return m.birthDay; }
    // When the account was created.
    Platform::DateTime RegistrationDate() const noexcept { return m.registrationDate; }
    // Days the player has logged in.
    std::int32_t LoginCount() const noexcept { return m.loginCount; }
    // The thumbnail of the leader card.
    const std::string& LeaderCardImageResourceID() const noexcept { return m.leaderCardImageResourceId; }

private:
    Fields m;
};

}  // namespace VRDA::Infrastructure::Data::User
