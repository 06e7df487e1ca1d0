#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace VRDA::Infrastructure::Data::Fight {

// The buffs on a fighter before its first action.
class BuffData final {
public:
    enum class BuffStatus : std::int32_t { None = 0, Up = 1, Down = 2 };

    BuffData(BuffStatus status, std::vector<std::string> iconResourceIdList)
        : m_status(status), m_iconResourceIdList(std::move(iconResourceIdList)) {}

    // The overall direction, which picks the buff-up or buff-down effect.
    BuffStatus Status() const noexcept { return m_status; }
    // The small icons of the skills behind the buffs.
    const std::vector<std::string>& IconResourceIdList() const noexcept { return m_iconResourceIdList; }

private:
    BuffStatus m_status;
    std::vector<std::string> m_iconResourceIdList;
};

}  // namespace VRDA::Infrastructure::Data::Fight
