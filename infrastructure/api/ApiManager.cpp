#include "infrastructure/api/ApiManager.h"

#include <atomic>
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
    // The object is owned through its interface from here on, so the interface needs a virtual
    // destructor for the facade to be destroyed properly.
    return std::make_unique<Class>();
}

// Shared by all managers and not owned. Null, the initial value, means that each accessor uses the
// manager's own facade.
std::atomic<const ApiManager::StandIns*> g_standIns{nullptr};

// The installed stand-in of a property, or its own facade.
template <class Interface>
Interface& Pick(Interface* ApiManager::StandIns::*slot, LazyFacade<Interface>& own) {
    // The acquire load pairs with the exchange in InstallStandIns, so a thread that sees the new
    // pointer also sees the slots filled in before it was installed. It is read on each access, so
    // a change counts from the next call, but references handed out earlier stay as they were.
    if (const ApiManager::StandIns* standIns = g_standIns.load(std::memory_order_acquire)) {
        if (Interface* standIn = standIns->*slot) {
            return *standIn;
        }
    }
    return own.Get();
}

}  // namespace

const ApiManager::StandIns* ApiManager::InstallStandIns(const StandIns* standIns) noexcept {
    return g_standIns.exchange(standIns, std::memory_order_acq_rel);
}

// The Api:: prefix is needed: inside this class a plain AlbumApi names the accessor of that name,
// not the facade class. The pairs are not all alike: exchange is served by ExchangeApiMock, and
// ISnsApi has two members with different classes.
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

// Defaulted where the interface types are complete, which deleting a facade through its interface
// requires.
ApiManager::~ApiManager() = default;

ISystemApi& ApiManager::SystemApi() {
    return Pick(&StandIns::systemApi, m_systemApi);
}

IUserApi& ApiManager::UserApi() {
    return Pick(&StandIns::userApi, m_userApi);
}

IAssetApi& ApiManager::AssetApi() {
    return Pick(&StandIns::assetApi, m_assetApi);
}

ICardApi& ApiManager::CardApi() {
    return Pick(&StandIns::cardApi, m_cardApi);
}

IFightApi& ApiManager::FightApi() {
    return Pick(&StandIns::fightApi, m_fightApi);
}

IFighterApi& ApiManager::FighterApi() {
    return Pick(&StandIns::fighterApi, m_fighterApi);
}

IGachaApi& ApiManager::GachaApi() {
    return Pick(&StandIns::gachaApi, m_gachaApi);
}

IItemApi& ApiManager::ItemApi() {
    return Pick(&StandIns::itemApi, m_itemApi);
}

IMusicApi& ApiManager::MusicApi() {
    return Pick(&StandIns::musicApi, m_musicApi);
}

ISettingApi& ApiManager::SettingApi() {
    return Pick(&StandIns::settingApi, m_settingApi);
}

IShopApi& ApiManager::ShopApi() {
    return Pick(&StandIns::shopApi, m_shopApi);
}

IStoryApi& ApiManager::StoryApi() {
    return Pick(&StandIns::storyApi, m_storyApi);
}

ITeamApi& ApiManager::TeamApi() {
    return Pick(&StandIns::teamApi, m_teamApi);
}

ITrainingApi& ApiManager::TrainingApi() {
    return Pick(&StandIns::trainingApi, m_trainingApi);
}

IAlbumApi& ApiManager::AlbumApi() {
    return Pick(&StandIns::albumApi, m_albumApi);
}

IExchangeApi& ApiManager::ExchangeApi() {
    return Pick(&StandIns::exchangeApi, m_exchangeApi);
}

IMypageApi& ApiManager::MypageApi() {
    return Pick(&StandIns::mypageApi, m_mypageApi);
}

IMissionApi& ApiManager::MissionApi() {
    return Pick(&StandIns::missionApi, m_missionApi);
}

IPresentBoxApi& ApiManager::PresentBoxApi() {
    return Pick(&StandIns::presentBoxApi, m_presentBoxApi);
}

IEventApi& ApiManager::EventApi() {
    return Pick(&StandIns::eventApi, m_eventApi);
}

ISnsApi& ApiManager::SnsApi() {
    return Pick(&StandIns::snsApi, m_snsApi);
}

// Has the same interface type as SnsApi, so the compiler would not notice if the slot or the
// member of the two were mixed up here.
ISnsApi& ApiManager::LoadingSnsApi() {
    return Pick(&StandIns::loadingSnsApi, m_loadingSnsApi);
}

ITutorialApi& ApiManager::TutorialApi() {
    return Pick(&StandIns::tutorialApi, m_tutorialApi);
}

IWebApi& ApiManager::WebApi() {
    return Pick(&StandIns::webApi, m_webApi);
}

ITransferApi& ApiManager::TransferApi() {
    return Pick(&StandIns::transferApi, m_transferApi);
}

IDownloadApi& ApiManager::DownloadApi() {
    return Pick(&StandIns::downloadApi, m_downloadApi);
}

ITitleApi& ApiManager::TitleApi() {
    return Pick(&StandIns::titleApi, m_titleApi);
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
    // Counted apart from the other ISnsApi facade: when both exist they add 2.
    count += m_loadingSnsApi.IsCreated() ? 1 : 0;
    count += m_tutorialApi.IsCreated() ? 1 : 0;
    count += m_webApi.IsCreated() ? 1 : 0;
    count += m_transferApi.IsCreated() ? 1 : 0;
    count += m_downloadApi.IsCreated() ? 1 : 0;
    count += m_titleApi.IsCreated() ? 1 : 0;
    return count;
}

}  // namespace VRDA::Infrastructure::Api
