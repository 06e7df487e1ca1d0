#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace VRDA::Infrastructure::Data::Fighter {

// One fighter in a list or selection; the base of the team-edit and story fighter records.
class FighterData {
public:
    FighterData(std::int32_t id, std::string firstName, std::string fullName, bool isPartner,
                std::string imageResourceId, std::string buttonImageResourceId)
        : m_id(id),
          m_firstName(std::move(firstName)),
          m_fullName(std::move(fullName)),
          m_isPartner(isPartner),
          m_imageResourseId(std::move(imageResourceId)),
          m_buttonImageResourseId(std::move(buttonImageResourceId)) {}
    virtual ~FighterData() = default;

    std::int32_t ID() const noexcept { return m_id; }
    // The short name.
    const std::string& FirstName() const noexcept { return m_firstName; }
    const std::string& FullName() const noexcept { return m_fullName; }
    bool IsPartner() const noexcept { return m_isPartner; }
    // The upper-body picture with shadow.
    const std::string& ImageResourseID() const noexcept { return m_imageResourseId; }
    // The face picture of buttons.
    const std::string& ButtonImageResourseID() const noexcept { return m_buttonImageResourseId; }

private:
    std::int32_t m_id;
    std::string m_firstName;
    std::string m_fullName;
    bool m_isPartner;
    std::string m_imageResourseId;
    std::string m_buttonImageResourseId;
};

}  // namespace VRDA::Infrastructure::Data::Fighter
