/*
 * Holds a stamp's id and resource id, set once at construction with no setters; the string is
 * returned by reference, so it lasts only as long as the record.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace VRDA::Infrastructure::Data::Sns {

// A stamp the player may send.
class SnsStampData final {
public:
    SnsStampData(std::int32_t id, std::string stampResourceId)
        : m_id(id), m_stampResourceId(std::move(stampResourceId)) {}

    std::int32_t ID() const noexcept { return m_id; }
    const std::string& StampResourceID() const noexcept { return m_stampResourceId; }

private:
    std::int32_t m_id;
    std::string m_stampResourceId;
};

}  // namespace VRDA::Infrastructure::Data::Sns
