#pragma once

#include <functional>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/training/ResultPlayerData.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/OwnedTask.h"

namespace Platform::Animation {
class Animator;
}
namespace Platform::UI {
class Button;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Dialog {

// The player's rank-up on a result screen. It lives hidden in the screen and plays in and out on
// its animator; the close handler runs before the dialog hides, so a screen chains the next one
// from it.
class PlayerRankUpDialog final : public Platform::Engine::Component {
public:
    static constexpr const char* START_ANIM_TRIGGER_NAME = "in";
    static constexpr const char* END_ANIM_TRIGGER_NAME = "out";
    static constexpr const char* SE_NAME = "se_05_rankup_player";

    using Status = Infrastructure::Data::Training::ResultPlayerData::Status;
    using CloseCallback = std::function<Platform::Task<void>()>;

    struct Parts {
        Platform::Animation::Animator* animator = nullptr;
        Platform::UI::Text* beforeRank = nullptr;
        Platform::UI::Text* afterRank = nullptr;
        Platform::UI::Text* beforeTp = nullptr;
        Platform::UI::Text* afterTp = nullptr;
        Platform::UI::Button* button = nullptr;
    };

    explicit PlayerRankUpDialog(Parts parts) : m_parts(parts) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    void RegisterCloseCallback(CloseCallback callback) { m_dialogCloseEvent = std::move(callback); }
    void Init(const Status& before, const Status& after);
    // Start their sequences and return at once; the tasks tell when they have ended.
    Platform::Task<void> Open() { return Opening(); }
    Platform::Task<void> OnClickButton() { return Closing(); }

protected:
    void Awake() override;

private:
    Platform::Engine::OwnedTask<void> Opening();
    Platform::Engine::OwnedTask<void> Closing();

    Parts m_parts;
    CloseCallback m_dialogCloseEvent;
};

}  // namespace VRDA::UI::Scene::Dialog
