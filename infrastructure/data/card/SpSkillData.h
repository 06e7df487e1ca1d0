/*
 * Carries a special skill's name and description as plain strings without setters.
 */
#pragma once

#include <string>
#include <utility>

namespace VRDA::Infrastructure::Data::Card {

// A card's special skill.
class SpecialSkillData final {
public:
    // Both texts are taken by value and moved, so temporaries are not copied.
    SpecialSkillData(std::string name, std::string descript)
        : m_name(std::move(name)), m_descript(std::move(descript)) {}

    const std::string& Name() const noexcept { return m_name; }
    const std::string& Descript() const noexcept { return m_descript; }

private:
    std::string m_name;
    std::string m_descript;
};

}  // namespace VRDA::Infrastructure::Data::Card
