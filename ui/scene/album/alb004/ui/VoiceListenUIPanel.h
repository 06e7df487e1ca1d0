/*
 * Declares a panel that is built around engine objects handed in from outside and that reports
 * back through two registered callbacks. The constructor moves the Parts in. The load, slide and
 * listen operations return tasks, so a caller awaits them instead of expecting the work to be
 * finished when the call returns. Both callbacks return tasks too, which lets the work behind a
 * lock tap or an arrow tap be awaited.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/album/VoiceAlbumData.h"
#include "platform/async/Task.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::Engine {
class GameObject;
}
namespace Platform::UI {
class Button;
class CanvasGroup;
class Image;
class ScrollRect;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Album::ALB004::UI {

// One fighter's voices: a row per voice with its lock and new marks, the fighter's picture and
// name, and the arrows to the previous and next fighter, which slide the fighter part out and in.
class VoiceListenUIPanel final : public VRDA::UI::Common::UIPanelBase {
public:
    using VoiceList = Infrastructure::Data::List<Infrastructure::Data::Album::VoiceAlbumData>;
    using SpritePtr = std::shared_ptr<Platform::Assets::Sprite>;
    using VoiceLockCallback = std::function<Platform::Task<void>(std::string, std::string, std::string)>;
    using CharacterChangeCallback = std::function<Platform::Task<void>(bool isAddIndex)>;

    // A shorter list is not scrollable and is shown from its top.
    static constexpr std::int32_t SCROLL_NUM = 5;
    static constexpr float CHANGE_TIME = 0.13f;
    static constexpr const char* LOCK_TITLE = "解放条件";
    static constexpr const char* LOCK_BUTTON_TEXT = "ＯＫ";

    // The pointers are raw and default to null, and the panel declares no destructor that would
    // delete them. Whoever fills this struct must keep the objects alive for as long as the panel
    // uses them.
    struct Parts {
        std::string voicePanelTemplate{};
        Platform::Engine::GameObject* scrollViewContent = nullptr;
        Platform::UI::Image* fighterImage = nullptr;
        Platform::UI::Text* fighterNameText = nullptr;
        Platform::UI::ScrollRect* scrollArea = nullptr;
        Platform::UI::Button* leftArrow = nullptr;
        Platform::UI::Button* rightArrow = nullptr;
        Platform::Engine::GameObject* characterRoot = nullptr;
        Platform::UI::CanvasGroup* characterRootAlphaGroup = nullptr;
    };

    explicit VoiceListenUIPanel(Parts parts) : m_parts(std::move(parts)) {}
    const Parts& GetParts() const noexcept { return m_parts; }

    // The strings and the list come in by value, so the task does not depend on the caller's own
    // variables while it is suspended.
    Platform::Engine::OwnedTask<void> Initialize(std::string fighterResourceId, VoiceList voiceAlbumDataList,
                                                 std::string fighterName);
    Platform::Engine::OwnedTask<void> LoadResource(std::string fighterResourceId,
                                                   VoiceList voiceAlbumDataList, std::string fighterName);
    Platform::Engine::OwnedTask<void> ChangeCharacter_Hide();
    Platform::Engine::OwnedTask<void> ChangeCharacter_Show(std::string fighterResourceId,
                                                           VoiceList voiceAlbumDataList,
                                                           std::string fighterName);
    void SetCharacter(SpritePtr sprite);
    Platform::Engine::OwnedTask<void> ListenVoice(std::int32_t voiceId,
                                                  Platform::Engine::GameObject* newIcon);

    // One callback is held at a time: registering again replaces the earlier one, and an empty
    // function removes it.
    void RegisterVoiceLockCallBack(VoiceLockCallback callback) { m_voiceLockCallBack = std::move(callback); }
    void RegisterCharacterChangeCallBack(CharacterChangeCallback callback) {
        m_characterChangeCallBack = std::move(callback);
    }

    // Returns a reference to the panel's own list. Copy it if it has to outlive the panel or a
    // later change of fighter.
    const VoiceList& VoiceAlbumDataList() const noexcept { return m_voiceAlbumDataList; }
    std::int32_t FighterId() const noexcept { return m_fighterId; }

private:
    Platform::Engine::OwnedTask<void> Slide(bool show);
    void PlaceCharacter(float t, bool show);

    Parts m_parts;
    VoiceList m_voiceAlbumDataList;
    VoiceLockCallback m_voiceLockCallBack;
    CharacterChangeCallback m_characterChangeCallBack;
    // Starts at 0, so FighterId() gives 0 until a fighter has been set.
    std::int32_t m_fighterId = 0;
};

}  // namespace VRDA::UI::Scene::Album::ALB004::UI
