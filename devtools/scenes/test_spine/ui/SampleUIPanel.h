#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devtools/scenes/test_spine/ui/CharacterAnimationData.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/common/UIPanelBase.h"

namespace VRDA::UI::Scene::Test_Spine::UI {

class CharacterAnimManager;

// The viewer's panel: the three talk sets built into the app, a Talk button that plays them in
// turn and a Rotate button that turns the character by 90 degrees and back.
class SampleUIPanel final : public VRDA::UI::Common::UIPanelBase {
public:
    static constexpr std::int32_t FILE_COUNT = 3;
    static constexpr const char* TALK_FILE_PATH = "TestData/CSV/talk_dummy00107{0:D3}";

    struct Parts {
        CharacterAnimManager* animManager = nullptr;
        Platform::Engine::GameObject* caracter = nullptr;
    };
    void SetParts(const Parts& parts) noexcept { m_parts = parts; }

    // Loads the sets; a set that does not load is left out (logged), and the others still load.
    Platform::Engine::OwnedTask<void> Init();
    // Plays the next of the loaded sets in turn; nothing while a set plays or with none loaded.
    void Talk();
    void Rotate();

    const std::vector<std::vector<CharacterAnimationData>>& TalkList() const noexcept { return m_talkList; }
    std::int32_t TalkIndex() const noexcept { return m_talkIndex; }
    bool IsHorizonal() const noexcept { return m_isHorizonal; }

private:
    Parts m_parts;
    std::vector<std::vector<CharacterAnimationData>> m_talkList;
    std::int32_t m_talkIndex = 0;
    bool m_isHorizonal = true;
};

}  // namespace VRDA::UI::Scene::Test_Spine::UI
