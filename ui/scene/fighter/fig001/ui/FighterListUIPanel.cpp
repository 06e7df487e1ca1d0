/*
 * Fills a set of icon buttons from a fighter list sorted by id and keeps one selected fighter in
 * m_fighterId, with 0 for none. The Initialize() overloads find the partner and the badges in
 * their own ways, then hand over to Fill(), which preloads the pictures, sets the partner and sets
 * up the buttons. A fighter's index in m_fighterDatasList is also the index of its button, so
 * list, flags and buttons must keep the same order. A tap goes through OnClickFighterIcon() to
 * FighterMove(), which slides the old picture out and the new one in; SelectFighter() selects from
 * code, without the slide-out.
 */
#include "ui/scene/fighter/fig001/ui/FighterListUIPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "infrastructure/data/tutorial/TutorialHowToPlayData.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/scene/fighter/fig001/ui/FighterButton.h"
#include "ui/scene/fighter/fig001/ui/FighterMotion.h"
#include "ui/shell/project/AssetLoader.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"
#include "ui/shell/project/TutorialManager.h"

namespace VRDA::UI::Scene::Fighter::FIG001::UI {
namespace {

using Platform::Engine::Vector3;
using Platform::UI::Color;

constexpr Color OK_GREY{0.5f, 0.5f, 0.5f, 1};

Project::SceneRoot& Root() {
    return *Project::SceneRoot::I();
}

// Sorts its own copy, so the caller's list keeps its order. Entries with equal ids end up side by
// side, which the duplicate check in Fill() relies on.
template <class Record>
Infrastructure::Data::List<Record> SortedById(Infrastructure::Data::List<Record> list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->ID() < b->ID(); });
    return list;
}

}  // namespace

// Expects a list sorted by id, so the fighters left out are those with the highest ids: of 12
// fighters for 10 buttons, the first 10 stay.
FighterListUIPanel::FighterDataList FighterListUIPanel::Usable(FighterDataList sorted) const {
    const std::size_t buttons = m_parts.fighterIconButtonList.size();
    if (sorted.size() > buttons) {
        Platform::Log::Warning("fighter list: " + std::to_string(sorted.size()) + " fighters for " +
                               std::to_string(buttons) + " buttons; the rest are left out");
        sorted.resize(buttons);
    }
    return sorted;
}

Platform::Engine::OwnedTask<void> FighterListUIPanel::Initialize(FighterDataList fighters) {
    FighterDataList sorted = SortedById(std::move(fighters));
    FighterDataPtr partner;
    // Of several partners the one with the lowest id wins. With none, partner stays null and
    // SetPartner() clears the selection.
    for (const FighterDataPtr& fighter : sorted) {
        if (fighter->IsPartner()) {
            partner = fighter;
            break;
        }
    }
    Platform::Engine::OwnedTask<void> filling = Fill(std::move(sorted), std::move(partner), {});
    co_await filling;
}

Platform::Engine::OwnedTask<void> FighterListUIPanel::Initialize(StoryFighterDataList storyFighters) {
    FighterDataPtr partner;
    // Searched before the sorting, so here the first partner in the given order wins, not the one
    // with the lowest id.
    for (const auto& story : storyFighters) {
        if (story->IsPartner()) {
            partner = story;
            break;
        }
    }
    const StoryFighterDataList sortedStories = SortedById(storyFighters);
    FighterDataList sorted(sortedStories.begin(), sortedStories.end());
    // Taken from the sorted stories, so that badges[i] belongs to sorted[i].
    std::vector<bool> badges;
    for (const auto& story : sortedStories)
        badges.push_back(story->IsNew());
    Platform::Engine::OwnedTask<void> filling =
        Fill(std::move(sorted), std::move(partner), std::move(badges));
    co_await filling;
}

Platform::Engine::OwnedTask<void> FighterListUIPanel::Initialize(FighterDataList fighters,
                                                                 VoiceAlbumDataList voices) {
    FighterDataList sorted = SortedById(std::move(fighters));
    FighterDataPtr partner;
    for (const FighterDataPtr& fighter : sorted) {
        if (fighter->IsPartner()) {
            partner = fighter;
            break;
        }
    }
    // The flags follow the list the panel keeps, so they are taken once it is kept.
    m_fighterDatasList = Usable(sorted);
    // Fill() trims the same sorted list again and arrives at the same entries, so these flags
    // still fit there.
    std::vector<bool> badges = GetVoiceAlbumUnRead(voices);
    Platform::Engine::OwnedTask<void> filling =
        Fill(std::move(sorted), std::move(partner), std::move(badges));
    co_await filling;
}

// Needs fighters sorted by id, and badges either empty, for no badges at all, or in the order of
// fighters. On a duplicate id or a failed preload it stops before the buttons are touched and
// switches the loading animation off; on success it leaves that animation as it is.
Platform::Engine::OwnedTask<void> FighterListUIPanel::Fill(FighterDataList fighters, FighterDataPtr partner,
                                                           std::vector<bool> badges) {
    // Sorting brings duplicates together, so comparing neighbours is enough: 3, 5, 5 is caught at
    // i = 2.
    for (std::size_t i = 1; i < fighters.size(); ++i) {
        if (fighters[i]->ID() == fighters[i - 1]->ID()) {
            // The picture map keeps one picture per id: a second entry cannot be shown.
            Platform::Log::Warning("fighter list: fighter " + std::to_string(fighters[i]->ID()) +
                                   " is listed twice; the list is not filled");
            m_fighterDatasList.clear();
            Root().SetActiveLoadingAnime(false);
            co_return;
        }
    }
    m_fighterDatasList = Usable(std::move(fighters));
    // Brought to the length of the kept list, so SetFaceIcon() can read badges[i] without a range
    // check. An empty vector must stay empty, as that means no badges.
    if (!badges.empty())
        badges.resize(m_fighterDatasList.size(), false);
    Platform::Engine::OwnedTask<bool> preloading = Preload(m_fighterDatasList);
    if (!co_await preloading) {
        Root().SetActiveLoadingAnime(false);
        co_return;
    }
    // Has to come before SetFaceIcon(): the partner's initial OnClickFighterIcon() shows the
    // picture of m_fighterId and would otherwise use the old selection.
    SetPartner(std::move(partner));
    Platform::Engine::OwnedTask<void> faces = SetFaceIcon(std::move(badges));
    co_await faces;
}

// Requests the pictures first and waits afterwards, so the loads can overlap. An empty picture id
// is skipped and does not count as a failure.
Platform::Engine::OwnedTask<bool> FighterListUIPanel::Preload(FighterDataList fighters) {
    Project::AssetLoader& asset = *Root().Asset();
    std::vector<Platform::Task<SpritePtr>> loads;
    for (const FighterDataPtr& fighter : fighters) {
        if (!fighter->ButtonImageResourseID().empty())
            loads.push_back(asset.LoadCharacterBattleUpFaceImage(fighter->ButtonImageResourseID()));
        if (!fighter->ImageResourseID().empty())
            loads.push_back(asset.LoadCharacterBattleUpBodyShadowImage(fighter->ImageResourseID()));
    }
    bool all = true;
    // Goes on waiting after a picture came back empty, so the later loads are over too when the
    // answer is given.
    for (auto& load : loads) {
        if (!co_await load)
            all = false;
    }
    co_return all;
}

void FighterListUIPanel::SetPartner(FighterDataPtr fighter) {
    if (fighter) {
        ShowSelection(true);
        m_fighterId = fighter->ID();
        if (m_parts.okButton)
            m_parts.okButton->SetInteractable(true);
        return;
    }
    // No partner: the selection is hidden and the OK button is grey and disabled until a first
    // pick. OnClickFighterIcon() recognises that first pick by the 0.
    m_fighterId = 0;
    ShowSelection(false);
    if (m_parts.fighterNameText)
        m_parts.fighterNameText->SetText("");
    if (m_parts.okButtonImage)
        m_parts.okButtonImage->SetColor(OK_GREY);
    if (m_parts.okButton)
        m_parts.okButton->SetInteractable(false);
}

Platform::Engine::OwnedTask<void> FighterListUIPanel::SetFaceIcon(std::vector<bool> badges) {
    m_fighterImageDic.clear();
    Project::AssetLoader& asset = *Root().Asset();
    // A copy, because the loop waits for pictures in between and the member could be replaced
    // meanwhile.
    const FighterDataList fighters = m_fighterDatasList;
    for (std::size_t i = 0; i < fighters.size() && i < m_parts.fighterIconButtonList.size(); ++i) {
        const FighterDataPtr fighter = fighters[i];
        FighterButton* button = m_parts.fighterIconButtonList[i];
        Platform::Task<SpritePtr> body =
            asset.LoadCharacterBattleUpBodyShadowImage(fighter->ImageResourseID());
        // Stored before the partner is selected below, since ShowPicture() takes its pictures from
        // this map.
        m_fighterImageDic[fighter->ID()] = co_await body;
        Platform::Engine::OwnedTask<void> face = button->SetSprite(fighter->ButtonImageResourseID());
        co_await face;
        Platform::Engine::Transform* transform = &button->GetTransform();
        const std::int32_t id = fighter->ID();
        // Holds the panel and the button's transform by pointer, so both must outlive the
        // registered callback.
        button->RegisterOnClickButtonCallBack([this, transform, id] {
            // The slide runs on; the button is free again at once.
            OnClickFighterIcon(transform, id, false);
            return Platform::Tasks::CompletedTask();
        });
        if (fighter->IsPartner()) {
            Platform::Engine::OwnedTask<void> select = OnClickFighterIcon(transform, id, true);
            co_await select;
        }
        button->SetBadgeDraw(!badges.empty() && badges[i]);
    }
}

Platform::Engine::OwnedTask<void> FighterListUIPanel::OnClickFighterIcon(Platform::Engine::Transform* button,
                                                                         std::int32_t fighterId,
                                                                         bool isInit) {
    if (!isInit)
        Root().Sound()->PlaySe(Project::SoundManager::SE::ButtonTap_Common);
    // Nothing was selected so far, so the OK button is still in the disabled state set by
    // SetPartner().
    if (m_fighterId == 0)
        SetOkButtonEnabled(true);
    // A tap on the fighter already selected plays the sound and ends here. The partner's initial
    // selection must get through although SetPartner() has already stored its id, hence the test
    // of isInit.
    if (!isInit && fighterId == m_fighterId)
        co_return;
    ShowSelection(true);
    PlaceMarker(button);
    if (const auto* fighter = Find(fighterId); fighter && m_parts.fighterNameText)
        m_parts.fighterNameText->SetText(fighter->FullName());
    // On a tap this is still the previous fighter, whose picture is the one to slide out. Going
    // from 3 to 7, picture 3 is set, m_fighterId becomes 7, and FighterMove(false) slides 3 out
    // and 7 in. If nothing was selected, previous is 0 and the slide-out is skipped.
    ShowPicture(m_fighterId);
    const std::int32_t previous = m_fighterId;
    m_fighterId = fighterId;
    if (isInit)
        co_return;
    Platform::Engine::OwnedTask<void> moving = FighterMove(previous == 0);
    co_await moving;
}

Platform::Engine::OwnedTask<void> FighterListUIPanel::FighterMove(bool isFirst) {
    Platform::Engine::Transform* holder =
        m_parts.selectFighterObject ? &m_parts.selectFighterObject->GetTransform() : nullptr;
    if (!isFirst) {
        Platform::Engine::OwnedTask<void> out = RunFighterSlide(*this, {.transform = holder,
                                                                        .from = Vector3::Zero(),
                                                                        .to = FIGHTER_OUT_POSITION,
                                                                        .duration = FIGHTER_MOVE_TIME});
        co_await out;
    }
    // m_fighterId is read after the slide-out, so if another fighter was tapped meanwhile, the
    // latest pick is shown.
    ShowPicture(m_fighterId);
    Platform::Engine::OwnedTask<void> in = RunFighterSlide(*this, {.transform = holder,
                                                                   .from = FIGHTER_OUT_POSITION,
                                                                   .to = Vector3::Zero(),
                                                                   .duration = FIGHTER_MOVE_TIME});
    co_await in;
}

void FighterListUIPanel::SelectFighter(std::int32_t fighterId) {
    if (m_fighterId == 0)
        SetOkButtonEnabled(true);
    if (fighterId == m_fighterId)
        return;
    const auto found = std::find_if(m_fighterDatasList.begin(), m_fighterDatasList.end(),
                                    [fighterId](const FighterDataPtr& f) { return f->ID() == fighterId; });
    if (found == m_fighterDatasList.end())
        return;
    // The position in the list is also the position of the button. The range check covers a panel
    // with fewer buttons than fighters.
    const std::size_t index = static_cast<std::size_t>(found - m_fighterDatasList.begin());
    ShowSelection(true);
    if (index < m_parts.fighterIconButtonList.size())
        PlaceMarker(&m_parts.fighterIconButtonList[index]->GetTransform());
    if (m_parts.fighterNameText)
        m_parts.fighterNameText->SetText((*found)->FullName());
    // Set before the move, because FighterMove() shows the picture of m_fighterId. The move is not
    // awaited, so this method can return while the picture is still sliding in.
    m_fighterId = fighterId;
    FighterMove(true);
}

FighterListUIPanel::SpritePtr FighterListUIPanel::GetSelectCharacter() const {
    // If the selected id has no entry in the map, the answer is whatever the picture control
    // shows, or null without a control.
    if (const auto found = m_fighterImageDic.find(m_fighterId); found != m_fighterImageDic.end())
        return found->second;
    return m_parts.fighterImage ? m_parts.fighterImage->GetSprite() : nullptr;
}

Platform::Engine::OwnedTask<void> FighterListUIPanel::OnClickOkButton() {
    Root().Sound()->PlaySe(Project::SoundManager::SE::ButtonTap_Common);
    if (m_fighterId == 0 || !m_onClickOkButtonCallback)
        co_return;
    // A copy, so the callback being run stays alive even if another one is registered before it
    // finishes.
    const OkCallback callback = m_onClickOkButtonCallback;
    Platform::Task<void> running = callback(m_fighterId);
    co_await running;
}

Platform::Engine::OwnedTask<void> FighterListUIPanel::ShowList() {
    // Panel and OK button are both started before the first wait, so they move together and the
    // task ends with the slower one. HideList() works the same way.
    Platform::Task<void> panel = Show();
    Platform::Engine::OwnedTask<void> ok = ShowOkButton();
    co_await panel;
    co_await ok;
}

Platform::Engine::OwnedTask<void> FighterListUIPanel::HideList() {
    Platform::Task<void> panel = Hide();
    Platform::Engine::OwnedTask<void> ok = HideOkButton();
    co_await panel;
    co_await ok;
}

Platform::Engine::OwnedTask<void> FighterListUIPanel::ShowOkButton() {
    Platform::Engine::Transform* root =
        m_parts.rootOkButtonObject ? &m_parts.rootOkButtonObject->GetTransform() : nullptr;
    Platform::Engine::OwnedTask<void> slide = RunFighterSlide(*this, {.transform = root,
                                                                      .from = HIDE_OKBUTTON_POSITION,
                                                                      .to = Vector3::Zero(),
                                                                      .duration = OKBUTTON_MOVE_TIME});
    co_await slide;
}

// The way back of ShowOkButton(), but its length comes from GrtTrasitionDuration() instead of
// OKBUTTON_MOVE_TIME.
Platform::Engine::OwnedTask<void> FighterListUIPanel::HideOkButton() {
    Platform::Engine::Transform* root =
        m_parts.rootOkButtonObject ? &m_parts.rootOkButtonObject->GetTransform() : nullptr;
    Platform::Engine::OwnedTask<void> slide = RunFighterSlide(*this, {.transform = root,
                                                                      .from = Vector3::Zero(),
                                                                      .to = HIDE_OKBUTTON_POSITION,
                                                                      .duration = GrtTrasitionDuration()});
    co_await slide;
}

Platform::Engine::OwnedTask<void> FighterListUIPanel::SetTutorial() {
    Project::TutorialManager& tutorial = *Root().Tutorial();
    Platform::Task<Project::TutorialManager::HowToPlayResponse> fetching =
        tutorial.GetFighterListHowToPlayData();
    const auto help = co_await fetching;
    // The dialog opens only when the answer marks a first transition; a failed call or an answer
    // without data is passed over silently.
    if (!help.IsSuccess() || !help.Data() || !help.Data()->IsFirstTransition())
        co_return;
    Platform::Task<void> opening =
        tutorial.OpenTutorialDialog(help.Data()->TitleList(), help.Data()->HowToPlayDictionary());
    co_await opening;
}

void FighterListUIPanel::SetNewIcon(const StoryFighterDataList& storyFighters) {
    std::vector<bool> flags;
    // Flags are matched by position, not by id, so the stories must cover the same fighters the
    // panel was filled with: with ids 2, 5 and 9, flags[1] goes to the button of 5. A button
    // without a flag loses its badge.
    for (const auto& story : SortedById(storyFighters))
        flags.push_back(story->IsNew());
    for (std::size_t i = 0; i < m_fighterDatasList.size() && i < m_parts.fighterIconButtonList.size(); ++i)
        m_parts.fighterIconButtonList[i]->SetBadgeDraw(i < flags.size() && flags[i]);
}

void FighterListUIPanel::SetNewIcon(const VoiceAlbumDataList& voices) {
    // Matched by fighter id, so the order of voices does not matter here.
    const std::vector<bool> flags = GetVoiceAlbumUnRead(voices);
    for (std::size_t i = 0; i < m_fighterDatasList.size() && i < m_parts.fighterIconButtonList.size(); ++i)
        m_parts.fighterIconButtonList[i]->SetBadgeDraw(i < flags.size() && flags[i]);
}

// Gives one flag per kept fighter, in list order, true when at least one of its voices is new. For
// fighters 2 and 5, with an old voice of 2 and a new one of 5, the result is false, true.
std::vector<bool> FighterListUIPanel::GetVoiceAlbumUnRead(const VoiceAlbumDataList& voices) const {
    std::vector<bool> flags;
    for (const FighterDataPtr& fighter : m_fighterDatasList) {
        flags.push_back(std::any_of(voices.begin(), voices.end(), [&](const auto& voice) {
            return voice->FighterID() == fighter->ID() && voice->IsNew();
        }));
    }
    return flags;
}

void FighterListUIPanel::ShowSelection(bool active) {
    if (m_parts.selectFighterObject)
        m_parts.selectFighterObject->SetActive(active);
    if (m_parts.fighterSelectIcon)
        m_parts.fighterSelectIcon->SetActive(active);
}

void FighterListUIPanel::SetOkButtonEnabled(bool enabled) {
    if (m_parts.okButtonImage)
        m_parts.okButtonImage->SetColor(enabled ? Color::White() : OK_GREY);
    if (m_parts.okButton)
        m_parts.okButton->SetInteractable(enabled);
}

void FighterListUIPanel::PlaceMarker(Platform::Engine::Transform* button) {
    if (!m_parts.fighterSelectIcon || !button)
        return;
    // A single marker is handed from button to button as a child; the zero local position puts it
    // on its new parent's origin.
    m_parts.fighterSelectIcon->SetParent(&button->GetGameObject(), false);
    m_parts.fighterSelectIcon->GetTransform().SetLocalPosition(Vector3::Zero());
}

// An id that is not in the map leaves the shown picture unchanged, which OnClickFighterIcon()
// relies on when nothing was selected before.
void FighterListUIPanel::ShowPicture(std::int32_t fighterId) {
    if (const auto found = m_fighterImageDic.find(fighterId);
        found != m_fighterImageDic.end() && m_parts.fighterImage)
        m_parts.fighterImage->SetSprite(found->second);
}

// The object is owned through m_fighterDatasList, so the pointer should not be kept beyond a
// refill of that list. Null when the id is not listed.
const Infrastructure::Data::Fighter::FighterData* FighterListUIPanel::Find(std::int32_t fighterId) const {
    for (const FighterDataPtr& fighter : m_fighterDatasList) {
        if (fighter->ID() == fighterId)
            return fighter.get();
    }
    return nullptr;
}

}  // namespace VRDA::UI::Scene::Fighter::FIG001::UI
