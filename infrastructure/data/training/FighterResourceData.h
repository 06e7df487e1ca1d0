/*
 * Bundles what is needed to show one fighter in a training run: resource ids, animation names,
 * effect scales and the strong attack's spoken line. The outer record holds the fighter's own
 * prefab and icon and refers to three separate attack records, two of one type and one of another.
 * Values enter through the constructors and there are no setters, so the attack records are built
 * first and then handed to the fighter. TrainingStartData in turn attaches one such record to each
 * fighter of a run.
 */
#pragma once

#include <string>
#include <utility>

#include "infrastructure/data/ViewRecord.h"

namespace VRDA::Infrastructure::Data::Training {

// The assets of one fighter in a training run.
class FighterResourceData final {
public:
    // Serves both Attack1 and Attack2. It has a voice but no line of text, which is what sets it
    // apart from StrongAttackData.
    class NormalAttackData final {
    public:
        NormalAttackData(std::string effectPrefabResourceId, std::string animationName, float effectScale,
                         std::string attackVoiceResourceId)
            : m_effectPrefabResourceId(std::move(effectPrefabResourceId)),
              m_animationName(std::move(animationName)),
              m_effectScale(effectScale),
              m_attackVoiceResourceId(std::move(attackVoiceResourceId)) {}

        const std::string& EffectPrefabResourceID() const noexcept { return m_effectPrefabResourceId; }
        const std::string& AnimationName() const noexcept { return m_animationName; }
        // Kept exactly as passed in; no range is enforced here, so zero or a negative scale would
        // reach the reader.
        float EffectScale() const noexcept { return m_effectScale; }
        const std::string& AttackVoiceResourceID() const noexcept { return m_attackVoiceResourceId; }

    private:
        std::string m_effectPrefabResourceId;
        std::string m_animationName;
        float m_effectScale;
        std::string m_attackVoiceResourceId;
    };

    // A separate type with no common base, so code that handles all three attacks has to treat
    // this one on its own.
    class StrongAttackData final {
    public:
        // The line comes before its voice id. Both are strings, so swapping them still compiles.
        StrongAttackData(std::string effectPrefabResourceId, std::string animationName, float effectScale,
                         std::string serif, std::string actVoiceResourceId)
            : m_effectPrefabResourceId(std::move(effectPrefabResourceId)),
              m_animationName(std::move(animationName)),
              m_effectScale(effectScale),
              m_serif(std::move(serif)),
              m_actVoiceResourceId(std::move(actVoiceResourceId)) {}

        const std::string& EffectPrefabResourceID() const noexcept { return m_effectPrefabResourceId; }
        const std::string& AnimationName() const noexcept { return m_animationName; }
        float EffectScale() const noexcept { return m_effectScale; }
        // The character's skill-start line and voice.
        const std::string& Serif() const noexcept { return m_serif; }
        const std::string& ActVoiceResourceID() const noexcept { return m_actVoiceResourceId; }

    private:
        std::string m_effectPrefabResourceId;
        std::string m_animationName;
        float m_effectScale;
        std::string m_serif;
        std::string m_actVoiceResourceId;
    };

    // The two normal attacks share a type, so their order here alone decides which is Attack1 and
    // which is Attack2.
    FighterResourceData(std::string characterPrefabResourceId, std::string iconResourceId,
                        Shared<NormalAttackData> attack1, Shared<NormalAttackData> attack2,
                        Shared<StrongAttackData> strongAttack)
        : m_characterPrefabResourceId(std::move(characterPrefabResourceId)),
          m_iconResourceId(std::move(iconResourceId)),
          m_attack1(std::move(attack1)),
          m_attack2(std::move(attack2)),
          m_strongAttack(std::move(strongAttack)) {}

    // The character's first skeleton.
    const std::string& CharacterPrefabResourceID() const noexcept { return m_characterPrefabResourceId; }
    // The character's face-up image.
    const std::string& IconResourceID() const noexcept { return m_iconResourceId; }
    // The accessors return references to members, which must not be used after this record is
    // gone.
    const Shared<NormalAttackData>& Attack1() const noexcept { return m_attack1; }
    const Shared<NormalAttackData>& Attack2() const noexcept { return m_attack2; }
    const Shared<StrongAttackData>& StrongAttack() const noexcept { return m_strongAttack; }

private:
    std::string m_characterPrefabResourceId;
    std::string m_iconResourceId;
    Shared<NormalAttackData> m_attack1;
    Shared<NormalAttackData> m_attack2;
    Shared<StrongAttackData> m_strongAttack;
};

}  // namespace VRDA::Infrastructure::Data::Training
