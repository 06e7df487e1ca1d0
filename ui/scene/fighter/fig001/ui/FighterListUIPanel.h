#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/album/VoiceAlbumData.h"
#include "infrastructure/data/fighter/FighterData.h"
#include "infrastructure/data/story/StoryFighterData.h"
#include "platform/async/Task.h"
#include "platform/engine/Math.h"
#include "platform/engine/OwnedTask.h"
#include "ui/shell/common/UIPanelBase.h"

namespace Platform::Assets {
class Sprite;
}
namespace Platform::Engine {
class GameObject;
class Transform;
}  // namespace Platform::Engine
namespace Platform::UI {
class Button;
class Image;
class Text;
}  // namespace Platform::UI

namespace VRDA::UI::Scene::Fighter::FIG001::UI {

class FighterButton;

// The fighter picker shared by the fighter, story selection and voice album screens: a row of face
// buttons in ascending id order, the selected fighter's large picture and full name, a marker on the
// selected button, optional badges and an OK button that hands the selected id to the owner. It sends
// no request of its own. The template lays out the buttons; the panel fills the first ones and never
// makes or removes any.
class FighterListUIPanel final : public VRDA::UI::Common::UIPanelBase {
public:
    using FighterDataPtr = Infrastructure::Data::Shared<Infrastructure::Data::Fighter::FighterData>;
    using FighterDataList = Infrastructure::Data::List<Infrastructure::Data::Fighter::FighterData>;
    using StoryFighterDataList = Infrastructure::Data::List<Infrastructure::Data::Story::StoryFighterData>;
    using VoiceAlbumDataList = Infrastructure::Data::List<Infrastructure::Data::Album::VoiceAlbumData>;
    using SpritePtr = std::shared_ptr<Platform::Assets::Sprite>;
    using OkCallback = std::function<Platform::Task<void>(std::int32_t fighterId)>;

    static constexpr float FIGHTER_MOVE_TIME = 0.2f;
    static constexpr float OKBUTTON_MOVE_TIME = 0.24f;
    // Half the reference width: the OK button's root when hidden.
    static constexpr Platform::Engine::Vector3 HIDE_OKBUTTON_POSITION{960, 0, 0};
    static constexpr Platform::Engine::Vector3 FIGHTER_OUT_POSITION{-1000, 0, 0};

    struct Parts {
        Platform::UI::Image* fighterImage = nullptr;
        Platform::UI::Text* fighterNameText = nullptr;
        Platform::Engine::GameObject* selectFighterObject = nullptr;
        Platform::Engine::GameObject* fighterSelectIcon = nullptr;
        Platform::UI::Button* okButton = nullptr;
        Platform::Engine::GameObject* rootOkButtonObject = nullptr;
        Platform::UI::Image* okButtonImage = nullptr;
        std::vector<FighterButton*> fighterIconButtonList{};
    };

    void SetParts(Parts parts) { m_parts = std::move(parts); }
    const Parts& GetParts() const noexcept { return m_parts; }

    // The three fills: no badges (the fighter screen), badges from the story records' new flags, badges
    // on the fighters with a new voice.
    Platform::Engine::OwnedTask<void> Initialize(FighterDataList fighters);
    Platform::Engine::OwnedTask<void> Initialize(StoryFighterDataList storyFighters);
    Platform::Engine::OwnedTask<void> Initialize(FighterDataList fighters, VoiceAlbumDataList voices);
    void SetNewIcon(const StoryFighterDataList& storyFighters);
    void SetNewIcon(const VoiceAlbumDataList& voices);

    // Selects a listed fighter from code, without the tap sound; its picture slides in from the left.
    void SelectFighter(std::int32_t fighterId);
    // The selected fighter's large picture, else the one the picture shows now.
    SpritePtr GetSelectCharacter() const;
    std::int32_t SelectedFighterId() const noexcept { return m_fighterId; }
    const FighterDataList& FighterDatasList() const noexcept { return m_fighterDatasList; }

    void RegisterOkButtonCallback(OkCallback callback) { m_onClickOkButtonCallback = std::move(callback); }
    Platform::Engine::OwnedTask<void> OnClickOkButton();

    Platform::Engine::OwnedTask<void> ShowList();
    Platform::Engine::OwnedTask<void> HideList();
    Platform::Engine::OwnedTask<void> ShowOkButton();
    Platform::Engine::OwnedTask<void> HideOkButton();
    Platform::Engine::OwnedTask<void> SetTutorial();
    Platform::Engine::OwnedTask<bool> Preload(FighterDataList fighters);
    void SetPartner(FighterDataPtr fighter);
    Platform::Engine::OwnedTask<void> SetFaceIcon(std::vector<bool> badges);
    Platform::Engine::OwnedTask<void> OnClickFighterIcon(Platform::Engine::Transform* button,
                                                         std::int32_t fighterId, bool isInit);
    Platform::Engine::OwnedTask<void> FighterMove(bool isFirst);
    std::vector<bool> GetVoiceAlbumUnRead(const VoiceAlbumDataList& voices) const;

private:
    Platform::Engine::OwnedTask<void> Fill(FighterDataList fighters, FighterDataPtr partner,
                                           std::vector<bool> badges);
    void ShowSelection(bool active);
    void SetOkButtonEnabled(bool enabled);
    void PlaceMarker(Platform::Engine::Transform* button);
    void ShowPicture(std::int32_t fighterId);
    const Infrastructure::Data::Fighter::FighterData* Find(std::int32_t fighterId) const;
    // The fighters the buttons can show: the first of each id, at most one per button (the rest logged).
    FighterDataList Usable(FighterDataList sorted) const;

    Parts m_parts;
    OkCallback m_onClickOkButtonCallback;
    FighterDataList m_fighterDatasList;
    std::int32_t m_fighterId = 0;
    std::map<std::int32_t, SpritePtr> m_fighterImageDic;
};

}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
