// The header (experience, gauges, crystals and fight stars), the profile, the player's name, the
// card capacity, the birth month the shop's age check registers and the player character's birthday.
#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/Gauges.h"
#include "devtools/sampleserver/Rewards.h"
#include "devtools/sampleserver/ServerClock.h"
#include "infrastructure/net/endpoint/User.h"
#include "infrastructure/protocol/User/UserFormatters.h"

namespace VRDA::DevTools::SampleServer {
namespace {

namespace Protocol = Infrastructure::Networking::API::Protocol::User;
namespace EndPoint = Infrastructure::Networking::API::EndPoint;

// The client limits names by characters; the server only keeps them bounded.
constexpr std::size_t MAX_NAME_BYTES = 64;

// Sends each gauge as its stored full-again instant, overflow and maximum rather than as a count
// of points, so the numbers need no refresh here as time passes. The fight stars are not a field
// of the player: they are the quantity of an ordinary item in the store.
Reply Header(Call& call) {
    const Player& player = call.Signed();
    Protocol::HeaderPostResponse reply;
    reply.TotalExp = player.exp;
    reply.TP.RecoveryTime = player.tpFullAt;
    reply.TP.Overflow = player.tpOverflow;
    reply.TP.MaxPoint = Gauges::TPMaximum();
    reply.FP.RecoveryTime = player.fpFullAt;
    reply.FP.Overflow = player.fpOverflow;
    reply.FP.MaxPoint = Gauges::FPMaximum();
    reply.Crystal.Free = player.freeCrystal;
    reply.Crystal.Paid = player.paidCrystal;
    reply.FightStar = call.store.ItemQuantity(player.userId, Rewards::FIGHT_STAR_ITEM);
    return Reply::Json(reply);
}

// Gathers the profile from the signed player and the store without changing either. The field
// ending in Sei carries the heroine's last name and the one ending in Mei the first name, as in
// the two avatar handlers below.
Reply Profile(Call& call) {
    const Player& player = call.Signed();
    Protocol::UserProfileGetResponse reply;
    reply.User.UserHash = player.userId;
    reply.User.PlayerName = player.name;
    reply.User.CreateAt = ServerClock::WallTime(player.createdAt);
    reply.User.AvartarNameSei = player.heroineLastName;
    reply.User.AvartarNameMei = player.heroineFirstName;
    // Month 0 means that no birthday was registered; both birthday fields then keep their
    // defaults.
    if (player.birthMonth != 0) {
        reply.User.AvartarBirthMonth = player.birthMonth;
        reply.User.AvartarBirthDay = player.birthDay;
    }
    reply.TotalLoginDays = player.loginDays;
    reply.TotalExp = static_cast<std::int32_t>(player.exp);
    const auto cards = call.store.Cards(player.userId);
    // The first card the store lists stands as the leader. A player without cards gets the default
    // leader card, since front() on an empty list is undefined.
    if (!cards.empty()) {
        reply.LeaderCard.CardId = cards.front().cardId;
    }
    return Reply::Json(reply);
}

// A missing name counts as an empty one and gets its own error code, while one that is too long
// gets the general code. The player is changed only after both checks, so a refused request leaves
// the old name in place.
Reply Rename(Call& call) {
    const auto request = call.Read<Protocol::UserPlayerNamePostRequest>();
    const std::string name = request.PlayerName.value_or("");
    if (name.empty()) {
        throw Refusal(400, RefusalCodes::EMPTY_PLAYER_NAME, "the player name is empty");
    }
    // size() counts bytes, not characters: 22 characters of three UTF-8 bytes each make 66 and are
    // refused, while 21 make 63 and pass.
    if (name.size() > MAX_NAME_BYTES) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "a player name must be 1 to 64 bytes");
    }
    call.Signed().name = name;
    Protocol::UserPlayerNamePostResponse reply;
    reply.PlayerName = name;
    return Reply::Json(reply);
}

// The heroine's names are kept for the profile, which the novel's name placeholders read.
std::string BoundedAvatarName(const std::optional<std::string>& name) {
    // An absent name becomes an empty text, so both are refused by the same test.
    const std::string text = name.value_or("");
    if (text.empty() || text.size() > MAX_NAME_BYTES) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "an avatar name must be 1 to 64 bytes");
    }
    return text;
}

// The checked name goes into the reply first and is copied from there to the player, so both hold
// the same text. A refusal throws before the player is touched.
Reply AvatarFirstName(Call& call) {
    Protocol::UserAvatarFirstNamePostResponse reply;
    reply.AvatarNameMei =
        BoundedAvatarName(call.Read<Protocol::UserAvatarFirstNamePostRequest>().AvatarNameMei);
    call.Signed().heroineFirstName = *reply.AvatarNameMei;
    return Reply::Json(reply);
}

Reply AvatarLastName(Call& call) {
    Protocol::UserAvatarLastNamePostResponse reply;
    reply.AvatarNameSei =
        BoundedAvatarName(call.Read<Protocol::UserAvatarLastNamePostRequest>().AvatarNameSei);
    call.Signed().heroineLastName = *reply.AvatarNameSei;
    return Reply::Json(reply);
}

Reply CardCapacity(Call& call) {
    Protocol::CardCapacityGetResponse reply;
    reply.CardCapacity = call.Signed().cardCapacity;
    return Reply::Json(reply);
}

Reply AgeRegistered(Call& call) {
    Protocol::RegistAgeGetResponse reply;
    // 0 stands for no registration. RegisterAge can't store it, because it takes no year before
    // 1900.
    reply.IsAgeConfirmed = call.Signed().birthYearMonth != 0 ? 1 : 0;
    return Reply::Json(reply);
}

// A birth year and month (year times 100 plus month) from 1900 up to the server's own month; a
// second registration replaces the first.
Reply RegisterAge(Call& call) {
    const std::int32_t birth = call.Read<Protocol::RegistAgePostRequest>().BirthDate;
    const Platform::DateTime today = ServerClock::WallTime(call.now);
    // 199907 splits into year 1999 and month 7.
    const std::int32_t year = birth / 100;
    const std::int32_t month = birth % 100;
    // Months stay below 100, so comparing the combined numbers compares the dates: in June 2024
    // the limit is 202406, which passes, while 202407 is refused. The month test is still needed,
    // since 202313 would be under that limit. Negative numbers fail on the year.
    if (year < 1900 || month < 1 || month > 12 || birth > today.Year() * 100 + today.Month()) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "no birth month " + std::to_string(birth));
    }
    call.Signed().birthYearMonth = birth;
    Protocol::RegistAgePostResponse reply;
    reply.BirthDate = birth;
    return Reply::Json(reply);
}

// A day of the year; 29 February is one, the login bonus then comes on 1 March in other years.
Reply RegisterBirthday(Call& call) {
    const auto request = call.Read<Protocol::UserBirthDayRequest>();
    const std::int32_t month = request.AvatarBirthMonth;
    const std::int32_t day = request.AvatarBirthDay;
    // 2000 is a leap year, so February allows 29 days; 31 April is refused. The month is tested
    // first, so DaysInMonth is asked only about months 1 to 12.
    if (month < 1 || month > 12 || day < 1 || day > Platform::DateTime::DaysInMonth(2000, month)) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST,
                      "no birthday " + std::to_string(month) + "/" + std::to_string(day));
    }
    // Overwrites any earlier birthday. The month stored here is never 0, which is how Profile
    // tells that there is a birthday to show.
    Player& player = call.Signed();
    player.birthMonth = month;
    player.birthDay = day;
    Protocol::UserBirthDayResponse reply;
    reply.AvatarBirthMonth = month;
    reply.AvatarBirthDay = day;
    return Reply::Json(reply);
}

}  // namespace

// Get and Post register every path here for signed players, which fits the handlers' use of
// call.Signed(). The age path appears twice without a clash because routes are keyed by method as
// well: GET asks whether a birth month is registered and POST registers one.
void AddHeaderReplies(GameApi& api) {
    api.Get(EndPoint::User::Header, Header);
    api.Get(EndPoint::User::Profile, Profile);
    api.Post(EndPoint::User::PlayerName, Rename);
    api.Post(EndPoint::User::AvatarFirstName, AvatarFirstName);
    api.Post(EndPoint::User::AvatarLastName, AvatarLastName);
    api.Get(EndPoint::User::CardCapacity, CardCapacity);
    api.Get(EndPoint::User::AgeConfirm, AgeRegistered);
    api.Post(EndPoint::User::AgeConfirm, RegisterAge);
    api.Post(EndPoint::User::BirthDay, RegisterBirthday);
}

}  // namespace VRDA::DevTools::SampleServer
