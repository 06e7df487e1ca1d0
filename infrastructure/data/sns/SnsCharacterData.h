/*
 * Gives the messenger's contact list what it needs to draw one fighter: id, name, partner mark and
 * icon. The record is filled once by its constructor and only read afterwards.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace VRDA::Infrastructure::Data::Sns {

// One fighter in the messenger's contact list.
class SnsCharacterData final {
public:
    SnsCharacterData(std::int32_t id, std::string name, bool isPartner, std::string faceIconResourceId)
        : m_id(id),
          m_name(std::move(name)),
          m_isPartner(isPartner),
          m_faceIconResourceId(std::move(faceIconResourceId)) {}

    // The fighter id.
    std::int32_t ID() const noexcept { return m_id; }
    // Like the icon id below, returned by reference without a copy; take a copy if the text must
    // outlive the record.
    const std::string& Name() const noexcept { return m_name; }
    bool IsPartner() const noexcept { return m_isPartner; }
    // The messenger icon.
    const std::string& FaceIconResourceID() const noexcept { return m_faceIconResourceId; }

private:
    std::int32_t m_id;
    std::string m_name;
    bool m_isPartner;
    std::string m_faceIconResourceId;
};

}  // namespace VRDA::Infrastructure::Data::Sns
