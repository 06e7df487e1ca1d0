#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "domain/login/ILoginBonus.h"

namespace VRDA::Domain::Login {

// Today's login bonuses: the daily bonus, the total-days bonus, then the special bonuses (birthday,
// campaign, event) in the server's order; at most one of each of the first two kinds, none at all
// on a day without a bonus.
class FetchLoginBonusResult {
public:
    const std::vector<std::shared_ptr<const ILoginBonus>>& LoginBonuses() const noexcept {
        return m_loginBonuses;
    }
    void SetLoginBonuses(std::vector<std::shared_ptr<const ILoginBonus>> bonuses) {
        m_loginBonuses = std::move(bonuses);
    }

private:
    std::vector<std::shared_ptr<const ILoginBonus>> m_loginBonuses;
};

}  // namespace VRDA::Domain::Login
