#pragma once

#include <cstdint>

namespace VRDA::UI::Cache {

// The event whose top or intruder fight screen opens. Never emptied by the screens.
class TrespassingEventCache final {
public:
    std::int32_t EventID() const noexcept { return m_eventID; }

    void SaveEventID(std::int32_t id) noexcept { m_eventID = id; }
    void Clear() noexcept { m_eventID = 0; }

private:
    std::int32_t m_eventID = 0;
};

}  // namespace VRDA::UI::Cache
