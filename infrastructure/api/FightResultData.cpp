/*
 * Builds the result screen's records from the before and after states of a finished fight. TeamOf
 * drives the fighter side: it converts the fighters one by one and then picks the leader's closing
 * line, while Player is called on its own for the player's record. Fighters are matched to picture
 * and voice rows by the id in their status before the fight, so that status must be present.
 * Missing resource rows lead to empty strings, but a missing status throws.
 */
#include "infrastructure/api/FightResultData.h"

#include <utility>

#include "domain/fighter/HPExt.h"
#include "domain/playablefighter/IFighter.h"
#include "domain/player/IPlayer.h"
#include "domain/training/IExpStatus.h"
#include "infrastructure/api/ResourceRows.h"
#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Api {
namespace {

// A template because the player's and the fighter's status are different pair types. Both halves
// are checked, since the converters below read from first and second without testing them again.
template <class Pair>
void RequireStatus(const Pair& status, const char* what) {
    if (!status.first || !status.second) {
        throw Platform::InvalidOperationException(std::string("a result ") + what + " has no status");
    }
}

std::shared_ptr<const Data::Training::ResultPlayerData::Status> PlayerStatus(
    const Domain::Training::IResultPlayer::Status& status) {
    RequireStatus(status, "player");
    // The rank and the TP limit come from the first half of the pair, the experience figures from
    // the second.
    return std::make_shared<const Data::Training::ResultPlayerData::Status>(
        status.first->Rank().Value(), status.second->NextExp().Value(), status.second->MinExp().Value(),
        status.second->MaxExp().Value(), status.first->MaxTP().Value());
}

std::shared_ptr<const Data::Training::ResultFighterData::Status> FighterStatus(
    const Domain::Training::IResultFighter::Status& status) {
    RequireStatus(status, "fighter");
    return std::make_shared<const Data::Training::ResultFighterData::Status>(
        status.first->Rank().Value(), status.second->NextExp().Value(), status.second->MinExp().Value(),
        status.second->MaxExp().Value(), Domain::Fighter::IntValue(status.first->HP()),
        status.first->Attack().Value(), status.first->Agility().Value());
}

}  // namespace

// The status is checked before the id is read, so a result fighter without one throws here instead
// of dereferencing null.
std::int32_t FightResultData::FighterId(const Domain::Training::IResultFighter& fighter) {
    RequireStatus(fighter.BeforeStatus(), "fighter");
    return fighter.BeforeStatus().first->Id().Value();
}

std::shared_ptr<const Data::Training::ResultPlayerData> FightResultData::Player(
    const std::shared_ptr<const Domain::Training::IResultPlayer>& player, Form form) {
    if (!player) {
        return nullptr;
    }
    // The condition groups as (Fight and rank limit reached) ? 0 : bonus. A bonus of 50 at the
    // rank limit becomes 0 in the Fight form and stays 50 in the Trespassing form; below the limit
    // both give 50.
    const std::int64_t bonus = form == Form::Fight && player->IsRankMax() ? 0 : player->BounusExp().Value();
    return std::make_shared<const Data::Training::ResultPlayerData>(
        player->Exp().Value(), bonus, PlayerStatus(player->BeforeStatus()),
        PlayerStatus(player->AfterStatus()), player->RankMax().Value());
}

std::shared_ptr<const Data::Training::ResultFighterData> FightResultData::Fighter(
    const Domain::Training::IResultFighter& fighter, bool isWin, Form form,
    const std::vector<DB::Resource::CharacterImage>& images,
    const std::vector<DB::Resource::FightVoice>& voices) {
    const std::int32_t id = FighterId(fighter);
    const auto* image =
        ResourceRows::FirstOrNull(images, [&](const auto& row) { return row.CharacterId == id; });
    const auto* voice =
        ResourceRows::FirstOrNull(voices, [&](const auto& row) { return row.CharacterId == id; });
    // Both names stay empty when the fighter has no picture row. The rank-up picture depends on
    // the form alone, so a lost fight still gets a win picture there.
    std::string picture;
    std::string rankUpPicture;
    if (image) {
        picture = isWin ? image->CharaFightWin : image->CharaUpBody01;
        rankUpPicture = form == Form::Fight ? image->CharaFightWin : image->CharaFightWinShadow;
    }
    // Only the experience bonus is cleared at the rank limit. The intimacy bonus below is passed
    // on unchanged in both forms.
    const std::int64_t bonus = form == Form::Fight && fighter.IsRankMax() ? 0 : fighter.BonusExp().Value();
    return std::make_shared<const Data::Training::ResultFighterData>(
        id, fighter.Order().Value(), fighter.Exp().Value(), bonus, fighter.Intimacy().Value(),
        fighter.BonusIntimacy().Value(), FighterStatus(fighter.BeforeStatus()),
        FighterStatus(fighter.AfterStatus()), fighter.RankMax().Value(), std::move(picture),
        std::move(rankUpPicture), voice ? voice->RankUpVoice : std::string());
}

FightResultData::Team FightResultData::TeamOf(
    const std::vector<std::shared_ptr<const Domain::Training::IResultFighter>>& fighters, bool isWin,
    Form form, const std::vector<DB::Resource::CharacterImage>& images,
    const std::vector<DB::Resource::FightVoice>& voices) {
    if (fighters.empty()) {
        throw Platform::InvalidOperationException("the finished fight has no result fighter");
    }
    Team team;
    // Null entries are left out of the records, so the list can be shorter than the input while
    // keeping its order.
    for (const auto& fighter : fighters) {
        if (fighter) {
            team.Fighters.push_back(Fighter(*fighter, isWin, form, images, voices));
        }
    }
    // The leader is the first entry of the input, not the first record made. For the input {null,
    // B} the team has one record, B's, and an empty line, because B does not step in as leader.
    team.Line = LeaderClosingLine(fighters.front().get(), isWin, voices);
    return team;
}

FightResultData::ClosingLine FightResultData::LeaderClosingLine(
    const Domain::Training::IResultFighter* leader, bool isWin,
    const std::vector<DB::Resource::FightVoice>& voices) {
    if (!leader) {
        return {};
    }
    const std::int32_t id = FighterId(*leader);
    const auto* voice =
        ResourceRows::FirstOrNull(voices, [&](const auto& row) { return row.CharacterId == id; });
    if (!voice) {
        return {};
    }
    return isWin ? ClosingLine{voice->DisplayFightResultWinMessage(), voice->FightResultWin}
                 : ClosingLine{voice->DisplayFightResultLoseMessage(), voice->FightResultLose};
}

}  // namespace VRDA::Infrastructure::Api
