/*
 * Adds up the buffs of one fight slot and logs them, leaving the object it is called on unchanged.
 */
#include "devtools/battle/bat002/test/FighterBuff.h"

#include <string>

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace VRDA::UI::Scene::Battle::BAT002::Test {

FighterBuff FighterBuff::Merge(const FighterBuff& other) const {
    if (m_position != other.m_position) {
        Platform::Log::Error("違うファイターのバフをマージできない");
        return *this;
    }
    // Fractions are added, not compounded: 0.1 and 0.2 give 0.3, not 1.1 x 1.2 - 1 = 0.32.
    return FighterBuff(m_position, m_attack + other.m_attack, m_hp + other.m_hp, m_agility + other.m_agility,
                       m_defence + other.m_defence, m_gauge + other.m_gauge);
}

void FighterBuff::Dump() const {
    using Platform::Text::Format::ToString;
    Platform::Log::Info("攻撃力バフ=" + ToString(m_attack * 100.0F) + "%");
    Platform::Log::Info("HPバフ=" + ToString(m_hp * 100.0F) + "%");
    Platform::Log::Info("素早さバフ=" + ToString(m_agility * 100.0F) + "%");
    Platform::Log::Info("防御力バフ=" + ToString(m_defence * 100.0F) + "%");
    // The gauge is a plain amount, so it is not scaled by 100.
    Platform::Log::Info("超必殺技ゲージ=" + ToString(m_gauge));
}

}  // namespace VRDA::UI::Scene::Battle::BAT002::Test
