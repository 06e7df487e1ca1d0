#include "infrastructure/data/fight/FighterResourceData.h"

namespace VRDA::Infrastructure::Data::Fight {
namespace {

std::string OrDefault(std::string value, const char* fallback) {
    return value.empty() ? std::string(fallback) : std::move(value);
}

}  // namespace

FighterResourceData::FaceData::FaceData(std::string faceNormalResourceId, std::string faceYellMaxResourceId,
                                        std::string faceHpRowResourceId, std::string faceSkillResourceId)
    : m_faceNormalResourceId(std::move(faceNormalResourceId)),
      m_faceYellMaxResourceId(OrDefault(std::move(faceYellMaxResourceId), DEFAULT_YELLMAX_FACE)),
      m_faceHpRowResourceId(std::move(faceHpRowResourceId)),
      m_faceSkillResourceId(OrDefault(std::move(faceSkillResourceId), DEFAULT_SKILL_FACE)) {}

FighterResourceData::DamageVoiceData::DamageVoiceData(std::string damageResourceId,
                                                      std::string downResourceId)
    : m_damageResourceId(OrDefault(std::move(damageResourceId), DEFAULT_DAMAGED_VOICE)),
      m_downResourceId(OrDefault(std::move(downResourceId), DEFAULT_DAMAGED_VOICE)) {}

FighterResourceData::NormalAttackData::NormalAttackData(std::string effectPrefabResourceId,
                                                        std::string animationName,
                                                        std::string attackVoiceResourceId,
                                                        Domain::Fight::SkillNumber::IType skillNumber)
    : m_effectPrefabResourceId(std::move(effectPrefabResourceId)),
      m_animationName(std::move(animationName)),
      m_attackVoiceResourceId(OrDefault(std::move(attackVoiceResourceId), DEFAULT_ATTACK_VOICE)),
      m_skillNumber(skillNumber) {}

}  // namespace VRDA::Infrastructure::Data::Fight
