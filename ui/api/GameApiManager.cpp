/*
 * Hands the screens one object per feature interface, all resting on the single registry held in
 * m_api. Most accessors go through Lazy, which fills the matching holder on the first read and
 * returns the same object from then on. The others return the registry's own facade and have no
 * holder here. Each adapter keeps a reference to m_api, so none may outlive this manager.
 */
#include "ui/api/GameApiManager.h"

#include <memory>

#include "ui/api/AlbumApiAdapter.h"
#include "ui/api/CardApiAdapter.h"
#include "ui/api/EventApiAdapter.h"
#include "ui/api/ExchangeApiAdapter.h"
#include "ui/api/FightApiAdapter.h"
#include "ui/api/FighterApiAdapter.h"
#include "ui/api/GachaApiAdapter.h"
#include "ui/api/ItemApiAdapter.h"
#include "ui/api/LoadingSnsApiAdapter.h"
#include "ui/api/MissionApiAdapter.h"
#include "ui/api/MusicApiAdapter.h"
#include "ui/api/MypageApiAdapter.h"
#include "ui/api/PresentBoxApiAdapter.h"
#include "ui/api/SnsApiAdapter.h"
#include "ui/api/StoryApiAdapter.h"
#include "ui/api/SystemApiAdapter.h"
#include "ui/api/TeamApiAdapter.h"
#include "ui/api/TitleApiAdapter.h"
#include "ui/api/TrainingApiAdapter.h"
#include "ui/api/TransferApiAdapter.h"
#include "ui/api/UserApiAdapter.h"

namespace VRDA::UI::Api {
namespace {

// A holder made on its first read, over the manager's registry.
template <class Adapter, class Interface>
Interface& Lazy(std::unique_ptr<Interface>& holder, Infrastructure::Api::ApiManager& api) {
    // The test and the assignment are separate steps without a lock: two threads on a first read
    // could both build an adapter, and the later assignment would destroy the one already handed
    // out.
    if (!holder) {
        // If the allocation throws, the holder stays null and the next read tries again.
        holder = std::make_unique<Adapter>(api);
    }
    // The reference stays good until the manager is destroyed, since nothing here resets a holder.
    return *holder;
}

}  // namespace

// The holders start null, so no adapter exists until its accessor is called.
GameApiManager::GameApiManager() = default;

// Members are destroyed in reverse order of declaration. m_api is declared first and so goes last,
// after the adapters that refer to it.
GameApiManager::~GameApiManager() = default;

Infrastructure::Api::ISystemApi& GameApiManager::SystemApi() {
    // Only the adapter type is spelled out; the interface type is deduced from the holder.
    return Lazy<SystemApiAdapter>(m_systemApi, m_api);
}

Infrastructure::Api::IUserApi& GameApiManager::UserApi() {
    return Lazy<UserApiAdapter>(m_userApi, m_api);
}

Infrastructure::Api::IAssetApi& GameApiManager::AssetApi() {
    return m_api.AssetApi();
}

Infrastructure::Api::ICardApi& GameApiManager::CardApi() {
    return Lazy<CardApiAdapter>(m_cardApi, m_api);
}

Infrastructure::Api::IFightApi& GameApiManager::FightApi() {
    return Lazy<FightApiAdapter>(m_fightApi, m_api);
}

Infrastructure::Api::IFighterApi& GameApiManager::FighterApi() {
    return Lazy<FighterApiAdapter>(m_fighterApi, m_api);
}

Infrastructure::Api::IGachaApi& GameApiManager::GachaApi() {
    return Lazy<GachaApiAdapter>(m_gachaApi, m_api);
}

Infrastructure::Api::IItemApi& GameApiManager::ItemApi() {
    return Lazy<ItemApiAdapter>(m_itemApi, m_api);
}

Infrastructure::Api::IMusicApi& GameApiManager::MusicApi() {
    return Lazy<MusicApiAdapter>(m_musicApi, m_api);
}

Infrastructure::Api::ISettingApi& GameApiManager::SettingApi() {
    return m_api.SettingApi();
}

Infrastructure::Api::IShopApi& GameApiManager::ShopApi() {
    return m_api.ShopApi();
}

Infrastructure::Api::IStoryApi& GameApiManager::StoryApi() {
    return Lazy<StoryApiAdapter>(m_storyApi, m_api);
}

Infrastructure::Api::ITeamApi& GameApiManager::TeamApi() {
    return Lazy<TeamApiAdapter>(m_teamApi, m_api);
}

Infrastructure::Api::ITrainingApi& GameApiManager::TrainingApi() {
    return Lazy<TrainingApiAdapter>(m_trainingApi, m_api);
}

Infrastructure::Api::IAlbumApi& GameApiManager::AlbumApi() {
    return Lazy<AlbumApiAdapter>(m_albumApi, m_api);
}

Infrastructure::Api::IExchangeApi& GameApiManager::ExchangeApi() {
    return Lazy<ExchangeApiAdapter>(m_exchangeApi, m_api);
}

Infrastructure::Api::IMypageApi& GameApiManager::MypageApi() {
    return Lazy<MypageApiAdapter>(m_mypageApi, m_api);
}

Infrastructure::Api::IMissionApi& GameApiManager::MissionApi() {
    return Lazy<MissionApiAdapter>(m_missionApi, m_api);
}

Infrastructure::Api::IPresentBoxApi& GameApiManager::PresentBoxApi() {
    return Lazy<PresentBoxApiAdapter>(m_presentBoxApi, m_api);
}

Infrastructure::Api::IEventApi& GameApiManager::EventApi() {
    return Lazy<EventApiAdapter>(m_eventApi, m_api);
}

Infrastructure::Api::ISnsApi& GameApiManager::SnsApi() {
    return Lazy<SnsApiAdapter>(m_snsApi, m_api);
}

Infrastructure::Api::ISnsApi& GameApiManager::LoadingSnsApi() {
    // Both messenger holders have the same type, so passing m_snsApi here would still compile, and
    // whichever messenger was read first would then answer for both.
    return Lazy<LoadingSnsApiAdapter>(m_loadingSnsApi, m_api);
}

Infrastructure::Api::ITutorialApi& GameApiManager::TutorialApi() {
    return m_api.TutorialApi();
}

Infrastructure::Api::IWebApi& GameApiManager::WebApi() {
    return m_api.WebApi();
}

Infrastructure::Api::ITransferApi& GameApiManager::TransferApi() {
    return Lazy<TransferApiAdapter>(m_transferApi, m_api);
}

Infrastructure::Api::IDownloadApi& GameApiManager::DownloadApi() {
    return m_api.DownloadApi();
}

Infrastructure::Api::ITitleApi& GameApiManager::TitleApi() {
    return Lazy<TitleApiAdapter>(m_titleApi, m_api);
}

}  // namespace VRDA::UI::Api
