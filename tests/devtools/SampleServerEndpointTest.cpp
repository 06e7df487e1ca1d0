// Every request the client can send, by method and path, against the routes the sample server
// answers: a path only the client knows would be a 404 the client treats as fatal.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "framework/Purchase/PurchaseSettings.h"
#include "infrastructure/net/endpoint/Account.h"
#include "infrastructure/net/endpoint/Album.h"
#include "infrastructure/net/endpoint/Battle.h"
#include "infrastructure/net/endpoint/Card.h"
#include "infrastructure/net/endpoint/Event.h"
#include "infrastructure/net/endpoint/Fighter.h"
#include "infrastructure/net/endpoint/Gacha.h"
#include "infrastructure/net/endpoint/Item.h"
#include "infrastructure/net/endpoint/Log.h"
#include "infrastructure/net/endpoint/LoginBonus.h"
#include "infrastructure/net/endpoint/Mission.h"
#include "infrastructure/net/endpoint/MyPage.h"
#include "infrastructure/net/endpoint/OutbreakBattle.h"
#include "infrastructure/net/endpoint/PresentBox.h"
#include "infrastructure/net/endpoint/RecoveryByCrystal.h"
#include "infrastructure/net/endpoint/Shop.h"
#include "infrastructure/net/endpoint/Sns.h"
#include "infrastructure/net/endpoint/Story.h"
#include "infrastructure/net/endpoint/Team.h"
#include "infrastructure/net/endpoint/Training.h"
#include "infrastructure/net/endpoint/User.h"
#include "tests/support/sampleserver/SampleServerFixture.h"

namespace VRDA::DevTools::SampleServer::Testing {
namespace {

namespace EndPoint = Infrastructure::Networking::API::EndPoint;
using Purchase = KestroFramework::Purchase::PurchaseSettings;

// Compares two sets of routes without sending a request: what the client's endpoint constants
// produce and what the server's GameApi can find. ClientRequests pairs a method with a path for
// the requests it lists and passes the paths through RoutedPath, so that they have the form Find
// is asked with. The first test looks them all up and reports the ones without a route together.
// The second shows that Find does return null for a wrong method or a wrong number of arguments,
// without which the first would prove nothing.
struct Sent {
    std::string method;
    std::string path;
};

// The path part of what the client sends: relative paths are resolved against the base address
// ("/" in front), a full address loses its scheme and host, and the query does not route.
std::string RoutedPath(std::string path) {
    if (const auto scheme = path.find("://"); scheme != std::string::npos) {
        path = path.substr(path.find('/', scheme + 3));
    }
    // Shortens the path in place to what stands before the question mark: "a/b?x=1" becomes "a/b",
    // which then gets its slash below.
    if (const auto query = path.find('?'); query != std::string::npos) {
        path.resize(query);
    }
    // An empty path comes out as "/".
    return path.starts_with("/") ? path : "/" + path;
}

// Every request the repositories, the transport and the purchase flow send, with arguments where a
// path takes them. The paths the endpoint classes keep but nothing sends are left out.
std::vector<Sent> ClientRequests() {
    const std::string GET = "GET";
    const std::string POST = "POST";
    // The table is kept by hand: a request added to the client is checked only once it is entered
    // here. A path used with two methods, such as the age confirmation or the favorite fighter,
    // has two entries, since a route is looked up by method and path together. The ranking is
    // listed with and without its optional argument so that both forms are looked up. The
    // arguments only fill their places in the path; nothing here asks whether such an event,
    // fighter or item exists.
    std::vector<Sent> sent{
        {POST, EndPoint::Account::CreateUser},
        {POST, EndPoint::Account::Login},
        {GET, EndPoint::Account::AccountLink},
        {POST, EndPoint::Account::AccountlinkCheck},
        {POST, EndPoint::Account::AccountlinkRegister},
        {POST, EndPoint::Account::AccountlinkTakeOver},
        {POST, EndPoint::Account::AccountlinkCacel},
        {GET, EndPoint::User::Header},
        {GET, EndPoint::User::Profile},
        {POST, EndPoint::User::PlayerName},
        {POST, EndPoint::User::AvatarFirstName},
        {POST, EndPoint::User::AvatarLastName},
        {GET, EndPoint::User::AgeConfirm},
        {POST, EndPoint::User::AgeConfirm},
        {GET, EndPoint::User::CardCapacity},
        {POST, EndPoint::User::BirthDay},
        {GET, EndPoint::Album::MusicList},
        {POST, EndPoint::Album::MusicFinish},
        {GET, EndPoint::Album::StillList},
        {POST, EndPoint::Album::StillFinish},
        {GET, EndPoint::Album::CardList},
        {POST, EndPoint::Album::CardFinish},
        {GET, EndPoint::Album::VoiceList},
        {POST, EndPoint::Album::VoiceFinish},
        {POST, EndPoint::RecoveryByCrystal::RecoveryTP},
        {POST, EndPoint::RecoveryByCrystal::RecoveryFP},
        {GET, EndPoint::Battle::List},
        {POST, EndPoint::Battle::BattleStart},
        {POST, EndPoint::Battle::BattleFinish},
        {GET, EndPoint::Card::List},
        {POST, EndPoint::Card::Sale},
        {POST, EndPoint::Card::LevelUp},
        {POST, EndPoint::Card::Lock},
        {POST, EndPoint::Card::LimitBreak},
        {POST, EndPoint::Card::AwakeByCard},
        {POST, EndPoint::Card::AwakeByItem},
        {GET, EndPoint::Event::OutbreakBattle(1)},
        {GET, EndPoint::Event::Ranking(1, std::nullopt)},
        {GET, EndPoint::Event::Ranking(1, std::string("someone"))},
        {GET, EndPoint::Event::RankingRewardBorder(1)},
        {GET, EndPoint::Fighter::Favorite},
        {POST, EndPoint::Fighter::Favorite},
        {POST, EndPoint::Fighter::FavoriteRemove},
        {GET, EndPoint::Fighter::List},
        {POST, EndPoint::Fighter::InteractionTap},
        {GET, EndPoint::Fighter::Voice("2", 101)},
        {GET, EndPoint::Gacha::List},
        {POST, EndPoint::Gacha::Draw},
        {POST, EndPoint::Gacha::DrawSelect},
        {GET, EndPoint::Item::ListByGroupId("7")},
        {POST, EndPoint::Item::Recovery},
        {GET, EndPoint::Item::AbilityImproverList},
        {POST, EndPoint::Log::Output},
        {POST, EndPoint::LoginBonus::Grant},
        {GET, EndPoint::Mission::List},
        {POST, EndPoint::Mission::Receive},
        {GET, EndPoint::MyPage::Mypage},
        {POST, EndPoint::MyPage::MypageConfirmed},
        {GET, EndPoint::MyPage::MyPageVoice},
        {POST, EndPoint::OutbreakBattle::Start},
        {POST, EndPoint::OutbreakBattle::Finish},
        {POST, EndPoint::OutbreakBattle::Retire},
        {POST, EndPoint::OutbreakBattle::Cancel},
        {GET, EndPoint::OutbreakBattle::Current(1)},
        {GET, EndPoint::PresentBox::List},
        {GET, EndPoint::PresentBox::History},
        {POST, EndPoint::PresentBox::Receive},
        {GET, EndPoint::Shop::Product},
        {POST, EndPoint::Shop::CardCapacityExtend},
        {GET, Purchase::PURCHASE_URL_READY()},
        {POST, Purchase::PURCHASE_URL_TICKET()},
        {POST, Purchase::PURCHASE_URL_PURCHASE()},
        {POST, Purchase::PURCHASE_URL_PAID()},
        {POST, Purchase::PURCHASE_URL_CANCEL()},
        {GET, EndPoint::Sns::Index},
        {POST, EndPoint::Sns::Speak},
        {GET, EndPoint::Sns::List(101)},
        {POST, EndPoint::Story::Finish},
        {GET, EndPoint::Story::List("1")},
        {GET, EndPoint::Team::List},
        {POST, EndPoint::Team::Update},
        {GET, EndPoint::Team::Support("1")},
        {GET, EndPoint::Training::List},
        {POST, EndPoint::Training::Start},
        {POST, EndPoint::Training::SaveProgress},
        {POST, EndPoint::Training::Retire},
        {POST, EndPoint::Training::Finish},
        {GET, EndPoint::Training::Resume("501")},
    };
    // Done in one pass at the end, so the entries above can hold the constants as they are,
    // relative or full. The loop variable is a reference because the stored paths themselves are
    // changed.
    for (Sent& request : sent) {
        request.path = RoutedPath(request.path);
    }
    return sent;
}

TEST(SampleServerEndpointTest, EveryRequestTheClientSendsHasARouteOnTheServer) {
    // Has to stay alive to the end of the test, because api refers into the server it owns.
    Tests::Support::SampleServerFixture sample;
    const GameApi& api = sample.Server().Api();
    // Gathers the requests without a route instead of stopping at the first, so one failed run
    // names them all.
    std::ostringstream missing;
    for (const Sent& request : ClientRequests()) {
        // Only the lookup is tested: no handler runs, so no login or player is needed.
        if (api.Find(request.method, request.path) == nullptr) {
            missing << "\n  " << request.method << " " << request.path;
        }
    }
    // Used only in the failure message, where the server's own paths next to the missing ones make
    // a misspelt or renamed path easy to spot.
    std::ostringstream routes;
    for (const GameApi::Listed& route : api.Routes()) {
        routes << "\n  " << route.method << " " << route.path;
    }
    // The text stays empty exactly when no request was missing, since an entry adds at least its
    // line break.
    EXPECT_TRUE(missing.str().empty())
        << "only the client knows:" << missing.str() << "\nthe server answers:" << routes.str();
}

// The comparison only means something if a path the server lacks is found: one the client does
// not send either.
TEST(SampleServerEndpointTest, APathWithoutARouteIsNotFound) {
    Tests::Support::SampleServerFixture sample;
    const GameApi& api = sample.Server().Api();
    EXPECT_EQ(api.Find("GET", "/fighter/growth/101"), nullptr);
    // The path is one the client uses with GET, so only the method can make this lookup fail.
    EXPECT_EQ(api.Find("DELETE", EndPoint::Fighter::List), nullptr);
    EXPECT_EQ(api.Find("GET", "/fighter/voice/2"), nullptr) << "the voice path takes two arguments";
    // One segment too many: the second argument must not swallow the rest of the path as "101/3".
    EXPECT_EQ(api.Find("GET", "/fighter/voice/2/101/3"), nullptr);
    // Two slashes in a row leave the first argument empty, and an empty segment does not count as
    // an argument.
    EXPECT_EQ(api.Find("GET", "/fighter/voice//101"), nullptr);
    // Held in a variable so that the begin and end used below belong to the same sequence.
    const auto routes = api.Routes();
    // The counterpart of the voice lookups above: the route with two places is there, so they fail
    // because of their arguments and not because the server has no voice route at all.
    EXPECT_NE(std::find(routes.begin(), routes.end(), GameApi::Listed{"GET", "/fighter/voice/{}/{}"}),
              routes.end());
}

}  // namespace
}  // namespace VRDA::DevTools::SampleServer::Testing
