/*
 * Turns animation names into playback on two skeletons. The Play methods pick skeleton, track and
 * looping, and Set does the lookup and starts the animation. Separate tracks let face, lips, eyes
 * and nod change without replacing the body animation.
 */
#include "devtools/scenes/test_spine/ui/Character.h"

#include <string>

#include "platform/animation/AnimationState.h"
#include "platform/animation/SkeletonData.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/core/Log.h"

namespace VRDA::UI::Scene::Test_Spine::UI {

void Character::Set(Platform::Animation::SkeletonGraphic* skeleton, int track, std::string_view name,
                    bool loop) {
    // Checked first, as the lookup and the state below need a valid skeleton.
    if (skeleton == nullptr || !skeleton->IsValid()) {
        Platform::Log::Error("the viewer's skeleton is missing: \"" + std::string(name) + "\" is not shown");
        return;
    }
    const Platform::Animation::AnimationData* animation = skeleton->Data().FindAnimationExact(name);
    if (animation == nullptr) {
        // A talk set may name what the skeleton does not offer; the set plays on without it.
        Platform::Log::Error("the skeleton has no animation \"" + std::string(name) + "\"");
        return;
    }
    skeleton->State().SetAnimation(track, *animation, loop);
}

void Character::PlayWait() {
    Set(m_parts.charaAnim, BODY_TRACK, WAIT_ANIM_NAME, true);
}

void Character::PlayBody(std::string_view name) {
    // The name decides: "0_wait" loops, while "2_act" plays once.
    Set(m_parts.charaAnim, BODY_TRACK, name, name.find("wait") != std::string_view::npos);
}

void Character::PlayFace(std::string_view name) {
    Set(m_parts.charaAnim, FACE_TRACK, name, true);
}

void Character::PlayLip(std::string_view name) {
    Set(m_parts.charaAnim, LIP_TRACK, name, true);
}

void Character::PlayEye(std::string_view name) {
    Set(m_parts.charaAnim, EYE_TRACK, name, true);
}

void Character::PlayYesNo(std::string_view name) {
    Set(m_parts.charaAnim, YES_NO_TRACK, name, false);
}

void Character::PlayEmotion(std::string_view name) {
    // Track 0 here belongs to the second skeleton, so an emotion mark does not displace the body
    // animation on BODY_TRACK.
    Set(m_parts.emotionAnim, 0, name, false);
}

}  // namespace VRDA::UI::Scene::Test_Spine::UI
