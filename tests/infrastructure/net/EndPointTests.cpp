/*
 * Pins the request paths of the game client and the way arguments are put into them. A table pairs
 * each endpoint with its expected text, and one test walks that table twice over: once for the
 * path itself and once for the URL it gives on a host. The other tests cover arguments that are
 * text, which follow two different rules: in a path segment, characters that would change the
 * structure are refused, while in a query value they are escaped. No request is sent, so no server
 * or fake is needed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
#include "platform/core/Exceptions.h"
#include "platform/net/Url.h"

namespace VRDA::Infrastructure::Networking::API::EndPoint {
namespace {

// One row of the table. The path is an owning string because some endpoints build theirs from
// arguments at run time, while name and expected point at literals that live as long as the
// program. The name serves only to label a failure.
struct PathCase {
    const char* name;
    std::string path;
    const char* expected;
};

// Every path the client knows, as the server expects it byte for byte.
std::vector<PathCase> AllPaths() {
    // Constants come first, then the functions with sample arguments. Several spellings must stay
    // as they are: the TP and FP recoveries end in AP and BP, FighterStoryList has a capital S in
    // "Story", and the event paths and fighter/growth have no leading slash. AccountLinkCheck and
    // AccountlinkCheck lead to the same path. For the ranking, no user id and an empty one differ:
    // nullopt leaves the query out, and an empty text keeps "?user_id=" with nothing after it.
    return {
        {"Account::CreateUser", Account::CreateUser, "/user/create"},
        {"Account::Login", Account::Login, "/login"},
        {"Account::AccountLink", Account::AccountLink, "/user/accountLink"},
        {"Account::AccountLinkCheck", Account::AccountLinkCheck, "/user/accountLink/check"},
        {"Account::AccountlinkCheck", Account::AccountlinkCheck, "/user/accountLink/check"},
        {"Account::AccountlinkRegister", Account::AccountlinkRegister, "/user/accountLink/register"},
        {"Account::AccountlinkTakeOver", Account::AccountlinkTakeOver, "/user/accountLink/takeOver"},
        {"Account::AccountlinkCacel", Account::AccountlinkCacel, "/user/accountLink/cancel"},
        {"Album::MusicList", Album::MusicList, "/album/music/list"},
        {"Album::MusicFinish", Album::MusicFinish, "/album/music/finish"},
        {"Album::StillList", Album::StillList, "/album/still/list"},
        {"Album::StillFinish", Album::StillFinish, "/album/still/finish"},
        {"Album::CardList", Album::CardList, "/album/card/list"},
        {"Album::CardFinish", Album::CardFinish, "/album/card/finish"},
        {"Album::VoiceList", Album::VoiceList, "/album/voice/list"},
        {"Album::VoiceFinish", Album::VoiceFinish, "/album/voice/finish"},
        {"Battle::List", Battle::List, "/battle/list"},
        {"Battle::BattleStart", Battle::BattleStart, "/battle/start"},
        {"Battle::BattleFinish", Battle::BattleFinish, "/battle/finish"},
        {"Card::List", Card::List, "/card/list"},
        {"Card::Sale", Card::Sale, "/card/sale"},
        {"Card::LevelUp", Card::LevelUp, "/card/levelUp"},
        {"Card::Graphic", Card::Graphic, "/card/graphic"},
        {"Card::Lock", Card::Lock, "/card/lock"},
        {"Card::LimitBreak", Card::LimitBreak, "/card/limitBreak"},
        {"Card::AwakeByCard", Card::AwakeByCard, "/card/awakeByCard"},
        {"Card::AwakeByItem", Card::AwakeByItem, "/card/awakeByItem"},
        {"Fighter::Favorite", Fighter::Favorite, "/fighter/favorite"},
        {"Fighter::FavoriteRemove", Fighter::FavoriteRemove, "/fighter/favorite/remove"},
        {"Fighter::List", Fighter::List, "/fighter/list"},
        {"Fighter::InteractionTap", Fighter::InteractionTap, "/fighter/interaction/tap"},
        {"Gacha::List", Gacha::List, "/gacha/list"},
        {"Gacha::Draw", Gacha::Draw, "/gacha/draw"},
        {"Gacha::DrawSelect", Gacha::DrawSelect, "/gacha/drawSelect"},
        {"Item::List", Item::List, "/item/list"},
        {"Item::Recovery", Item::Recovery, "/item/use/recovery"},
        {"Item::AbilityImproverList", Item::AbilityImproverList, "/item/cardAbilityImproverList"},
        {"Log::Output", Log::Output, "/log/output"},
        {"LoginBonus::Grant", LoginBonus::Grant, "/loginBonus"},
        {"Mission::List", Mission::List, "/mission/list"},
        {"Mission::Receive", Mission::Receive, "/mission/receive"},
        {"MyPage::Mypage", MyPage::Mypage, "/myPage"},
        {"MyPage::News", MyPage::News, "/news-for-mypage"},
        {"MyPage::MypageConfirmed", MyPage::MypageConfirmed, "/myPage/confirmed"},
        {"MyPage::MyPageVoice", MyPage::MyPageVoice, "/myPage/voice"},
        {"OutbreakBattle::Start", OutbreakBattle::Start, "/outbreakBattle/start"},
        {"OutbreakBattle::Finish", OutbreakBattle::Finish, "/outbreakBattle/finish"},
        {"OutbreakBattle::Retire", OutbreakBattle::Retire, "/outbreakBattle/retire"},
        {"OutbreakBattle::Cancel", OutbreakBattle::Cancel, "/outbreakBattle/cancel"},
        {"PresentBox::List", PresentBox::List, "/presentBox/list"},
        {"PresentBox::History", PresentBox::History, "/presentBox/history"},
        {"PresentBox::Receive", PresentBox::Receive, "/presentBox/receive"},
        {"PresentBox::State", PresentBox::State, "/presentBox/state"},
        {"RecoveryByCrystal::RecoveryTP", RecoveryByCrystal::RecoveryTP, "/recovery/AP"},
        {"RecoveryByCrystal::RecoveryFP", RecoveryByCrystal::RecoveryFP, "/recovery/BP"},
        {"Shop::Product", Shop::Product, "/shop/product/items"},
        {"Shop::CardCapacityExtend", Shop::CardCapacityExtend, "/shop/cardCapacity/extend"},
        {"Shop::Grant", Shop::Grant, "/shop/product/grant"},
        {"Sns::Index", Sns::Index, "/sns"},
        {"Sns::Speak", Sns::Speak, "/sns/speak"},
        {"Story::Finish", Story::Finish, "/story/finish"},
        {"Story::FighterChapterList", Story::FighterChapterList, "/story/fighter/chapter/list"},
        {"Team::List", Team::List, "/team/list"},
        {"Team::Update", Team::Update, "/team/update"},
        {"Training::List", Training::List, "/training/list"},
        {"Training::Start", Training::Start, "/training/start"},
        {"Training::SaveProgress", Training::SaveProgress, "/training/progress"},
        {"Training::Retire", Training::Retire, "/training/retire"},
        {"Training::Finish", Training::Finish, "/training/finish"},
        {"User::Header", User::Header, "/info/header"},
        {"User::Profile", User::Profile, "/user/profile"},
        {"User::PlayerName", User::PlayerName, "/user/playerName"},
        {"User::AvatarLastName", User::AvatarLastName, "/user/avatarLastName"},
        {"User::AvatarFirstName", User::AvatarFirstName, "/user/avatarFirstName"},
        {"User::AgeConfirm", User::AgeConfirm, "/user/ageConfirm"},
        {"User::CardCapacity", User::CardCapacity, "/user/cardCapacity"},
        {"User::BirthDay", User::BirthDay, "/user/birthday"},
        {"Event::OutbreakBattle", Event::OutbreakBattle(12), "event/outbreakBattle/12"},
        {"Event::RankingRewardBorder", Event::RankingRewardBorder(5), "event/5/ranking/reward/border"},
        {"Event::Ranking", Event::Ranking(5, std::nullopt), "event/5/ranking"},
        {"Event::Ranking user", Event::Ranking(5, "abc"), "event/5/ranking?user_id=abc"},
        {"Event::Ranking empty user", Event::Ranking(5, ""), "event/5/ranking?user_id="},
        {"Fighter::Growth", Fighter::Growth(3), "fighter/growth/3"},
        {"Fighter::Voice", Fighter::Voice("2", 10), "/fighter/voice/2/10"},
        {"Item::ListByGroupId", Item::ListByGroupId("7"), "/item/list/7"},
        {"OutbreakBattle::Current", OutbreakBattle::Current(4), "/outbreakBattle/current/4"},
        {"Sns::List", Sns::List(7), "/sns/list/7"},
        {"Story::List", Story::List("1"), "/story/list/1"},
        {"Story::MainChapterList", Story::MainChapterList("2"), "/story/main/chapter/list/2"},
        {"Story::MainStoryList", Story::MainStoryList("3"), "/story/main/story/list/3"},
        {"Story::FighterStoryList", Story::FighterStoryList("4"), "/story/fighter/Story/4"},
        {"Team::Support", Team::Support("1"), "/team/support/1"},
        {"Training::Resume", Training::Resume("991"), "/training/resume/991"},
    };
}

TEST(EndPointTest, EveryPathAndItsUrlOnTheGameServer) {
    // Written without a slash at the end, so that adding a rooted path gives exactly one slash
    // between host and path.
    const std::string base = "https://api.example.test";
    for (const auto& each : AllPaths()) {
        // A mismatch is recorded and the loop goes on, so one run reports all the wrong paths. The
        // path must not be empty, because the step below reads its first character.
        EXPECT_EQ(each.path, each.expected) << each.name;
        // Paths with and without a leading slash both land at the root of the host.
        const std::string rooted = each.path.front() == '/' ? each.path : "/" + each.path;
        // The expected URL is put together by hand to check ResolveUrl independently:
        // "fighter/growth/3" gets a slash in front and must resolve to the same place as
        // "/fighter/growth/3" would.
        EXPECT_EQ(Platform::Net::ResolveUrl(base, each.path), base + rooted) << each.name;
    }
}

TEST(EndPointTest, TextArgumentsCannotLeaveTheirPathSegment) {
    // Each text would change the shape of the URL if it were inserted as it stands: a slash adds
    // segments, "?" starts the query, "#" starts the fragment, ".." steps up one level, and many
    // URL parsers read a backslash as a slash. The first one would turn a team request into one
    // for /user/create.
    for (const char* hostile : {"1/../../user/create", "1?x=1", "1#top", "..", "a\\b"}) {
        // Two endpoints from different groups are tried with each text, to show that the rule is
        // not special to one of them. The text is added to the message because the loop would
        // otherwise hide which one got through.
        EXPECT_THROW(Team::Support(hostile), Platform::ArgumentException) << hostile;
        EXPECT_THROW(Story::List(hostile), Platform::ArgumentException) << hostile;
    }
    // A space does not alter the structure, so it is escaped and not refused; it becomes %20, its
    // hexadecimal character code.
    EXPECT_EQ(Team::Support("a b"), "/team/support/a%20b");
    // An empty argument is accepted and leaves the path ending in a slash. A caller that needs a
    // real id has to check for that itself.
    EXPECT_EQ(Team::Support(""), "/team/support/");
}

TEST(EndPointTest, RankingUserIdIsOneQueryValue) {
    // Characters that a path segment refuses are allowed here, because escaping keeps them inside
    // the value: "&" becomes %26, "=" %3D, the space %20 and "#" %23. Left as they are, "&" would
    // begin a second parameter and "#" would cut off the rest of the query. The space must be %20
    // and not "+", since the text is compared exactly.
    EXPECT_EQ(Event::Ranking(5, "a&b=c d#e"), "event/5/ranking?user_id=a%26b%3Dc%20d%23e");
}

}  // namespace
}  // namespace VRDA::Infrastructure::Networking::API::EndPoint
