/*
 * Carries one event id from the code that saves it to the code that reads it, with a flag telling
 * a saved id from the initial 0.
 */
#pragma once

#include <cstdint>

namespace VRDA::UI::Cache {

// The event whose exchange the exchange screen opens.
class ExchangeCache final {
public:
    std::int32_t EventID() const noexcept { return m_eventID; }
    // Stays true until Clear, even for a saved 0.
    bool ExistsCache() const noexcept { return m_existsCache; }

    void SaveEventID(std::int32_t eventID) noexcept {
        m_eventID = eventID;
        m_existsCache = true;
    }
    void Clear() noexcept {
        m_eventID = 0;
        m_existsCache = false;
    }

private:
    std::int32_t m_eventID = 0;
    bool m_existsCache = false;
};

}  // namespace VRDA::UI::Cache
