/*
 * Walks through the login bonus records one step at a time. OnStart obtains the list, from the
 * cache or by logging in and fetching, and then makes the first OnNext call; after that each tap,
 * or the closing of the total bonus dialog, makes another. OnNext asks GetNext to move the index
 * and choose a panel, ends the old panel and starts the new one, or changes to MyPage when there
 * is none. The steps share the list, the index, the current panel and the flag
 * m_isDispTotalLoginBonus, through which GetNext asks for the dialog.
 */
#include "ui/scene/loginbonus/log001/SceneManager.h"

#include <string>
#include <utility>

#include "infrastructure/api/IUserApi.h"
#include "platform/core/Exceptions.h"
#include "ui/api/GameApiManager.h"
#include "ui/scene/common/StalledScreenDialog.h"
#include "ui/scene/loginbonus/log001/ui/LoginBonusBase.h"
#include "ui/scene/loginbonus/log001/ui/LoginBonusPanels.h"
#include "ui/scene/loginbonus/log001/ui/TotalLoginBonusDialog.h"
#include "ui/shell/cache/LoginBonusCache.h"
#include "ui/shell/project/AppData.h"
#include "ui/shell/project/SceneRoot.h"
#include "ui/shell/project/SoundManager.h"

namespace VRDA::UI::Scene::LoginBonus::LOG001 {

namespace {

namespace Data = Infrastructure::Data::User;
using Defines::SceneConstant;
using Platform::Engine::OwnedTask;
using Project::SceneRoot;

SceneRoot& Root() {
    SceneRoot* root = SceneRoot::I();
    if (root == nullptr)
        throw Platform::InvalidOperationException("the login bonus screen needs the scene root");
    return *root;
}

// The text in what completes the message: "app data" gives "the login bonus screen needs the app
// data".
template <class T>
T& Required(T* manager, const char* what) {
    if (manager == nullptr)
        throw Platform::InvalidOperationException(std::string("the login bonus screen needs the ") + what);
    return *manager;
}

Cache::LoginBonusCache& BonusCache() {
    return Required(Root().App(), "app data").LoginBonusCache();
}

Infrastructure::Api::IUserApi& UserApi() {
    return Required(Root().Api(), "API manager").UserApi();
}

}  // namespace

SceneManager::SceneManager() = default;
SceneManager::~SceneManager() = default;

OwnedTask<bool> SceneManager::OnOpen() {
    co_return true;
}

OwnedTask<void> SceneManager::OnStart() {
    SceneRoot& root = Root();
    root.SetActiveLoadingAnime(true);
    Cache::LoginBonusCache& cache = BonusCache();
    // Taken before the branch, so the flag is also consumed on a visit that finds a cached list.
    const bool forced = cache.TakeForcedRelogin();
    if (cache.ExistsCache()) {
        cache.ResetUncachedEntryCount();
    } else {
        // A forced re-login lands here whatever failed, this screen's own login included: bound
        // the round so that a server that keeps refusing ends at the title. A retry the player
        // chose is not part of that round.
        if (forced && cache.CountUncachedEntry() > MAX_UNCACHED_ENTRIES) {
            // With a limit of 3, a count of 3 still logs in and a count of 4 goes to the title.
            // The count is asked for only on a forced entry, because && stops at a false forced.
            cache.ResetUncachedEntryCount();
            Platform::Task<void> title = ChangeScene(SceneConstant::Type::Title);
            co_await title;
            co_return;
        }
        Platform::Task<Infrastructure::Response::ResponseSimple> login = UserApi().Login();
        const Infrastructure::Response::ResponseSimple logged = co_await login;
        if (!logged.IsSuccess()) {
            Platform::Task<void> offer = OfferStalledDialog();
            co_await offer;
            co_return;
        }
        using Answer = Infrastructure::Response::Response<Infrastructure::Data::List<Data::LoginBonusData>>;
        Platform::Task<Answer> fetch = UserApi().GetLoginBonus();
        const Answer bonus = co_await fetch;
        if (!bonus.IsSuccess()) {
            Platform::Task<void> offer = OfferStalledDialog();
            co_await offer;
            co_return;
        }
        // Reset only after both calls have succeeded; a refused login leaves the count standing
        // for the next forced entry.
        cache.ResetUncachedEntryCount();
        if (!bonus.Data().empty())
            cache.SaveLoginBonus(bonus.Data());
    }
    if (cache.LoginBonusList())
        m_loginBonusDataList = *cache.LoginBonusList();
    // The list has been copied into the member by now, so clearing the cache does not touch this
    // visit, and the same bonuses are not presented again from it.
    cache.Clear();
    if (!m_loginBonusDataList || m_loginBonusDataList->empty()) {
        // An empty list is turned into no list, so HasList reports false and OnTap does nothing
        // while the scene changes.
        m_loginBonusDataList.reset();
        Platform::Task<void> home = ChangeScene(SceneConstant::Type::MyPage);
        co_await home;
        co_return;
    }
    // An unset index makes the first GetNext begin at record 0.
    m_loginBonusData.reset();
    m_isDispTotalLoginBonus = false;
    root.SetActiveLoadingAnime(false);
    Platform::Task<void> transition = root.OpenTransition();
    co_await transition;
    if (Project::SoundManager* sound = root.Sound())
        sound->PlayBgm(Project::SoundManager::BGM::Common, true);
    Platform::Task<void> next = OnNext();
    co_await next;
}

OwnedTask<void> SceneManager::OnClose() {
    SceneRoot& root = Root();
    Platform::Task<void> transition = root.CloseTransition();
    co_await transition;
    root.SetActiveLoadingAnime(true);
    if (Project::SoundManager* sound = root.Sound())
        sound->StopVoice();
}

OwnedTask<void> SceneManager::OfferStalledDialog() {
    // With no list the screen has nothing to show or tap through; the policy that kept it here
    // (Retry) gives touch back, so the player is asked rather than left on an empty screen.
    Platform::Task<Common::StalledScreenDialog::Choice> ask =
        Common::StalledScreenDialog::Open(*this, SceneConstant::Type::LoginBonus, SceneConstant::Type::Title);
    co_await ask;
}

void SceneManager::OnTap() {
    // Without a list (a failed start the policy kept the screen on) there is nothing to move on to.
    if (!m_loginBonusDataList)
        return;
    // While the dialog is up, its close callback makes the next step; a tap passing through here
    // would advance twice.
    if (m_parts.totalLoginBonusDialog != nullptr && m_parts.totalLoginBonusDialog->IsActive())
        return;
    if (Project::SoundManager* sound = Root().Sound())
        sound->StopVoice();
    OnNext();
}

UI::LoginBonusBase* SceneManager::GetNext() {
    if (!m_loginBonusDataList)
        return nullptr;
    const std::size_t size = m_loginBonusDataList->size();
    // For a list of two, successive calls give index 0, 1, 2 and then 2 again: the index stops at
    // the size, which means past the end.
    m_loginBonusData = m_loginBonusData ? std::min(*m_loginBonusData + 1, size) : 0;
    if (*m_loginBonusData >= size)
        return nullptr;
    const Data::LoginBonusData* record = (*m_loginBonusDataList)[*m_loginBonusData].get();
    if (record == nullptr)
        return nullptr;
    switch (record->BonusKind()) {
        case Data::LoginBonusData::Kind::Daily:
            return m_parts.dailyLoginBonus;
        case Data::LoginBonusData::Kind::Total:
            // The total bonus has no panel. Null together with this flag tells OnNext to open the
            // dialog, while null alone ends the visit.
            m_isDispTotalLoginBonus = true;
            return nullptr;
        case Data::LoginBonusData::Kind::Birthday:
            // The cast relies on every record of the Birthday kind being a BirthdayLoginBonusData.
            return static_cast<const Data::BirthdayLoginBonusData*>(record)->IsPlayer()
                       ? static_cast<UI::LoginBonusBase*>(m_parts.birthdayLoginBonusPlayer)
                       : m_parts.birthdayLoginBonusFighter;
        case Data::LoginBonusData::Kind::Campaign:
            return m_parts.campaignLoginBonus;
        case Data::LoginBonusData::Kind::Event:
            return m_parts.eventLoginBonus;
        case Data::LoginBonusData::Kind::None:
            break;
    }
    return nullptr;
}

OwnedTask<void> SceneManager::OnNext() {
    SceneRoot& root = Root();
    // Touch stays off across the waits below, so that a second tap cannot start another step in
    // the middle of this one.
    root.SetEnableTouch(false);
    // GetNext must come before any use of current, which reads the index that this call moves.
    UI::LoginBonusBase* next = GetNext();
    const auto current = [this]() -> Infrastructure::Data::Shared<Data::LoginBonusData> {
        if (!m_loginBonusDataList || !m_loginBonusData || *m_loginBonusData >= m_loginBonusDataList->size())
            return nullptr;
        return (*m_loginBonusDataList)[*m_loginBonusData];
    };
    UI::TotalLoginBonusDialog* dialog = m_parts.totalLoginBonusDialog;
    if (next == nullptr && m_isDispTotalLoginBonus && dialog != nullptr) {
        root.SetActiveLoadingAnime(true);
        Platform::Task<bool> init = dialog->Init(current());
        co_await init;
        root.SetActiveLoadingAnime(false);
        dialog->RegisterClickButtonCallback([dialog] {
            dialog->Close();
            return Platform::Tasks::CompletedTask();
        });
        // Closing the dialog runs OnNext again, which goes on to the record after the total bonus.
        dialog->RegisterCloseCallback([this]() -> Platform::Task<void> { return OnNext(); });
        dialog->Open();
        // Left set, the flag would reopen the dialog at the end of the list, where GetNext returns
        // null without touching it.
        m_isDispTotalLoginBonus = false;
        root.SetEnableTouch(true);
        co_return;
    }
    m_isDispTotalLoginBonus = false;
    // The previous panel is ended only here, so it stays as it is behind the total bonus dialog.
    if (m_loginBonus != nullptr) {
        Platform::Task<void> end = m_loginBonus->EndAnimation();
        co_await end;
    }
    if (next == nullptr) {
        // Touch comes back before the change: this step ends with the screen, so nothing after
        // the change would run, and the next screen would start with touch off.
        root.SetActiveLoadingAnime(false);
        root.SetEnableTouch(true);
        Platform::Task<void> home = ChangeScene(SceneConstant::Type::MyPage);
        co_await home;
        co_return;
    }
    m_loginBonus = next;
    root.SetActiveLoadingAnime(true);
    Platform::Task<bool> init = next->Init(current());
    const bool ready = co_await init;
    root.SetActiveLoadingAnime(false);
    // A panel that failed to initialize is not started, but touch still comes back, so a tap can
    // move on to the next record.
    if (ready)
        next->StartAnimation();
    root.SetEnableTouch(true);
}

}  // namespace VRDA::UI::Scene::LoginBonus::LOG001
