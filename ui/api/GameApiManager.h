#pragma once

#include <memory>

#include "infrastructure/api/ApiManager.h"

namespace VRDA::UI::Api {

// The one door of the screens to the game's features: one object per feature interface. Twenty-one
// are adapters, made on the first read and the same object afterwards, through which a failed
// response passes the error policy before the caller sees it; six (asset, setting, shop, tutorial,
// web pages, download) are the registry's facades themselves, whose callers handle failures. The
// scene root makes the one manager of the process, and with it the one registry. Main thread only.
class GameApiManager final {
public:
    GameApiManager();
    ~GameApiManager();
    GameApiManager(const GameApiManager&) = delete;
    GameApiManager& operator=(const GameApiManager&) = delete;

    Infrastructure::Api::ISystemApi& SystemApi();
    Infrastructure::Api::IUserApi& UserApi();
    Infrastructure::Api::IAssetApi& AssetApi();
    Infrastructure::Api::ICardApi& CardApi();
    Infrastructure::Api::IFightApi& FightApi();
    Infrastructure::Api::IFighterApi& FighterApi();
    Infrastructure::Api::IGachaApi& GachaApi();
    Infrastructure::Api::IItemApi& ItemApi();
    Infrastructure::Api::IMusicApi& MusicApi();
    Infrastructure::Api::ISettingApi& SettingApi();
    Infrastructure::Api::IShopApi& ShopApi();
    Infrastructure::Api::IStoryApi& StoryApi();
    Infrastructure::Api::ITeamApi& TeamApi();
    Infrastructure::Api::ITrainingApi& TrainingApi();
    Infrastructure::Api::IAlbumApi& AlbumApi();
    Infrastructure::Api::IExchangeApi& ExchangeApi();
    Infrastructure::Api::IMypageApi& MypageApi();
    Infrastructure::Api::IMissionApi& MissionApi();
    Infrastructure::Api::IPresentBoxApi& PresentBoxApi();
    Infrastructure::Api::IEventApi& EventApi();
    // The messenger twice: over the game server, and answered on the device.
    Infrastructure::Api::ISnsApi& SnsApi();
    Infrastructure::Api::ISnsApi& LoadingSnsApi();
    Infrastructure::Api::ITutorialApi& TutorialApi();
    Infrastructure::Api::IWebApi& WebApi();
    Infrastructure::Api::ITransferApi& TransferApi();
    Infrastructure::Api::IDownloadApi& DownloadApi();
    Infrastructure::Api::ITitleApi& TitleApi();

private:
    Infrastructure::Api::ApiManager m_api;
    std::unique_ptr<Infrastructure::Api::ISystemApi> m_systemApi;
    std::unique_ptr<Infrastructure::Api::IUserApi> m_userApi;
    std::unique_ptr<Infrastructure::Api::ICardApi> m_cardApi;
    std::unique_ptr<Infrastructure::Api::IFightApi> m_fightApi;
    std::unique_ptr<Infrastructure::Api::IFighterApi> m_fighterApi;
    std::unique_ptr<Infrastructure::Api::IItemApi> m_itemApi;
    std::unique_ptr<Infrastructure::Api::IMusicApi> m_musicApi;
    std::unique_ptr<Infrastructure::Api::IStoryApi> m_storyApi;
    std::unique_ptr<Infrastructure::Api::ITeamApi> m_teamApi;
    std::unique_ptr<Infrastructure::Api::ITrainingApi> m_trainingApi;
    std::unique_ptr<Infrastructure::Api::IAlbumApi> m_albumApi;
    std::unique_ptr<Infrastructure::Api::IExchangeApi> m_exchangeApi;
    std::unique_ptr<Infrastructure::Api::IMypageApi> m_mypageApi;
    std::unique_ptr<Infrastructure::Api::IMissionApi> m_missionApi;
    std::unique_ptr<Infrastructure::Api::IPresentBoxApi> m_presentBoxApi;
    std::unique_ptr<Infrastructure::Api::IEventApi> m_eventApi;
    std::unique_ptr<Infrastructure::Api::ISnsApi> m_snsApi;
    std::unique_ptr<Infrastructure::Api::ISnsApi> m_loadingSnsApi;
    std::unique_ptr<Infrastructure::Api::ITransferApi> m_transferApi;
    std::unique_ptr<Infrastructure::Api::IGachaApi> m_gachaApi;
    std::unique_ptr<Infrastructure::Api::ITitleApi> m_titleApi;
};

}  // namespace VRDA::UI::Api
