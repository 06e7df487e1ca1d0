#pragma once

#include "infrastructure/data/fight/BuffData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Platform::Animation {
class SkeletonGraphic;
}

namespace VRDA::UI::Scene::Battle::BAT002::Effect {

// The status-up or status-down animation over a fighter who starts the fight with a buff; its
// holder is destroyed by the effect manager once it no longer plays.
class BuffEffect : public Platform::Engine::Component {
public:
    using BuffStatus = Infrastructure::Data::Fight::BuffData::BuffStatus;

    static constexpr const char* STATUS_UP_ANIME_NAME = "status_up";
    static constexpr const char* STATUS_DOWN_ANIME_NAME = "status_down";

    void SetSkeleton(Platform::Animation::SkeletonGraphic* skeleton) noexcept { m_effectSkeleton = skeleton; }
    // Marks itself playing at once, in the call that starts it.
    Platform::Engine::Routine Play(BuffStatus status);

    bool IsPlaying = false;

private:
    Platform::Animation::SkeletonGraphic* m_effectSkeleton = nullptr;
};

// The activation flash over the attacker of a skill or sp skill; destroys its holder when done.
class SkillActEffect : public Platform::Engine::Component {
public:
    static constexpr const char* SKILL_ACT_ANIME_NAME = "effect";
    static constexpr const char* SSP_ACT_ANIME_NAME = "effect2";

    void SetSkeleton(Platform::Animation::SkeletonGraphic* skeleton) noexcept { m_skeleton = skeleton; }
    Platform::Engine::Routine Play(bool isSspAct);

private:
    Platform::Animation::SkeletonGraphic* m_skeleton = nullptr;
};

}  // namespace VRDA::UI::Scene::Battle::BAT002::Effect
