#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/DateTime.h"

namespace VRDA::Infrastructure::Data::User {

// The player profile dialog.
class ProfileData final {
public:
    // Without birthday: the renames answer this form, so it reports no birthday even for a player who has
    // registered one.
    ProfileData(std::int32_t rank, std::int32_t rankMax, std::int64_t nextExp, std::int64_t minExp,
                std::int64_t maxExp, std::string userId, std::string userName, std::string lastName,
                std::string firstName, Platform::DateTime registrationDate, std::int32_t loginCount,
                std::string leaderCardImageId)
        : ProfileData(rank, rankMax, nextExp, minExp, maxExp, std::move(userId), std::move(userName),
                      std::move(lastName), std::move(firstName), false, 0, 0, registrationDate, loginCount,
                      std::move(leaderCardImageId)) {}
    ProfileData(std::int32_t rank, std::int32_t rankMax, std::int64_t nextExp, std::int64_t minExp,
                std::int64_t maxExp, std::string userId, std::string userName, std::string lastName,
                std::string firstName, bool isRegisteredBirthday, std::int32_t birthMonth,
                std::int32_t birthDay, Platform::DateTime registrationDate, std::int32_t loginCount,
                std::string leaderCardImageId)
        : m_rank(rank),
          m_rankMax(rankMax),
          m_nextExp(nextExp),
          m_minExp(minExp),
          m_maxExp(maxExp),
          m_userId(std::move(userId)),
          m_userName(std::move(userName)),
          m_lastName(std::move(lastName)),
          m_firstName(std::move(firstName)),
          m_isRegisteredBirthday(isRegisteredBirthday),
          m_birthMonth(birthMonth),
          m_birthDay(birthDay),
          m_registrationDate(registrationDate),
          m_loginCount(loginCount),
          m_leaderCardImageResourceId(std::move(leaderCardImageId)) {}

    std::int32_t Rank() const noexcept { return m_rank; }
    // The highest rank there is.
    std::int32_t RankMax() const noexcept { return m_rankMax; }
    // MaxExp minus the player's total experience.
    std::int64_t NextExp() const noexcept { return m_nextExp; }
    // Total experience at which the current rank begins and ends.
    std::int64_t MinExp() const noexcept { return m_minExp; }
    std::int64_t MaxExp() const noexcept { return m_maxExp; }
    // The user id hash shown as the player ID.
    const std::string& UserID() const noexcept { return m_userId; }
    const std::string& UserName() const noexcept { return m_userName; }
    // The heroine's family and given names.
    const std::string& LastName() const noexcept { return m_lastName; }
    const std::string& FirstName() const noexcept { return m_firstName; }
    bool IsRegisteredBirthday() const noexcept { return m_isRegisteredBirthday; }
    // 1 to 12; 0 when not given.
    std::int32_t BirthMonth() const noexcept { return m_birthMonth; }
    // 0 when not given.
    std::int32_t BirthDay() const noexcept { return m_birthDay; }
    // When the account was created.
    Platform::DateTime RegistrationDate() const noexcept { return m_registrationDate; }
    // Days the player has logged in.
    std::int32_t LoginCount() const noexcept { return m_loginCount; }
    // The thumbnail of the leader card.
    const std::string& LeaderCardImageResourceID() const noexcept { return m_leaderCardImageResourceId; }

private:
    std::int32_t m_rank;
    std::int32_t m_rankMax;
    std::int64_t m_nextExp;
    std::int64_t m_minExp;
    std::int64_t m_maxExp;
    std::string m_userId;
    std::string m_userName;
    std::string m_lastName;
    std::string m_firstName;
    bool m_isRegisteredBirthday;
    std::int32_t m_birthMonth;
    std::int32_t m_birthDay;
    Platform::DateTime m_registrationDate;
    std::int32_t m_loginCount;
    std::string m_leaderCardImageResourceId;
};

}  // namespace VRDA::Infrastructure::Data::User
