#pragma once

#include "infrastructure/data/fighter/ProfileData.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/scene/common/dialog/SingleButtonDialog.h"

namespace Platform::UI {
class Image;
class ScrollRect;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Fighter::FIG001::UI {

class FighterProfileRootObjectSetting;

// The personal profile of the fighter on the details panel, in a scrolling single-button dialog.
class FighterProfileDialog final : public Common::Dialog::SingleButtonDialog {
public:
    static constexpr const char* TITLE = "ファイタープロフィール";
    static constexpr const char* CLOSE_BUTTON_TEXT = "閉じる";

    struct ProfileParts {
        Platform::UI::Text* fullName = nullptr;
        Platform::UI::Text* voiceActor = nullptr;
        Platform::UI::Text* fightingStyle = nullptr;
        Platform::UI::Text* birthday = nullptr;
        Platform::UI::Text* height = nullptr;
        Platform::UI::Text* weight = nullptr;
        Platform::UI::Text* bloodType = nullptr;
        Platform::UI::Text* birthplace = nullptr;
        FighterProfileRootObjectSetting* hobby = nullptr;
        FighterProfileRootObjectSetting* importantThings = nullptr;
        FighterProfileRootObjectSetting* favoriteFood = nullptr;
        FighterProfileRootObjectSetting* dislikes = nullptr;
        FighterProfileRootObjectSetting* goodSports = nullptr;
        Platform::UI::Text* career = nullptr;
        Platform::UI::Image* fighterImage = nullptr;
        Platform::UI::Image* fighterMiniImage = nullptr;
        Platform::UI::ScrollRect* scrollRect = nullptr;
    };

    void SetProfileParts(const ProfileParts& parts) noexcept { m_profileParts = parts; }
    const ProfileParts& GetProfileParts() const noexcept { return m_profileParts; }

    // Fills the texts, then the photo and the mini picture; false, the texts left filled, when either
    // picture cannot be had. The caller opens the dialog only on true.
    Platform::Engine::OwnedTask<bool> SetFighter(Infrastructure::Data::Fighter::ProfileData profileData);

protected:
    void OnInit() override;

private:
    ProfileParts m_profileParts;
};

}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
