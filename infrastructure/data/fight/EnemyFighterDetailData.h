#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace VRDA::Infrastructure::Data::Fight {

// One enemy fighter as the rival team of the fight list shows it.
class EnemyFighterDetailData final {
public:
    EnemyFighterDetailData(std::string name, std::int32_t rank, std::int32_t hp, std::int32_t atk,
                           std::int32_t agi, std::string skillRange, std::string iconResourceId,
                           std::string imageResourceId)
        : m_name(std::move(name)),
          m_rank(rank),
          m_hp(hp),
          m_atk(atk),
          m_agi(agi),
          m_skillRange(std::move(skillRange)),
          m_iconResourceId(std::move(iconResourceId)),
          m_imageResourceId(std::move(imageResourceId)) {}

    // The fighter's full name.
    const std::string& Name() const noexcept { return m_name; }
    std::int32_t Rank() const noexcept { return m_rank; }
    // HP, integer part.
    std::int32_t Hp() const noexcept { return m_hp; }
    std::int32_t Atk() const noexcept { return m_atk; }
    std::int32_t Agi() const noexcept { return m_agi; }
    // The name of the scope of the fighter's special skill.
    const std::string& SkillRange() const noexcept { return m_skillRange; }
    const std::string& IconResourceID() const noexcept { return m_iconResourceId; }
    const std::string& ImageResourceID() const noexcept { return m_imageResourceId; }

private:
    std::string m_name;
    std::int32_t m_rank;
    std::int32_t m_hp;
    std::int32_t m_atk;
    std::int32_t m_agi;
    std::string m_skillRange;
    std::string m_iconResourceId;
    std::string m_imageResourceId;
};

}  // namespace VRDA::Infrastructure::Data::Fight
