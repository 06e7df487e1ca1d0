/*
 * Sets the menu's badges and forwards its taps. Initialize stores the handlers and reduces the
 * album records to one unread flag for each type; a tap then goes through Enter, which plays the
 * sound, runs the stored handler and waits for its task. Until Initialize has run, a tap makes its
 * sound and goes nowhere.
 */
#include "ui/scene/album/alb001/ui/AlbumUIPanel.h"

#include <map>
#include <utility>

#include "platform/engine/GameObject.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::Album::ALB001::UI {
namespace {

using AlbumType = Infrastructure::Data::Album::AlbumListData::AlbumType;

void ShowBadge(Platform::Engine::GameObject* badge, const std::map<AlbumType, bool>& unread, AlbumType type) {
    if (badge == nullptr)
        return;
    const auto found = unread.find(type);
    // Sets the state both ways, so a repeated Initialize also hides a badge shown earlier.
    badge->SetActive(found != unread.end() && found->second);
}

}  // namespace

void AlbumUIPanel::Initialize(EntryCallback still, EntryCallback card, EntryCallback voice,
                              const AlbumList& albums) {
    m_onClickStillAlbumCallBack = std::move(still);
    m_onClickCardAlbumCallBack = std::move(card);
    m_onClickVoiceAlbumCallBack = std::move(voice);
    std::map<AlbumType, bool> unread;
    for (const auto& album : albums) {
        // The first record of a type wins, as emplace ignores a key already present: Card read
        // followed by Card unread leaves the Card badge hidden.
        if (album)
            unread.emplace(album->Type(), album->IsUnread());
    }
    ShowBadge(m_parts.newIconStillAlbum, unread, AlbumType::Still);
    ShowBadge(m_parts.newIconCardAlbum, unread, AlbumType::Card);
    ShowBadge(m_parts.newIconVoiceAlbum, unread, AlbumType::Voice);
}

Platform::Engine::OwnedTask<void> AlbumUIPanel::OnClickStillAlbum() {
    return Enter(m_onClickStillAlbumCallBack);
}

Platform::Engine::OwnedTask<void> AlbumUIPanel::OnClickCardAlbum() {
    return Enter(m_onClickCardAlbumCallBack);
}

Platform::Engine::OwnedTask<void> AlbumUIPanel::OnClickVoiceAlbum() {
    return Enter(m_onClickVoiceAlbumCallBack);
}

// Takes the handler by value so the coroutine owns a copy, which lasts through the wait even if
// Initialize replaces the member.
Platform::Engine::OwnedTask<void> AlbumUIPanel::Enter(EntryCallback callback) {
    Project::SceneRoot::I()->Sound()->PlaySe(Project::SoundManager::SE::ButtonTap_Common);
    if (!callback)
        co_return;
    Platform::Task<void> entering = callback();
    co_await entering;
}

}  // namespace VRDA::UI::Scene::Album::ALB001::UI
