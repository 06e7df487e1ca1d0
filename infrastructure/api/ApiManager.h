#pragma once

#include <cstddef>

#include "infrastructure/api/LazyFacade.h"

namespace VRDA::Infrastructure::Api {

class IAlbumApi;
class IAssetApi;
class ICardApi;
class IDownloadApi;
class IEventApi;
class IExchangeApi;
class IFightApi;
class IFighterApi;
class IGachaApi;
class IItemApi;
class IMissionApi;
class IMusicApi;
class IMypageApi;
class IPresentBoxApi;
class ISettingApi;
class IShopApi;
class ISnsApi;
class IStoryApi;
class ISystemApi;
class ITeamApi;
class ITitleApi;
class ITrainingApi;
class ITransferApi;
class ITutorialApi;
class IUserApi;
class IWebApi;

// The one place the facades are obtained: a property per feature, each made on its first read and
// the same object for the life of the registry. The scene-facing API manager owns the one registry
// of the process. Which class serves an interface is fixed here: the framework-based asset and
// download facades, the built-in exchange, and the messenger twice (online and offline).
class ApiManager {
public:
    ApiManager();
    ~ApiManager();
    ApiManager(const ApiManager&) = delete;
    ApiManager& operator=(const ApiManager&) = delete;

    ISystemApi& SystemApi();
    IUserApi& UserApi();
    IAssetApi& AssetApi();
    ICardApi& CardApi();
    IFightApi& FightApi();
    IFighterApi& FighterApi();
    IGachaApi& GachaApi();
    IItemApi& ItemApi();
    IMusicApi& MusicApi();
    ISettingApi& SettingApi();
    IShopApi& ShopApi();
    IStoryApi& StoryApi();
    ITeamApi& TeamApi();
    ITrainingApi& TrainingApi();
    IAlbumApi& AlbumApi();
    IExchangeApi& ExchangeApi();
    IMypageApi& MypageApi();
    IMissionApi& MissionApi();
    IPresentBoxApi& PresentBoxApi();
    IEventApi& EventApi();
    ISnsApi& SnsApi();
    ISnsApi& LoadingSnsApi();
    ITutorialApi& TutorialApi();
    IWebApi& WebApi();
    ITransferApi& TransferApi();
    IDownloadApi& DownloadApi();
    ITitleApi& TitleApi();

    // How many facades exist so far (none before the first read of a property).
    std::size_t CreatedCount() const noexcept;

    // Test seam: while stand-ins are installed, every property whose stand-in is set answers it in
    // place of its own facade, on every registry. Install answers the stand-ins it replaced, so a
    // scoped guard can put them back.
    struct StandIns {
        ISystemApi* systemApi = nullptr;
        IUserApi* userApi = nullptr;
        IAssetApi* assetApi = nullptr;
        ICardApi* cardApi = nullptr;
        IFightApi* fightApi = nullptr;
        IFighterApi* fighterApi = nullptr;
        IGachaApi* gachaApi = nullptr;
        IItemApi* itemApi = nullptr;
        IMusicApi* musicApi = nullptr;
        ISettingApi* settingApi = nullptr;
        IShopApi* shopApi = nullptr;
        IStoryApi* storyApi = nullptr;
        ITeamApi* teamApi = nullptr;
        ITrainingApi* trainingApi = nullptr;
        IAlbumApi* albumApi = nullptr;
        IExchangeApi* exchangeApi = nullptr;
        IMypageApi* mypageApi = nullptr;
        IMissionApi* missionApi = nullptr;
        IPresentBoxApi* presentBoxApi = nullptr;
        IEventApi* eventApi = nullptr;
        ISnsApi* snsApi = nullptr;
        ISnsApi* loadingSnsApi = nullptr;
        ITutorialApi* tutorialApi = nullptr;
        IWebApi* webApi = nullptr;
        ITransferApi* transferApi = nullptr;
        IDownloadApi* downloadApi = nullptr;
        ITitleApi* titleApi = nullptr;
    };
    static const StandIns* InstallStandIns(const StandIns* standIns) noexcept;

private:
    LazyFacade<ISystemApi> m_systemApi;
    LazyFacade<IUserApi> m_userApi;
    LazyFacade<IAssetApi> m_assetApi;
    LazyFacade<ICardApi> m_cardApi;
    LazyFacade<IFightApi> m_fightApi;
    LazyFacade<IFighterApi> m_fighterApi;
    LazyFacade<IGachaApi> m_gachaApi;
    LazyFacade<IItemApi> m_itemApi;
    LazyFacade<IMusicApi> m_musicApi;
    LazyFacade<ISettingApi> m_settingApi;
    LazyFacade<IShopApi> m_shopApi;
    LazyFacade<IStoryApi> m_storyApi;
    LazyFacade<ITeamApi> m_teamApi;
    LazyFacade<ITrainingApi> m_trainingApi;
    LazyFacade<IAlbumApi> m_albumApi;
    LazyFacade<IExchangeApi> m_exchangeApi;
    LazyFacade<IMypageApi> m_mypageApi;
    LazyFacade<IMissionApi> m_missionApi;
    LazyFacade<IPresentBoxApi> m_presentBoxApi;
    LazyFacade<IEventApi> m_eventApi;
    LazyFacade<ISnsApi> m_snsApi;
    LazyFacade<ISnsApi> m_loadingSnsApi;
    LazyFacade<ITutorialApi> m_tutorialApi;
    LazyFacade<IWebApi> m_webApi;
    LazyFacade<ITransferApi> m_transferApi;
    LazyFacade<IDownloadApi> m_downloadApi;
    LazyFacade<ITitleApi> m_titleApi;
};

}  // namespace VRDA::Infrastructure::Api
