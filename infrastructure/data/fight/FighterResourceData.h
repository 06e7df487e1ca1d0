#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "domain/fight/SkillNumber.h"
#include "infrastructure/data/ViewRecord.h"

namespace VRDA::Infrastructure::Data::Fight {

// The assets of one fighter in a fight.
class FighterResourceData final {
public:
    static constexpr const char* DEFAULT_DAMAGED_VOICE = "";
    static constexpr const char* DEFAULT_ATTACK_VOICE = "";
    static constexpr const char* DEFAULT_SKILL_FACE = "chara_bat_header_01002_2_1";
    static constexpr const char* DEFAULT_YELLMAX_FACE = "chara_bat_header_01002_2_1";

    // The header faces. A missing yell-max or skill face falls back to the default face.
    class FaceData final {
    public:
        FaceData(std::string faceNormalResourceId, std::string faceYellMaxResourceId,
                 std::string faceHpRowResourceId, std::string faceSkillResourceId);

        const std::string& FaceNormalResourceID() const noexcept { return m_faceNormalResourceId; }
        const std::string& FaceYellMaxResourceID() const noexcept { return m_faceYellMaxResourceId; }
        // The face at low HP.
        const std::string& FaceHpRowResourceID() const noexcept { return m_faceHpRowResourceId; }
        const std::string& FaceSkillResourceID() const noexcept { return m_faceSkillResourceId; }

    private:
        std::string m_faceNormalResourceId;
        std::string m_faceYellMaxResourceId;
        std::string m_faceHpRowResourceId;
        std::string m_faceSkillResourceId;
    };

    // A missing voice becomes DEFAULT_DAMAGED_VOICE.
    class DamageVoiceData final {
    public:
        DamageVoiceData(std::string damageResourceId, std::string downResourceId);

        const std::string& DamageResourceId() const noexcept { return m_damageResourceId; }
        // The voice when knocked out.
        const std::string& DownResourceId() const noexcept { return m_downResourceId; }

    private:
        std::string m_damageResourceId;
        std::string m_downResourceId;
    };

    // One active passive skill in the skill cut-in.
    class SkillData final {
    public:
        SkillData(std::string skillIconResourceId, std::int32_t skillLevel, std::string skillName,
                  std::string skillDescription)
            : m_skillIconResourceId(std::move(skillIconResourceId)),
              m_skillLevel(skillLevel),
              m_skillName(std::move(skillName)),
              m_skillDescription(std::move(skillDescription)) {}

        const std::string& SkillIconResourceID() const noexcept { return m_skillIconResourceId; }
        std::int32_t SkillLevel() const noexcept { return m_skillLevel; }
        const std::string& SkillName() const noexcept { return m_skillName; }
        const std::string& SkillDescription() const noexcept { return m_skillDescription; }

    private:
        std::string m_skillIconResourceId;
        std::int32_t m_skillLevel;
        std::string m_skillName;
        std::string m_skillDescription;
    };

    // The cut-in shown when a player fighter's passive skills come into play.
    class SkillCutInData final {
    public:
        SkillCutInData(std::string characterResourceId, std::string crownName, std::string characterName,
                       List<FighterResourceData::SkillData> skillList)
            : m_characterResourceId(std::move(characterResourceId)),
              m_crownName(std::move(crownName)),
              m_characterName(std::move(characterName)),
              m_skillList(std::move(skillList)) {}

        // The card's cut-out picture in its displayed awakening state.
        const std::string& CharacterResourceID() const noexcept { return m_characterResourceId; }
        // The card's title.
        const std::string& CrownName() const noexcept { return m_crownName; }
        const std::string& CharacterName() const noexcept { return m_characterName; }
        // The card's active passive skills, first then second; may be empty.
        const List<FighterResourceData::SkillData>& SkillList() const noexcept { return m_skillList; }

    private:
        std::string m_characterResourceId;
        std::string m_crownName;
        std::string m_characterName;
        List<FighterResourceData::SkillData> m_skillList;
    };

    // A missing attack voice becomes DEFAULT_ATTACK_VOICE.
    class NormalAttackData final {
    public:
        NormalAttackData(std::string effectPrefabResourceId, std::string animationName,
                         std::string attackVoiceResourceId, Domain::Fight::SkillNumber::IType skillNumber);

        const std::string& EffectPrefabResourceID() const noexcept { return m_effectPrefabResourceId; }
        const std::string& AnimationName() const noexcept { return m_animationName; }
        const std::string& AttackVoiceResourceID() const noexcept { return m_attackVoiceResourceId; }
        Domain::Fight::SkillNumber::IType SkillNumber() const noexcept { return m_skillNumber; }

    private:
        std::string m_effectPrefabResourceId;
        std::string m_animationName;
        std::string m_attackVoiceResourceId;
        Domain::Fight::SkillNumber::IType m_skillNumber;
    };

    class SpAttackData final {
    public:
        SpAttackData(std::string effectPrefabResourceId, std::string nameResourceId,
                     std::string actVoiceResourceId, std::string voiceResourceId,
                     std::string characterResourceId, Domain::Fight::SkillNumber::IType skillNumber)
            : m_effectPrefabResourceId(std::move(effectPrefabResourceId)),
              m_nameResourceId(std::move(nameResourceId)),
              m_actVoiceResourceId(std::move(actVoiceResourceId)),
              m_voiceResourceId(std::move(voiceResourceId)),
              m_characterResourceId(std::move(characterResourceId)),
              m_skillNumber(skillNumber) {}

        const std::string& EffectPrefabResourceID() const noexcept { return m_effectPrefabResourceId; }
        // The picture of the skill's name.
        const std::string& NameResourceID() const noexcept { return m_nameResourceId; }
        // The voice when the skill starts.
        const std::string& ActVoiceResourceID() const noexcept { return m_actVoiceResourceId; }
        const std::string& VoiceResourceID() const noexcept { return m_voiceResourceId; }
        // The cut-in portrait.
        const std::string& CharacterResourceID() const noexcept { return m_characterResourceId; }
        Domain::Fight::SkillNumber::IType SkillNumber() const noexcept { return m_skillNumber; }

    private:
        std::string m_effectPrefabResourceId;
        std::string m_nameResourceId;
        std::string m_actVoiceResourceId;
        std::string m_voiceResourceId;
        std::string m_characterResourceId;
        Domain::Fight::SkillNumber::IType m_skillNumber;
    };

    class SspAttackData final {
    public:
        SspAttackData(std::string effectPrefabResourceId, std::string name, std::string actVoiceResourceId,
                      std::string voiceResourceId, std::string characterResourceId,
                      std::string bgEffectPrefabResourceId, std::string bgEffectAnimationName,
                      Domain::Fight::SkillNumber::IType skillNumber)
            : m_effectPrefabResourceId(std::move(effectPrefabResourceId)),
              m_name(std::move(name)),
              m_actVoiceResourceId(std::move(actVoiceResourceId)),
              m_voiceResourceId(std::move(voiceResourceId)),
              m_characterResourceId(std::move(characterResourceId)),
              m_bgEffectPrefabResourceId(std::move(bgEffectPrefabResourceId)),
              m_bgEffectAnimationName(std::move(bgEffectAnimationName)),
              m_skillNumber(skillNumber) {}

        const std::string& EffectPrefabResourceID() const noexcept { return m_effectPrefabResourceId; }
        const std::string& Name() const noexcept { return m_name; }
        const std::string& ActVoiceResourceID() const noexcept { return m_actVoiceResourceId; }
        const std::string& VoiceResourceID() const noexcept { return m_voiceResourceId; }
        const std::string& CharacterResourceID() const noexcept { return m_characterResourceId; }
        const std::string& BgEffectPrefabResourceID() const noexcept { return m_bgEffectPrefabResourceId; }
        // "ssp1", "ssp2" or "ssp3".
        const std::string& BgEffectAnimationName() const noexcept { return m_bgEffectAnimationName; }
        Domain::Fight::SkillNumber::IType SkillNumber() const noexcept { return m_skillNumber; }

    private:
        std::string m_effectPrefabResourceId;
        std::string m_name;
        std::string m_actVoiceResourceId;
        std::string m_voiceResourceId;
        std::string m_characterResourceId;
        std::string m_bgEffectPrefabResourceId;
        std::string m_bgEffectAnimationName;
        Domain::Fight::SkillNumber::IType m_skillNumber;
    };

    class YellData final {
    public:
        YellData(std::string serif, std::string voiceResourceId)
            : m_serif(std::move(serif)), m_voiceResourceId(std::move(voiceResourceId)) {}

        const std::string& Serif() const noexcept { return m_serif; }
        const std::string& VoiceResourceID() const noexcept { return m_voiceResourceId; }

    private:
        std::string m_serif;
        std::string m_voiceResourceId;
    };

    // A player fighter: with its skill cut-in and yells.
    FighterResourceData(std::string characterPrefabResourceId, std::string performResourceId,
                        Shared<FaceData> face, Shared<DamageVoiceData> damageVoice,
                        Shared<SkillCutInData> skillCutIn, List<NormalAttackData> attackList,
                        List<SpAttackData> spAttackList, Shared<SspAttackData> sspAttack,
                        List<YellData> yellList)
        : m_characterPrefabResourceId(std::move(characterPrefabResourceId)),
          m_performResourceId(std::move(performResourceId)),
          m_face(std::move(face)),
          m_damageVoice(std::move(damageVoice)),
          m_skillCutIn(std::move(skillCutIn)),
          m_attackList(std::move(attackList)),
          m_spAttackList(std::move(spAttackList)),
          m_sspAttack(std::move(sspAttack)),
          m_yellList(std::move(yellList)) {}
    // An enemy: no skill cut-in (null) and no yells (absent).
    FighterResourceData(std::string characterPrefabResourceId, std::string performResourceId,
                        Shared<FaceData> face, Shared<DamageVoiceData> damageVoice,
                        List<NormalAttackData> attackList, List<SpAttackData> spAttackList,
                        Shared<SspAttackData> sspAttack)
        : m_characterPrefabResourceId(std::move(characterPrefabResourceId)),
          m_performResourceId(std::move(performResourceId)),
          m_face(std::move(face)),
          m_damageVoice(std::move(damageVoice)),
          m_attackList(std::move(attackList)),
          m_spAttackList(std::move(spAttackList)),
          m_sspAttack(std::move(sspAttack)) {}

    // The skeleton: the first of the character for player fighters, the second for enemies.
    const std::string& CharacterPrefabResourceID() const noexcept { return m_characterPrefabResourceId; }
    // The versus portrait of the opening.
    const std::string& PerformResourceID() const noexcept { return m_performResourceId; }
    const Shared<FaceData>& Face() const noexcept { return m_face; }
    const Shared<DamageVoiceData>& DamageVoice() const noexcept { return m_damageVoice; }
    // Player fighters only; null for enemies.
    const Shared<SkillCutInData>& SkillCutIn() const noexcept { return m_skillCutIn; }
    // Normal1 then Normal2.
    const List<NormalAttackData>& AttackList() const noexcept { return m_attackList; }
    const List<SpAttackData>& SpAttackList() const noexcept { return m_spAttackList; }
    // Null when the fighter's special skill has no scope.
    const Shared<SspAttackData>& SspAttack() const noexcept { return m_sspAttack; }
    // The three yell lines of a player fighter; absent for enemies.
    const std::optional<List<YellData>>& YellList() const noexcept { return m_yellList; }

private:
    std::string m_characterPrefabResourceId;
    std::string m_performResourceId;
    Shared<FaceData> m_face;
    Shared<DamageVoiceData> m_damageVoice;
    Shared<SkillCutInData> m_skillCutIn;
    List<NormalAttackData> m_attackList;
    List<SpAttackData> m_spAttackList;
    Shared<SspAttackData> m_sspAttack;
    std::optional<List<YellData>> m_yellList;
};

}  // namespace VRDA::Infrastructure::Data::Fight
