#pragma once

#include <cstdint>
#include <string>

namespace VRDA::UI::Scene::Test_Spine::UI {

// One row of a talk set: after Time seconds it sets the character's animations, an emotion, an
// effect, sounds, a voice and a line of text.
struct CharacterAnimationData {
    std::int32_t Id = 0;
    std::string Text;
    float Time = 0;
    std::string BodyAnim;
    std::string FaceAnim;
    std::string LipAnim;
    std::string EyeAnim;
    std::string YesNo;
    std::string VoiceId;
    std::int32_t EmotionNum = 0;
    std::int32_t EffectNum = 0;
    std::string SeId;
    std::string EffectSeId;
    std::int32_t Sort = 0;
};

}  // namespace VRDA::UI::Scene::Test_Spine::UI
