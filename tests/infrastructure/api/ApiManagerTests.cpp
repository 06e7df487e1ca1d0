/*
 * Checks that the manager builds its API facades lazily, one object per property, and hands the
 * same object back on later reads. A table pairs a read of each property with a check of the
 * object's class, and the first test walks that table against one manager while following its
 * creation count. The other two tests cover what the walk does not show directly: that the two
 * messenger properties give separate objects, and that several threads racing for a first read end
 * up with one facade. Each test starts from a fresh manager, because the creation count only grows
 * as properties are first read.
 */
#include "infrastructure/api/ApiManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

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

// One property: its name, a read, and whether the object it answers is of the class the registry names.
struct Property {
    // Goes into the scoped trace, so a failure inside the table walk tells which property it
    // belongs to.
    const char* name;
    // Gives the address as an untyped pointer, so facades of unrelated classes fit one signature
    // and can be compared for identity.
    std::function<const void*(ApiManager&)> read;
    // Takes the manager and reads the property again, because the untyped address from read has
    // lost the type that a dynamic_cast needs.
    std::function<bool(ApiManager&)> isItsClass;
};

// Class is named by the caller and Read is deduced from the lambda. The check casts a pointer, not
// a reference, so an object of another class gives null and a failed expectation instead of a
// thrown std::bad_cast.
template <class Class, class Read>
Property Served(const char* name, Read read) {
    // Both closures hold their own copy of the read, since the Property outlives this function's
    // parameter.
    return {name, [read](ApiManager& apis) -> const void* { return &read(apis); },
            [read](ApiManager& apis) { return dynamic_cast<const Class*>(&read(apis)) != nullptr; }};
}

// A property added to the manager needs a row here and a higher total in the first test. Property
// and class names can differ: AssetApi is checked against KestroAssetApi, DownloadApi against
// KestroDownloadApi and ExchangeApi against ExchangeApiMock.
std::vector<Property> Properties() {
    // The lambdas spell out auto& because a plain auto return would drop the reference, and the
    // address taken in Served would then not be the manager's object.
    return {
        Served<Api::SystemApi>(
            "SystemApi", [](ApiManager & apis) -> auto& { return apis.SystemApi(); }),
        Served<Api::UserApi>(
            "UserApi", [](ApiManager & apis) -> auto& { return apis.UserApi(); }),
        Served<Api::KestroAssetApi>(
            "AssetApi", [](ApiManager & apis) -> auto& { return apis.AssetApi(); }),
        Served<Api::CardApi>(
            "CardApi", [](ApiManager & apis) -> auto& { return apis.CardApi(); }),
        Served<Api::FightApi>(
            "FightApi", [](ApiManager & apis) -> auto& { return apis.FightApi(); }),
        Served<Api::FighterApi>(
            "FighterApi", [](ApiManager & apis) -> auto& { return apis.FighterApi(); }),
        Served<Api::GachaApi>(
            "GachaApi", [](ApiManager & apis) -> auto& { return apis.GachaApi(); }),
        Served<Api::ItemApi>(
            "ItemApi", [](ApiManager & apis) -> auto& { return apis.ItemApi(); }),
        Served<Api::MusicApi>(
            "MusicApi", [](ApiManager & apis) -> auto& { return apis.MusicApi(); }),
        Served<Api::SettingApi>(
            "SettingApi", [](ApiManager & apis) -> auto& { return apis.SettingApi(); }),
        Served<Api::ShopApi>(
            "ShopApi", [](ApiManager & apis) -> auto& { return apis.ShopApi(); }),
        Served<Api::StoryApi>(
            "StoryApi", [](ApiManager & apis) -> auto& { return apis.StoryApi(); }),
        Served<Api::TeamApi>(
            "TeamApi", [](ApiManager & apis) -> auto& { return apis.TeamApi(); }),
        Served<Api::TrainingApi>(
            "TrainingApi", [](ApiManager & apis) -> auto& { return apis.TrainingApi(); }),
        Served<Api::AlbumApi>(
            "AlbumApi", [](ApiManager & apis) -> auto& { return apis.AlbumApi(); }),
        Served<Api::ExchangeApiMock>(
            "ExchangeApi", [](ApiManager & apis) -> auto& { return apis.ExchangeApi(); }),
        Served<Api::MypageApi>(
            "MypageApi", [](ApiManager & apis) -> auto& { return apis.MypageApi(); }),
        Served<Api::MissionApi>(
            "MissionApi", [](ApiManager & apis) -> auto& { return apis.MissionApi(); }),
        Served<Api::PresentBoxApi>(
            "PresentBoxApi", [](ApiManager & apis) -> auto& { return apis.PresentBoxApi(); }),
        Served<Api::EventApi>(
            "EventApi", [](ApiManager & apis) -> auto& { return apis.EventApi(); }),
        Served<Api::SnsApi>(
            "SnsApi", [](ApiManager & apis) -> auto& { return apis.SnsApi(); }),
        Served<Api::LoadingSnsApi>(
            "LoadingSnsApi", [](ApiManager & apis) -> auto& { return apis.LoadingSnsApi(); }),
        Served<Api::TutorialApi>(
            "TutorialApi", [](ApiManager & apis) -> auto& { return apis.TutorialApi(); }),
        Served<Api::WebApi>(
            "WebApi", [](ApiManager & apis) -> auto& { return apis.WebApi(); }),
        Served<Api::TransferApi>(
            "TransferApi", [](ApiManager & apis) -> auto& { return apis.TransferApi(); }),
        Served<Api::KestroDownloadApi>(
            "DownloadApi", [](ApiManager & apis) -> auto& { return apis.DownloadApi(); }),
        Served<Api::TitleApi>(
            "TitleApi", [](ApiManager & apis) -> auto& { return apis.TitleApi(); }),
    };
}

// One manager serves the whole walk, so a facade that an earlier property had already created
// would leave the count one short at its own turn.
TEST(ApiManagerTest, EachPropertyMakesItsOwnFacadeOnItsFirstReadAndKeepsIt) {
    ApiManager apis;
    EXPECT_EQ(apis.CreatedCount(), 0u);
    std::size_t made = 0;
    for (const auto& property : Properties()) {
        SCOPED_TRACE(property.name);
        const void* first = property.read(apis);
        // The first read must raise the count by exactly one: after the third row it is 3, not 2
        // or 4.
        EXPECT_EQ(apis.CreatedCount(), ++made);
        // The second read must give the same address and, on the next line, leave the count where
        // it was.
        EXPECT_EQ(property.read(apis), first);
        EXPECT_EQ(apis.CreatedCount(), made);
        EXPECT_TRUE(property.isItsClass(apis));
    }
    // Guards the table itself: a row dropped from Properties() would otherwise go unnoticed.
    EXPECT_EQ(made, 27u);
}

TEST(ApiManagerTest, TheTwoMessengerFacadesAreDifferentObjects) {
    ApiManager apis;
    // Casting both to untyped pointers lets the addresses be compared whatever types the two
    // properties return.
    EXPECT_NE(static_cast<const void*>(&apis.SnsApi()), static_cast<const void*>(&apis.LoadingSnsApi()));
}

TEST(ApiManagerTest, ConcurrentFirstReadsMakeOneFacade) {
    // Only the first read of a manager can race, so each round takes a new one; repeating it gives
    // the threads more chances to collide.
    for (int round = 0; round < 20; ++round) {
        ApiManager apis;
        // Sized before the threads start, so each thread writes its own slot and the vector never
        // reallocates under them.
        std::vector<const void*> seen(8);
        std::vector<std::thread> readers;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            // The index is captured by value because the loop changes it while threads run; the
            // manager and the slots are captured by reference and live until after the joins.
            readers.emplace_back([&apis, &seen, i] { seen[i] = &apis.ShopApi(); });
        }
        // Joining first makes the writes to the slots visible here, so they can be read without a
        // lock.
        for (auto& reader : readers) {
            reader.join();
        }
        for (const void* object : seen) {
            EXPECT_EQ(object, seen.front());
        }
        // Equal addresses alone would not reveal a second facade that was built and then dropped;
        // the count does.
        EXPECT_EQ(apis.CreatedCount(), 1u);
    }
}

}  // namespace
}  // namespace VRDA::Infrastructure::Api
