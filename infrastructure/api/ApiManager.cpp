#include "infrastructure/api/ApiManager.h"

#include <memory>

#include "infrastructure/api/AlbumApi.h"
#include "infrastructure/api/CardApi.h"
#include "infrastructure/api/EventApi.h"
#include "infrastructure/api/ExchangeApiMock.h"
#include "infrastructure/api/FightApi.h"
#include "infrastructure/api/FighterApi.h"
#include "infrastructure/api/GachaApi.h"
#include "infrastructure/api/ItemApi.h"
#include "infrastructure/api/KestroAssetApi.h"
#include "infrastructure/api/KestroDownloadApi.h"
#include "infrastructure/api/LoadingSnsApi.h"
#include "infrastructure/api/MissionApi.h"
#include "infrastructure/api/MusicApi.h"
#include "infrastructure/api/MypageApi.h"
#include "infrastructure/api/PresentBoxApi.h"
#include "infrastructure/api/SettingApi.h"
#include "infrastructure/api/ShopApi.h"
#include "infrastructure/api/SnsApi.h"
#include "infrastructure/api/StoryApi.h"
#include "infrastructure/api/SystemApi.h"
#include "infrastructure/api/TeamApi.h"
#include "infrastructure/api/TitleApi.h"
#include "infrastructure/api/TrainingApi.h"
#include "infrastructure/api/TransferApi.h"
#include "infrastructure/api/TutorialApi.h"
#include "infrastructure/api/UserApi.h"
#include "infrastructure/api/WebApi.h"

namespace VRDA::Infrastructure::Api {
namespace {

// Every facade constructor is empty and cannot fail.
template <class Interface, class Class>
std::unique_ptr<Interface> Make() {
    return std::make_unique<Class>();
}

}  // namespace

ApiManager::ApiManager()
    : m_systemApi(&Make<ISystemApi, Api::SystemApi>),
      m_userApi(&Make<IUserApi, Api::UserApi>),
      m_assetApi(&Make<IAssetApi, Api::KestroAssetApi>),
      m_cardApi(&Make<ICardApi, Api::CardApi>),
      m_fightApi(&Make<IFightApi, Api::FightApi>),
      m_fighterApi(&Make<IFighterApi, Api::FighterApi>),
      m_gachaApi(&Make<IGachaApi, Api::GachaApi>),
      m_itemApi(&Make<IItemApi, Api::ItemApi>),
      m_musicApi(&Make<IMusicApi, Api::MusicApi>),
      m_settingApi(&Make<ISettingApi, Api::SettingApi>),
      m_shopApi(&Make<IShopApi, Api::ShopApi>),
      m_storyApi(&Make<IStoryApi, Api::StoryApi>),
      m_teamApi(&Make<ITeamApi, Api::TeamApi>),
      m_trainingApi(&Make<ITrainingApi, Api::TrainingApi>),
      m_albumApi(&Make<IAlbumApi, Api::AlbumApi>),
      m_exchangeApi(&Make<IExchangeApi, Api::ExchangeApiMock>),
      m_mypageApi(&Make<IMypageApi, Api::MypageApi>),
      m_missionApi(&Make<IMissionApi, Api::MissionApi>),
      m_presentBoxApi(&Make<IPresentBoxApi, Api::PresentBoxApi>),
      m_eventApi(&Make<IEventApi, Api::EventApi>),
      m_snsApi(&Make<ISnsApi, Api::SnsApi>),
      m_loadingSnsApi(&Make<ISnsApi, Api::LoadingSnsApi>),
      m_tutorialApi(&Make<ITutorialApi, Api::TutorialApi>),
      m_webApi(&Make<IWebApi, Api::WebApi>),
      m_transferApi(&Make<ITransferApi, Api::TransferApi>),
      m_downloadApi(&Make<IDownloadApi, Api::KestroDownloadApi>),
      m_titleApi(&Make<ITitleApi, Api::TitleApi>) {}

ApiManager::~ApiManager() = default;

ISystemApi& ApiManager::SystemApi() {
    return m_systemApi.Get();
}

IUserApi& ApiManager::UserApi() {
    return m_userApi.Get();
}

IAssetApi& ApiManager::AssetApi() {
    return m_assetApi.Get();
}

ICardApi& ApiManager::CardApi() {
    return m_cardApi.Get();
}

IFightApi& ApiManager::FightApi() {
    return m_fightApi.Get();
}

IFighterApi& ApiManager::FighterApi() {
    return m_fighterApi.Get();
}

IGachaApi& ApiManager::GachaApi() {
    return m_gachaApi.Get();
}

IItemApi& ApiManager::ItemApi() {
    return m_itemApi.Get();
}

IMusicApi& ApiManager::MusicApi() {
    return m_musicApi.Get();
}

ISettingApi& ApiManager::SettingApi() {
    return m_settingApi.Get();
}

IShopApi& ApiManager::ShopApi() {
    return m_shopApi.Get();
}

IStoryApi& ApiManager::StoryApi() {
    return m_storyApi.Get();
}

ITeamApi& ApiManager::TeamApi() {
    return m_teamApi.Get();
}

ITrainingApi& ApiManager::TrainingApi() {
    return m_trainingApi.Get();
}

IAlbumApi& ApiManager::AlbumApi() {
    return m_albumApi.Get();
}

IExchangeApi& ApiManager::ExchangeApi() {
    return m_exchangeApi.Get();
}

IMypageApi& ApiManager::MypageApi() {
    return m_mypageApi.Get();
}

IMissionApi& ApiManager::MissionApi() {
    return m_missionApi.Get();
}

IPresentBoxApi& ApiManager::PresentBoxApi() {
    return m_presentBoxApi.Get();
}

IEventApi& ApiManager::EventApi() {
    return m_eventApi.Get();
}

ISnsApi& ApiManager::SnsApi() {
    return m_snsApi.Get();
}

ISnsApi& ApiManager::LoadingSnsApi() {
    return m_loadingSnsApi.Get();
}

ITutorialApi& ApiManager::TutorialApi() {
    return m_tutorialApi.Get();
}

IWebApi& ApiManager::WebApi() {
    return m_webApi.Get();
}

ITransferApi& ApiManager::TransferApi() {
    return m_transferApi.Get();
}

IDownloadApi& ApiManager::DownloadApi() {
    return m_downloadApi.Get();
}

ITitleApi& ApiManager::TitleApi() {
    return m_titleApi.Get();
}

std::size_t ApiManager::CreatedCount() const noexcept {
    std::size_t count = 0;
    count += m_systemApi.IsCreated() ? 1 : 0;
    count += m_userApi.IsCreated() ? 1 : 0;
    count += m_assetApi.IsCreated() ? 1 : 0;
    count += m_cardApi.IsCreated() ? 1 : 0;
    count += m_fightApi.IsCreated() ? 1 : 0;
    count += m_fighterApi.IsCreated() ? 1 : 0;
    count += m_gachaApi.IsCreated() ? 1 : 0;
    count += m_itemApi.IsCreated() ? 1 : 0;
    count += m_musicApi.IsCreated() ? 1 : 0;
    count += m_settingApi.IsCreated() ? 1 : 0;
    count += m_shopApi.IsCreated() ? 1 : 0;
    count += m_storyApi.IsCreated() ? 1 : 0;
    count += m_teamApi.IsCreated() ? 1 : 0;
    count += m_trainingApi.IsCreated() ? 1 : 0;
    count += m_albumApi.IsCreated() ? 1 : 0;
    count += m_exchangeApi.IsCreated() ? 1 : 0;
    count += m_mypageApi.IsCreated() ? 1 : 0;
    count += m_missionApi.IsCreated() ? 1 : 0;
    count += m_presentBoxApi.IsCreated() ? 1 : 0;
    count += m_eventApi.IsCreated() ? 1 : 0;
    count += m_snsApi.IsCreated() ? 1 : 0;
    count += m_loadingSnsApi.IsCreated() ? 1 : 0;
    count += m_tutorialApi.IsCreated() ? 1 : 0;
    count += m_webApi.IsCreated() ? 1 : 0;
    count += m_transferApi.IsCreated() ? 1 : 0;
    count += m_downloadApi.IsCreated() ? 1 : 0;
    count += m_titleApi.IsCreated() ? 1 : 0;
    return count;
}

}  // namespace VRDA::Infrastructure::Api
