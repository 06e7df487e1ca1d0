// The home screen: the favourite team's cards with their fighters' friendship and unlocked lines,
// the notices to show (a notice confirmed once a server day), the menu badges, and whether the
// player is still a beginner.
#include <cstdint>
#include <string>
#include <vector>

#include "devtools/sampleserver/GameApi.h"
#include "devtools/sampleserver/Missions.h"
#include "devtools/sampleserver/Presents.h"
#include "devtools/sampleserver/SampleWorld.h"
#include "devtools/sampleserver/ServerClock.h"
#include "devtools/sampleserver/Tallies.h"
#include "devtools/sampleserver/Teams.h"
#include "domain/mypage/Enums.h"
#include "infrastructure/db/master/Card.h"
#include "infrastructure/db/master/Voice.h"
#include "infrastructure/net/endpoint/MyPage.h"
#include "infrastructure/protocol/MyPage/MyPageFormatters.h"

namespace VRDA::DevTools::SampleServer {
namespace {

namespace Protocol = Infrastructure::Networking::API::Protocol::MyPage;
namespace EndPoint = Infrastructure::Networking::API::EndPoint;
namespace Master = Infrastructure::DB::Master;
using Domain::Mypage::BadgeType;
using Domain::Mypage::NoticeDialogType;

// A player is a beginner for its first week of logins.
constexpr std::int32_t BEGINNER_LOGIN_DAYS = 7;

// Builds the character list that both Home and Voices answer with. The card and voice tables are
// read once, before the loop, and then searched for each slot of the favourite team.
std::vector<Protocol::CharacterGetResponse> Favorites(Call& call) {
    const auto masters = Master::Card::Map().ReadAll(*call.world.Master());
    const auto voices = Master::Voice::Map().ReadAll(*call.world.Master());
    const std::string& userId = call.Signed().userId;
    std::vector<Protocol::CharacterGetResponse> characters;
    for (const TeamSlot& slot : Teams::Slots(call, Teams::FAVORITE, 1)) {
        // An empty slot, or one whose card the store doesn't find for this player, is skipped, so
        // the list can be shorter than the team.
        const auto card = slot.cardSerial ? call.store.FindCard(userId, *slot.cardSerial) : std::nullopt;
        if (!card) {
            continue;
        }
        Protocol::CharacterGetResponse character;
        character.CardId = card->cardId;
        // A graphic chosen for the slot wins over the card's own.
        character.CardGraphic = slot.graphic.value_or(card->graphic);
        // The fighter comes from the card's master row and must be known before the friendship
        // total and the voices, which are both looked up by it.
        for (const auto& master : masters) {
            if (master.CardId == card->cardId) {
                character.FighterId = master.FighterId;
            }
        }
        character.TotalFavoritePoints =
            static_cast<std::int32_t>(Tallies::Total(call, Tallies::Favorite(character.FighterId)));
        // Creates the list even when no line is unlocked, so the reply carries an empty list
        // instead of none.
        character.Voices.emplace();
        for (const auto& voice : voices) {
            // Lines whose RequiredActivate is 0 are left out, whether or not the player has an
            // unlock for them. The store is asked last, only for lines that pass the other two
            // tests.
            if (voice.FighterId == character.FighterId && voice.RequiredActivate != 0 &&
                call.store.FindUnlock(userId, UnlockKind::Voice, voice.VoiceId)) {
                character.Voices->push_back({voice.VoiceId});
            }
        }
        characters.push_back(std::move(character));
    }
    return characters;
}

// Describes one notice and whether the client must show it; due says whether there is a reason to
// show it at all. It only reads the confirmation, which Confirmed stores as a finished unlock
// under the dialog's number.
Protocol::MyPageGetResponse::NoticeDialogGetResponse Notice(Call& call, NoticeDialogType type, bool due) {
    Protocol::MyPageGetResponse::NoticeDialogGetResponse notice;
    notice.Dialog = static_cast<std::int32_t>(type);
    const auto confirmed =
        call.store.FindUnlock(call.Signed().userId, UnlockKind::NoticeDialog, notice.Dialog);
    if (confirmed && confirmed->finishedAt) {
        notice.LastCheckedAt = ServerClock::WallTime(*confirmed->finishedAt);
    }
    // Compares server day numbers, not elapsed time: a notice confirmed a minute before the day
    // changes is asked for again a minute later.
    const bool confirmedToday =
        confirmed && confirmed->finishedAt &&
        ServerClock::DayNumber(*confirmed->finishedAt) == ServerClock::DayNumber(call.now);
    // A notice that is due is required until it is confirmed that day; one that isn't due is never
    // required.
    notice.RequireCheck = due && !confirmedToday ? 1 : 0;
    return notice;
}

Reply Home(Call& call) {
    const Player& player = call.Signed();
    // Counted once and used for both the notice and the badge, so the two agree within a reply.
    const std::int32_t missions = Missions::ReceivableCount(call);
    const auto presents = static_cast<std::int32_t>(call.store.Presents(player.userId, false).size());
    Protocol::MyPageGetResponse reply;
    reply.Characters = Favorites(call);
    // The first notice is always due, so it comes back each server day until confirmed. The other
    // two depend on missions to receive and on presents that end soon.
    reply.NoticeDialogs = std::vector{Notice(call, NoticeDialogType::Infomation, true),
                                      Notice(call, NoticeDialogType::MissionCompleted, missions > 0),
                                      Notice(call, NoticeDialogType::PresentDeletionNotice,
                                             Presents::AnyEndingSoon(call.store, player.userId, call.now))};
    // Six login days still make a beginner; the seventh ends it.
    reply.IsBeginner = player.loginDays < BEGINNER_LOGIN_DAYS ? 1 : 0;
    reply.Badges.emplace();
    reply.Badges->push_back({static_cast<std::int32_t>(BadgeType::PresentBox), presents});
    reply.Badges->push_back({static_cast<std::int32_t>(BadgeType::Mission), missions});
    return Reply::Json(reply);
}

Reply Confirmed(Call& call) {
    const auto request = call.Read<Protocol::MyPageConfirmedPostRequest>();
    // Accepts every number from the first dialog to the last, so a dialog type outside these two
    // bounds would be refused until the check is widened.
    if (request.Dialog < static_cast<std::int32_t>(NoticeDialogType::Infomation) ||
        request.Dialog > static_cast<std::int32_t>(NoticeDialogType::PresentDeletionNotice)) {
        throw Refusal(400, RefusalCodes::BAD_REQUEST, "no notice dialog " + std::to_string(request.Dialog));
    }
    const std::string& userId = call.Signed().userId;
    // Confirming again on a later day moves the confirmation to that day.
    auto stored = call.store.FindUnlock(userId, UnlockKind::NoticeDialog, request.Dialog);
    // Only a finished confirmation is reopened, and this has to come before Finish records the new
    // instant. A first confirmation goes straight to Finish.
    if (stored && stored->finishedAt) {
        call.store.Reopen(userId, UnlockKind::NoticeDialog, request.Dialog);
    }
    call.store.Finish(userId, UnlockKind::NoticeDialog, request.Dialog, call.now);
    Protocol::MyPageConfirmedPostResponse reply;
    reply.Dialog = request.Dialog;
    return Reply::Json(reply);
}

// Answers with the same characters as Home, without the notices and badges, so a change to
// Favorites shows in both replies.
Reply Voices(Call& call) {
    Protocol::MyPageVoiceGetResponse reply;
    reply.Characters = Favorites(call);
    return Reply::Json(reply);
}

}  // namespace

// All three paths are for signed players. Confirming is the only one of them that writes to the
// store in the code here, and the next Home request reads the result through Notice.
void AddHomeReplies(GameApi& api) {
    api.Get(EndPoint::MyPage::Mypage, Home);
    api.Post(EndPoint::MyPage::MypageConfirmed, Confirmed);
    api.Get(EndPoint::MyPage::MyPageVoice, Voices);
}

}  // namespace VRDA::DevTools::SampleServer
