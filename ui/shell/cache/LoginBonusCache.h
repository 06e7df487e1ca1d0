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

private:
    std::optional<LoginBonusDataList> m_loginBonusList;
    bool m_existsCache = false;
};

}  // namespace VRDA::UI::Cache
