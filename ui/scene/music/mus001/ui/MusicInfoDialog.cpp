/*
 * Fills a one-button dialog with a track's name, description and cached thumbnail, and closes it
 * from its button.
 */
#include "ui/scene/music/mus001/ui/MusicInfoDialog.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"

namespace VRDA::UI::Scene::Music::MUS001::UI {

// The texts are written before the cache is asked, so they have changed even when this returns
// false. A missing image part is no failure; only a missing scene root, asset loader or thumbnail
// is.
bool MusicInfoDialog::Init(const Infrastructure::Data::Music::MusicData& musicData) {
    if (m_infoParts.titleText)
        m_infoParts.titleText->SetText(musicData.Name());
    if (m_infoParts.infoText)
        m_infoParts.infoText->SetText(musicData.Info());
    const Project::SceneRoot* root = Project::SceneRoot::I();
    if (root == nullptr || root->Asset() == nullptr)
        return false;
    auto thumbnail = root->Asset()->GetSpriteFromCache(musicData.ThumbnailResourseID());
    if (!thumbnail)
        return false;
    if (m_infoParts.thumbnailImage)
        m_infoParts.thumbnailImage->SetSprite(std::move(thumbnail));
    return true;
}

void MusicInfoDialog::OnInit() {
    SetButtonText(CLOSE_BUTTON_TEXT);
    SetTitle(TITLE);
    RegisterClickButtonCallback([this] {
        Close();
        return Platform::Tasks::CompletedTask();
    });
}

}  // namespace VRDA::UI::Scene::Music::MUS001::UI
