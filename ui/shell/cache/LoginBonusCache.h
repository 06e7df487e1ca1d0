#pragma once

#include <optional>
#include <utility>

#include "infrastructure/data/ViewRecord.h"

namespace VRDA::Infrastructure::Data::User {
class LoginBonusData;
}

namespace VRDA::UI::Cache {

// Today's login bonuses, left by the screen that logged in for the login bonus screen.
class LoginBonusCache final {
public:
    using LoginBonusDataList = Infrastructure::Data::List<Infrastructure::Data::User::LoginBonusData>;

    // None until a list is saved; the very records that were saved.
    const std::optional<LoginBonusDataList>& LoginBonusList() const noexcept { return m_loginBonusList; }
    bool ExistsCache() const noexcept { return m_existsCache; }

    void SaveLoginBonus(LoginBonusDataList loginBonusList) {
        m_loginBonusList = std::move(loginBonusList);
        m_existsCache = true;
    }
    void Clear() noexcept {
        m_loginBonusList.reset();
        m_existsCache = false;
    }

    // The login bonus screen's entries in a row that a forced re-login made and that found no list
    // here, so had to log in themselves. A forced re-login that fails again re-enters that screen,
    // so without a bound a server that keeps refusing would have it log in for ever; an entry the
    // player asked for (a retry) is no such loop and is not counted. Clear leaves the count alone.
    int UncachedEntryCount() const noexcept { return m_uncachedEntryCount; }
    int CountUncachedEntry() noexcept { return ++m_uncachedEntryCount; }
    void ResetUncachedEntryCount() noexcept { m_uncachedEntryCount = 0; }
    // Set by the error policy as it sends the player to the login bonus screen; taken (and cleared)
    // by the entry it made.
    void MarkForcedRelogin() noexcept { m_isForcedRelogin = true; }
    bool TakeForcedRelogin() noexcept { return std::exchange(m_isForcedRelogin, false); }

private:
    std::optional<LoginBonusDataList> m_loginBonusList;
    bool m_existsCache = false;
    int m_uncachedEntryCount = 0;
    bool m_isForcedRelogin = false;
};

}  // namespace VRDA::UI::Cache
