/*
 * Fills a profile dialog from one record: the texts at once, then two pictures loaded one after
 * the other. Widgets that are not set are skipped, while a picture that fails to load ends the
 * fill with false. The fixed title and button label are set apart from this, in the init hook.
 */
#include "ui/scene/fighter/fig001/ui/FighterProfileDialog.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/assets/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/scene/fighter/fig001/ui/FighterProfileRootObjectSetting.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Fighter::FIG001::UI {
namespace {

void Show(Platform::UI::Text* text, const std::string& value) {
    if (text)
        text->SetText(value);
}

// Rows go through their own Init rather than a plain text set, because the row must also resize
// itself to the text.
void Show(FighterProfileRootObjectSetting* row, const std::string& value) {
    if (row)
        row->Init(value);
}

}  // namespace

void FighterProfileDialog::OnInit() {
    SetButtonText(CLOSE_BUTTON_TEXT);
    SetTitle(TITLE);
}

// The record is taken by value, so the coroutine still has its own copy for the second picture's
// id after the first wait. The parts are read through a reference to the member, so the dialog
// must stay alive until the task ends.
Platform::Engine::OwnedTask<bool> FighterProfileDialog::SetFighter(
    Infrastructure::Data::Fighter::ProfileData profileData) {
    const ProfileParts& p = m_profileParts;
    Show(p.fullName, profileData.FullName());
    Show(p.voiceActor, "CV." + profileData.VoiceActor());
    Show(p.fightingStyle, profileData.FightingStyle());
    Show(p.birthday, profileData.Birthday());
    Show(p.height, profileData.Height());
    Show(p.weight, profileData.Weight());
    Show(p.bloodType, profileData.BloodType());
    Show(p.birthplace, profileData.Birthplace());
    Show(p.hobby, profileData.Hobby());
    Show(p.importantThings, profileData.ImportantThings());
    Show(p.favoriteFood, profileData.FavoriteFood());
    Show(p.dislikes, profileData.Dislikes());
    Show(p.goodSports, profileData.GoodSports());
    Show(p.career, profileData.Career());
    // 1 is the top of the scroll range, so a reused dialog does not open where the last reader
    // left it.
    if (p.scrollRect)
        p.scrollRect->SetVerticalNormalizedPosition(1);
    Project::AssetLoader& asset = *Project::SceneRoot::I()->Asset();
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> photoLoad =
        asset.LoadCharacterPhotoImage(profileData.ImageResourseID());
    std::shared_ptr<Platform::Assets::Sprite> photo = co_await photoLoad;
    if (!photo)
        co_return false;
    if (p.fighterImage)
        p.fighterImage->SetSprite(std::move(photo));
    Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> miniLoad =
        asset.LoadCharacterMiniImage(profileData.MiniCharacterResourseID());
    std::shared_ptr<Platform::Assets::Sprite> mini = co_await miniLoad;
    // The new photo is already in place here, so on this failure the dialog holds the new photo
    // beside the previous mini picture.
    if (!mini)
        co_return false;
    if (p.fighterMiniImage)
        p.fighterMiniImage->SetSprite(std::move(mini));
    co_return true;
}

}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
