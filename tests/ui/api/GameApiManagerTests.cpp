/*
 * Checks which object each GameApiManager accessor hands out and which facade a call through it
 * ends at. Adapters are made by the manager and keep their identity, while the facade behind them
 * is looked up again for each call. Constructing a FakeFacades puts its fakes in the registry, and
 * destroying it brings back what was there before, so the scopes in these tests decide who
 * receives a call. The fakes record calls by operation name or by count, and the tests read those
 * records afterwards.
 */
#include <gtest/gtest.h>

#include "infrastructure/api/KestroAssetApi.h"
#include "infrastructure/api/KestroDownloadApi.h"
#include "infrastructure/api/SettingApi.h"
#include "infrastructure/api/ShopApi.h"
#include "infrastructure/api/TutorialApi.h"
#include "infrastructure/api/WebApi.h"
#include "tests/support/ui/FakeFacades.h"
#include "ui/api/AlbumApiAdapter.h"
#include "ui/api/CardApiAdapter.h"
#include "ui/api/EventApiAdapter.h"
#include "ui/api/ExchangeApiAdapter.h"
#include "ui/api/FightApiAdapter.h"
#include "ui/api/FighterApiAdapter.h"
#include "ui/api/GachaApiAdapter.h"
#include "ui/api/GameApiManager.h"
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

using Tests::Support::UI::FakeFacades;

// Each adapter property answers its own adapter class, and the same object on every read.
TEST(GameApiManagerTest, EveryAdapterPropertyAnswersOneAdapterOfItsClass) {
    GameApiManager api;
// The property name is pasted into the class name, so SystemApi is checked against
// SystemApiAdapter. The cast is done on a pointer, so a wrong class gives nullptr and a failed
// expectation instead of an exception. The inner braces let every expansion declare its own first.
#define VRDA_EXPECT_ADAPTER(Property)                                 \
    {                                                                 \
        SCOPED_TRACE(#Property);                                      \
        auto& first = api.Property();                                 \
        EXPECT_NE(dynamic_cast<Property##Adapter*>(&first), nullptr); \
        EXPECT_EQ(&api.Property(), &first);                           \
    }
    VRDA_EXPECT_ADAPTER(SystemApi)
    VRDA_EXPECT_ADAPTER(UserApi)
    VRDA_EXPECT_ADAPTER(CardApi)
    VRDA_EXPECT_ADAPTER(FightApi)
    VRDA_EXPECT_ADAPTER(FighterApi)
    VRDA_EXPECT_ADAPTER(GachaApi)
    VRDA_EXPECT_ADAPTER(ItemApi)
    VRDA_EXPECT_ADAPTER(MusicApi)
    VRDA_EXPECT_ADAPTER(StoryApi)
    VRDA_EXPECT_ADAPTER(TeamApi)
    VRDA_EXPECT_ADAPTER(TrainingApi)
    VRDA_EXPECT_ADAPTER(AlbumApi)
    VRDA_EXPECT_ADAPTER(ExchangeApi)
    VRDA_EXPECT_ADAPTER(MypageApi)
    VRDA_EXPECT_ADAPTER(MissionApi)
    VRDA_EXPECT_ADAPTER(PresentBoxApi)
    VRDA_EXPECT_ADAPTER(EventApi)
    VRDA_EXPECT_ADAPTER(SnsApi)
    VRDA_EXPECT_ADAPTER(LoadingSnsApi)
    VRDA_EXPECT_ADAPTER(TransferApi)
    VRDA_EXPECT_ADAPTER(TitleApi)
#undef VRDA_EXPECT_ADAPTER
    EXPECT_NE(static_cast<void*>(&api.SnsApi()), static_cast<void*>(&api.LoadingSnsApi()));
}

// These properties have no adapter in between: the manager answers the facade object itself, so
// the addresses can be compared directly.
TEST(GameApiManagerTest, SixPropertiesAreTheRegistrysOwnFacades) {
    {
        // The fakes live only in this block; the checks after it depend on their being gone.
        FakeFacades facades;
        GameApiManager api;
        EXPECT_EQ(&api.AssetApi(), &facades.Asset());
        EXPECT_EQ(&api.SettingApi(), &facades.Setting());
        EXPECT_EQ(&api.ShopApi(), &facades.Shop());
        EXPECT_EQ(&api.TutorialApi(), &facades.Tutorial());
        EXPECT_EQ(&api.WebApi(), &facades.Web());
        EXPECT_EQ(&api.DownloadApi(), &facades.Download());
    }
    // With no fakes installed the same properties answer the real infrastructure classes, and
    // reading one twice gives one object.
    GameApiManager api;
    EXPECT_NE(dynamic_cast<Infrastructure::Api::KestroAssetApi*>(&api.AssetApi()), nullptr);
    EXPECT_NE(dynamic_cast<Infrastructure::Api::SettingApi*>(&api.SettingApi()), nullptr);
    EXPECT_NE(dynamic_cast<Infrastructure::Api::ShopApi*>(&api.ShopApi()), nullptr);
    EXPECT_NE(dynamic_cast<Infrastructure::Api::TutorialApi*>(&api.TutorialApi()), nullptr);
    EXPECT_NE(dynamic_cast<Infrastructure::Api::WebApi*>(&api.WebApi()), nullptr);
    EXPECT_NE(dynamic_cast<Infrastructure::Api::KestroDownloadApi*>(&api.DownloadApi()), nullptr);
    EXPECT_EQ(&api.SettingApi(), &api.SettingApi());
}

// The two messengers offer the same operations, so a mix-up of their facades would still compile;
// only the call records can show it.
TEST(GameApiManagerTest, TheTwoMessengersReachTheirOwnFacades) {
    FakeFacades facades;
    GameApiManager api;

    api.SnsApi().GetSnsStampDataList();
    EXPECT_EQ(facades.Sns().CalledOperations(), std::vector<std::string>{"GetSnsStampDataList"});
    EXPECT_TRUE(facades.LoadingSns().CalledOperations().empty());

    api.LoadingSnsApi().GetSnsHistoryDataList(4);
    EXPECT_EQ(facades.LoadingSns().CalledOperations(), std::vector<std::string>{"GetSnsHistoryDataList"});
    // Still one call, the stamp list from before: the history request did not reach this facade as
    // well.
    EXPECT_EQ(facades.Sns().CalledOperations().size(), 1u);
}

// The adapter reads its facade at every attempt, so stand-ins installed after it was made are seen.
TEST(GameApiManagerTest, AdaptersReadTheirFacadeAtEveryCall) {
    // The manager and the adapter reference are both taken before any fake exists, so an adapter
    // that kept its facade from construction would miss every login below.
    GameApiManager api;
    auto& users = api.UserApi();
    FakeFacades first;
    users.Login();
    {
        // The inner fakes hide the outer ones until the block ends, so this login is counted by
        // second alone.
        FakeFacades second;
        users.Login();
        EXPECT_EQ(second.User().OnLogin.CallCount(), 1u);
    }
    users.Login();
    // Two logins, the one before the block and the one after it; the one inside went to second.
    EXPECT_EQ(first.User().OnLogin.CallCount(), 2u);
}

}  // namespace
}  // namespace VRDA::UI::Api
