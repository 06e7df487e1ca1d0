/*
 * Builds a looping pager of profile pages and plays a voice whenever an arrow turns a page.
 * Initialize makes the pages one at a time from a template, waits until each has its photo and
 * texts, and only then hands it to the pager. The arrow handlers pass the neighbouring page number
 * to PlayVoice, which wraps it, plays the matching voice and stores the number. That number,
 * m_pageIndex, serves as the fill counter during Initialize and as the current page afterwards.
 */
#include "ui/scene/download/dow001/ui/DownloadMainPanel.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "infrastructure/data/fighter/ProfileData.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/component/scroll/InfiniteScroll.h"
#include "ui/scene/download/dow001/ui/FighterProfilePage.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Download::DOW001::UI {

namespace {

// The scene caps the list it passes in at the same number, so each of its pages has a voice.
constexpr int PROMOTION_VOICE_COUNT = 15;

std::vector<std::string> PromotionVoices() {
    std::vector<std::string> voices;
    voices.reserve(PROMOTION_VOICE_COUNT);
    for (int i = 1; i <= PROMOTION_VOICE_COUNT; ++i) {
        char id[32];
        // Voice numbers start at 1 while pages start at 0: page 0 gets voice_promo_00101_06 and
        // page 14 gets voice_promo_00115_06. At 20 characters plus the terminator, an id fits the
        // buffer.
        std::snprintf(id, sizeof id, "voice_promo_001%02d_06", i);
        voices.emplace_back(id);
    }
    return voices;
}

// A part the template leaves null is skipped, and the other texts are still set.
void SetText(Platform::UI::Text* text, std::string value) {
    if (text != nullptr)
        text->SetText(std::move(value));
}

// Owned by the page, not the panel: the page's photo and texts are all it touches once the photo
// has come.
Platform::Engine::OwnedTask<void> FillPage(
    FighterProfilePage& page,
    Infrastructure::Data::Shared<Infrastructure::Data::Fighter::ProfileData> record) {
    if (record == nullptr)
        throw Platform::ArgumentNullException("profileDataList");
    // The reference stays valid across the wait below because the coroutine holds its own share of
    // the record.
    const Infrastructure::Data::Fighter::ProfileData& profile = *record;
    // Built-in pictures: the photos are there before any package has been downloaded.
    Project::SceneRoot* root = Project::SceneRoot::I();
    std::shared_ptr<Platform::Assets::Sprite> photo;
    // Without a scene root or asset loader the photo stays null, and the texts are filled all the
    // same.
    if (root != nullptr && root->Asset() != nullptr) {
        Platform::Task<std::shared_ptr<Platform::Assets::Sprite>> load =
            root->Asset()->LoadCharacterPhotoImage(profile.ImageResourseID());
        photo = co_await load;
    }
    const FighterProfilePage::Parts& parts = page.PageParts();
    if (parts.character != nullptr)
        parts.character->SetSprite(std::move(photo));
    SetText(parts.characterName, profile.FullName());
    SetText(parts.cvName, "<color=#BB4DA0>CV." + profile.VoiceActor() + "</color>");
    SetText(parts.birthplaceText, profile.Birthplace());
    SetText(parts.heightText, profile.Height());
    SetText(parts.bodyWeightText, profile.Weight());
    SetText(parts.fightingStyleText, profile.FightingStyle());
    SetText(parts.etcText, profile.Career());
}

}  // namespace

DownloadMainPanel::DownloadMainPanel() : m_FighterVoiceList(PromotionVoices()) {}

Platform::Engine::OwnedTask<void> DownloadMainPanel::Initialize(ProfileDataList profileDataList) {
    if (m_profileParts.infiniteScroll == nullptr)
        throw Platform::NullReferenceException("the profile panel has no pager");
    // Stored before the loop because SetProfile looks the records up here by page number.
    m_profileDataList = std::move(profileDataList);
    m_pageIndex = 0;
    for (std::size_t i = 0; i < m_profileDataList.size(); ++i) {
        Platform::Engine::GameObject* object =
            Platform::Engine::Templates::Instantiate(m_profileParts.fighterProfileObject, &GetGameObject());
        auto* page = object->GetComponent<FighterProfilePage>();
        if (page == nullptr)
            throw Platform::InvalidOperationException("the profile page template has no page");
        // Waiting inside the loop loads the photos one by one and keeps the pages in list order.
        Platform::Task<void> filled = SetProfile(m_pageIndex, page);
        co_await filled;
        m_profileParts.infiniteScroll->AddItem(object);
        m_pages.push_back(page);
        ++m_pageIndex;
    }
    m_profileParts.infiniteScroll->SetIndex(0);
    // The loop leaves the counter at the number of pages, so it goes back to 0 to match the pager.
    m_pageIndex = 0;
}

Platform::Task<void> DownloadMainPanel::SetProfile(std::int32_t pageNum, FighterProfilePage* page) {
    return FillPage(*page, m_profileDataList.at(static_cast<std::size_t>(pageNum)));
}

void DownloadMainPanel::OnClickLeftArrow() {
    if (m_profileParts.infiniteScroll == nullptr)
        return;
    // Asked before MovePrev, so it tells of an earlier turn, not this one. During such a turn
    // neither the voice nor m_pageIndex changes.
    if (!m_profileParts.infiniteScroll->IsMoving())
        PlayVoice(m_pageIndex - 1);
    m_profileParts.infiniteScroll->MovePrev();
}

void DownloadMainPanel::OnClickRightArrow() {
    if (m_profileParts.infiniteScroll == nullptr)
        return;
    if (!m_profileParts.infiniteScroll->IsMoving())
        PlayVoice(m_pageIndex + 1);
    m_profileParts.infiniteScroll->MoveNext();
}

void DownloadMainPanel::PlayVoice(std::int32_t pageNum) {
    const auto count = static_cast<std::int32_t>(m_profileDataList.size());
    // Without profiles there is no page to turn to, and no voice belongs to it.
    if (count == 0)
        return;
    // With 15 profiles, left from page 0 gives -1 and wraps to 14; right from 14 gives 15 and
    // wraps to 0. One wrap is enough because the arrows move by a single page.
    if (pageNum < 0)
        pageNum = count - 1;
    else if (pageNum >= count)
        pageNum = 0;
    Project::SceneRoot* root = Project::SceneRoot::I();
    if (Project::SoundManager* sound = root != nullptr ? root->Sound() : nullptr) {
        // The previous page's voice ends even when the new page has none to play.
        sound->StopVoice();
        // A page past the last voice stays silent.
        if (pageNum < static_cast<std::int32_t>(m_FighterVoiceList.size())) {
            const std::string& voice = m_FighterVoiceList[static_cast<std::size_t>(pageNum)];
            if (sound->IsLoadableVoice(voice))
                sound->PlayVoice(sound->GetVoiceAudioClip(voice), false);
        }
    }
    // Stored even when there is no sound manager, so the index keeps following the arrows.
    m_pageIndex = pageNum;
}

}  // namespace VRDA::UI::Scene::Download::DOW001::UI
