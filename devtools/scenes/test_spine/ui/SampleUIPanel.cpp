/*
 * Loads the built-in talk sets and hands them to the animation manager one at a time. Init empties
 * the list and fills it file by file, while Talk picks from that same list and moves the turn on.
 * Talk can therefore already play the sets loaded so far while Init is waiting for a later one.
 */
#include "devtools/scenes/test_spine/ui/SampleUIPanel.h"

#include <memory>
#include <optional>
#include <utility>

#include "devtools/scenes/test_spine/ui/CharacterAnimManager.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace VRDA::UI::Scene::Test_Spine::UI {

Platform::Engine::OwnedTask<void> SampleUIPanel::Init() {
    if (m_parts.animManager != nullptr) {
        m_parts.animManager->InitCharacter();
    }
    m_isHorizonal = true;
    m_talkList.clear();
    m_talkIndex = 0;
    for (std::int32_t number = 1; number <= FILE_COUNT; ++number) {
        // D3 pads the number to three digits, so 1 ends the path in talk_dummy00107001.
        const std::string path = Platform::Text::Format::Composite(TALK_FILE_PATH, {number});
        const auto file = Platform::Assets::Resources::Load<Platform::Assets::TextAsset>(path);
        if (!file) {
            Platform::Log::Error("the talk set " + path + " is not in the built-in resources");
            continue;
        }
        // Without a manager no set can be read, but the loop goes on so that each missing file is
        // still logged.
        if (m_parts.animManager == nullptr) {
            continue;
        }
        Platform::Engine::OwnedTask<std::optional<std::vector<CharacterAnimationData>>> loading =
            m_parts.animManager->Load(std::string(file->Text()));
        // Waiting here before the next file keeps the list in file order. The panel must still
        // exist when the task resumes, because the result goes into its list.
        std::optional<std::vector<CharacterAnimationData>> set = co_await loading;
        if (set) {
            m_talkList.push_back(std::move(*set));
        }
    }
}

void SampleUIPanel::Talk() {
    CharacterAnimManager* manager = m_parts.animManager;
    if (manager == nullptr || manager->IsPlaying() || m_talkList.empty()) {
        return;
    }
    // With fewer sets than files loaded, the turn goes round those that did.
    const auto count = static_cast<std::int32_t>(m_talkList.size());
    const std::vector<CharacterAnimationData>& set =
        m_talkList[static_cast<std::size_t>(m_talkIndex % count)];
    // Wraps at the number of loaded sets: with two, the index goes 0, 1, 0.
    m_talkIndex = (m_talkIndex + 1) % count;
    // Set takes its list by value, so the manager plays a copy and m_talkList stays whole for the
    // next round.
    manager->Set(set);
    manager->Play();
}

void SampleUIPanel::Rotate() {
    m_isHorizonal = !m_isHorizonal;
    if (m_parts.caracter != nullptr) {
        m_parts.caracter->GetTransform().SetLocalEulerAngles({0, 0, m_isHorizonal ? 0.0f : 90.0f});
    }
}

}  // namespace VRDA::UI::Scene::Test_Spine::UI
