#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace Platform::Animation {
class SkeletonGraphic;
}

namespace VRDA::UI::Scene::Test_Spine::UI {

// The talking character: a skeleton of five tracks (body, face, lips, eyes, nod) and a second
// skeleton for the emotion marks. A name the skeleton lacks is logged and changes nothing.
class Character final : public Platform::Engine::Component {
public:
    static constexpr const char* WAIT_ANIM_NAME = "0_wait";
    static constexpr int BODY_TRACK = 0;
    static constexpr int FACE_TRACK = 1;
    static constexpr int LIP_TRACK = 2;
    static constexpr int EYE_TRACK = 3;
    static constexpr int YES_NO_TRACK = 4;

    struct Parts {
        Platform::Animation::SkeletonGraphic* charaAnim = nullptr;
        Platform::Animation::SkeletonGraphic* emotionAnim = nullptr;
    };
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }
    const Parts& GetParts() const noexcept { return m_parts; }

    void Init() { PlayWait(); }
    void PlayWait();
    // Loops when the name contains "wait", else plays once.
    void PlayBody(std::string_view name);
    void PlayFace(std::string_view name);
    void PlayLip(std::string_view name);
    void PlayEye(std::string_view name);
    void PlayYesNo(std::string_view name);
    void PlayEmotion(std::string_view name);

private:
    static void Set(Platform::Animation::SkeletonGraphic* skeleton, int track, std::string_view name,
                    bool loop);

    Parts m_parts;
};

}  // namespace VRDA::UI::Scene::Test_Spine::UI
