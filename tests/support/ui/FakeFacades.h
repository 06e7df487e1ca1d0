#pragma once

#include "infrastructure/api/ApiManager.h"
#include "tests/support/ui/facades/FakeAlbumApi.h"
#include "tests/support/ui/facades/FakeAssetApi.h"
#include "tests/support/ui/facades/FakeCardApi.h"
#include "tests/support/ui/facades/FakeDownloadApi.h"
#include "tests/support/ui/facades/FakeEventApi.h"
#include "tests/support/ui/facades/FakeExchangeApi.h"
#include "tests/support/ui/facades/FakeFightApi.h"
#include "tests/support/ui/facades/FakeFighterApi.h"
#include "tests/support/ui/facades/FakeGachaApi.h"
#include "tests/support/ui/facades/FakeItemApi.h"
#include "tests/support/ui/facades/FakeMissionApi.h"
#include "tests/support/ui/facades/FakeMusicApi.h"
#include "tests/support/ui/facades/FakeMypageApi.h"
#include "tests/support/ui/facades/FakePresentBoxApi.h"
#include "tests/support/ui/facades/FakeSettingApi.h"
#include "tests/support/ui/facades/FakeShopApi.h"
#include "tests/support/ui/facades/FakeSnsApi.h"
#include "tests/support/ui/facades/FakeStoryApi.h"
#include "tests/support/ui/facades/FakeSystemApi.h"
#include "tests/support/ui/facades/FakeTeamApi.h"
#include "tests/support/ui/facades/FakeTitleApi.h"
#include "tests/support/ui/facades/FakeTrainingApi.h"
#include "tests/support/ui/facades/FakeTransferApi.h"
#include "tests/support/ui/facades/FakeTutorialApi.h"
#include "tests/support/ui/facades/FakeUserApi.h"
#include "tests/support/ui/facades/FakeWebApi.h"

namespace VRDA::Tests::Support::UI {

// A fake facade for each of the 27 registry properties (the messenger twice, as two fakes), stood
// in for the registry's own on every registry while this lives; the stand-ins installed before
// come back when it ends. Every GameApiManager, and every adapter, then reaches these fakes.
//   FakeFacades facades;
//   facades.User().OnGetFP.Answer(response);
class FakeFacades {
public:
    FakeFacades();
    ~FakeFacades();
    FakeFacades(const FakeFacades&) = delete;
    FakeFacades& operator=(const FakeFacades&) = delete;

    FakeSystemApi& System() noexcept { return m_system; }
    FakeUserApi& User() noexcept { return m_user; }
    FakeAssetApi& Asset() noexcept { return m_asset; }
    FakeCardApi& Card() noexcept { return m_card; }
    FakeFightApi& Fight() noexcept { return m_fight; }
    FakeFighterApi& Fighter() noexcept { return m_fighter; }
    FakeGachaApi& Gacha() noexcept { return m_gacha; }
    FakeItemApi& Item() noexcept { return m_item; }
    FakeMusicApi& Music() noexcept { return m_music; }
    FakeSettingApi& Setting() noexcept { return m_setting; }
    FakeShopApi& Shop() noexcept { return m_shop; }
    FakeStoryApi& Story() noexcept { return m_story; }
    FakeTeamApi& Team() noexcept { return m_team; }
    FakeTrainingApi& Training() noexcept { return m_training; }
    FakeAlbumApi& Album() noexcept { return m_album; }
    FakeExchangeApi& Exchange() noexcept { return m_exchange; }
    FakeMypageApi& Mypage() noexcept { return m_mypage; }
    FakeMissionApi& Mission() noexcept { return m_mission; }
    FakePresentBoxApi& PresentBox() noexcept { return m_presentBox; }
    FakeEventApi& Event() noexcept { return m_event; }
    FakeSnsApi& Sns() noexcept { return m_sns; }
    FakeSnsApi& LoadingSns() noexcept { return m_loadingSns; }
    FakeTutorialApi& Tutorial() noexcept { return m_tutorial; }
    FakeWebApi& Web() noexcept { return m_web; }
    FakeTransferApi& Transfer() noexcept { return m_transfer; }
    FakeDownloadApi& Download() noexcept { return m_download; }
    FakeTitleApi& Title() noexcept { return m_title; }

private:
    FakeSystemApi m_system;
    FakeUserApi m_user;
    FakeAssetApi m_asset;
    FakeCardApi m_card;
    FakeFightApi m_fight;
    FakeFighterApi m_fighter;
    FakeGachaApi m_gacha;
    FakeItemApi m_item;
    FakeMusicApi m_music;
    FakeSettingApi m_setting;
    FakeShopApi m_shop;
    FakeStoryApi m_story;
    FakeTeamApi m_team;
    FakeTrainingApi m_training;
    FakeAlbumApi m_album;
    FakeExchangeApi m_exchange;
    FakeMypageApi m_mypage;
    FakeMissionApi m_mission;
    FakePresentBoxApi m_presentBox;
    FakeEventApi m_event;
    FakeSnsApi m_sns;
    FakeSnsApi m_loadingSns;
    FakeTutorialApi m_tutorial;
    FakeWebApi m_web;
    FakeTransferApi m_transfer;
    FakeDownloadApi m_download;
    FakeTitleApi m_title;
    Infrastructure::Api::ApiManager::StandIns m_standIns;
    const Infrastructure::Api::ApiManager::StandIns* m_previous;
};

}  // namespace VRDA::Tests::Support::UI
