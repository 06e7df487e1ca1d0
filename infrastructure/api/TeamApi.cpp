/*
 * Reads and changes the player's teams and turns the results of the use cases into the data
 * objects of the screens. The anonymous namespace holds the converters, which build on each other:
 * a slot becomes part of a team, teams become an edit record, and ConvertToTeamEditInfo joins
 * those records with fighters and owned cards. The public methods pair a use case with one of
 * these converters and leave running it to FacadeFrame. Missing teams or slots are raised as
 * exceptions instead of being sent on half filled. Only GetTeamEditInfo needs the resource
 * database, so it goes through RunWithResources and the updates go through Run.
 */
#include "infrastructure/api/TeamApi.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "domain/card/ICard.h"
#include "domain/fighter/HPExt.h"
#include "domain/mycard/ICard.h"
#include "domain/playablefighter/IFighter.h"
#include "domain/system/Protocol.h"
#include "domain/team/ITeam.h"
#include "infrastructure/api/FacadeFrame.h"
#include "infrastructure/api/ResourceRows.h"
#include "infrastructure/api/SlotExt.h"
#include "infrastructure/data/card/CardExt.h"
#include "infrastructure/data/card/IPassiveSkillExt.h"
#include "infrastructure/data/team/AwakeningExt.h"
#include "infrastructure/db/resource/CardSkillImage.h"
#include "infrastructure/db/resource/CardThumbnailImage.h"
#include "infrastructure/db/resource/CharacterImage.h"
#include "infrastructure/repository/CardRepository.h"
#include "infrastructure/repository/FighterRepository.h"
#include "infrastructure/repository/MyCardRepository.h"
#include "infrastructure/repository/TeamRepository.h"
#include "infrastructure/repository/UserRepository.h"
#include "usecase/team/AutoManageFightTeamUseCase.h"
#include "usecase/team/GetTeamManagementInfoUseCase.h"
#include "usecase/team/ManageFavoriteCardUseCase.h"
#include "usecase/team/ManageFightTeamUseCase.h"
#include "usecase/team/ManageTrainingTeamUseCase.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace Resource = DB::Resource;
using Data::Team::FavoriteCardEditData;
using Fighters = SlotExt::Fighters;

// Turns a pointer from a list into a reference, with an exception for null. The reference points
// into the shared object, so it is good only as long as some owner keeps that object alive.
template <class Team>
const Team& Require(const std::shared_ptr<const Team>& team) {
    if (!team) {
        throw Platform::InvalidOperationException("a team of the list is missing");
    }
    return *team;
}

// Same contract as Require, for the three positions of a team, with a message that names the slot
// instead of the team.
template <class Slot>
const Slot& RequireSlot(const std::shared_ptr<const Slot>& slot) {
    if (!slot) {
        throw Platform::InvalidOperationException("a team slot is missing");
    }
    return *slot;
}

// No chosen team is expressed as 0, since the edit records take a plain integer. A caller
// therefore cannot tell a missing number from a real 0.
std::int32_t TeamNumberOf(const std::optional<Domain::Team::TeamNumber>& number) {
    return number ? number->Value() : 0;
}

// The fighters are passed along because SlotExt needs them to convert a fight slot. The last
// argument is the slot number and must follow the order leader 1, second 2, third 3, the same
// numbers as TeamApi::Order.
Data::Shared<Data::Team::FightTeamData> FightTeam(const Domain::Team::FightTeam& team,
                                                  const Fighters& fighters) {
    return std::make_shared<const Data::Team::FightTeamData>(
        team.Id().Value(), std::string(),
        Data::Team::FightTeamData::Slots{SlotExt::Convert(RequireSlot(team.Leader()), fighters, 1),
                                         SlotExt::Convert(RequireSlot(team.Second()), fighters, 2),
                                         SlotExt::Convert(RequireSlot(team.Third()), fighters, 3)});
}

// Keeps the order of the teams it is given. One null team, or one team with a null slot, makes the
// whole conversion throw, so no shortened list is returned.
Data::Shared<Data::Team::FightEditData> FightEdit(
    const std::vector<std::shared_ptr<const Domain::Team::FightTeam>>& teams,
    const std::optional<Domain::Team::TeamNumber>& number, const Fighters& fighters) {
    Data::List<Data::Team::FightTeamData> list;
    for (const auto& team : teams) {
        list.push_back(FightTeam(Require(team), fighters));
    }
    // The list is moved into the record, so it must not be read after this line.
    return std::make_shared<const Data::Team::FightEditData>(std::move(list), TeamNumberOf(number));
}

// The counterpart of FightEdit for training teams. Their slots are converted without the fighter
// list, which is why this method takes none; the slot numbers and the handling of null are the
// same.
Data::Shared<Data::Team::TrainingEditData> TrainingEdit(
    const std::vector<std::shared_ptr<const Domain::Team::TrainingTeam>>& teams,
    const std::optional<Domain::Team::TeamNumber>& number) {
    Data::List<Data::Team::TrainingTeamData> list;
    for (const auto& each : teams) {
        const auto& team = Require(each);
        list.push_back(std::make_shared<const Data::Team::TrainingTeamData>(
            team.Id().Value(), std::string(),
            Data::Team::TrainingTeamData::Slots{SlotExt::Convert(RequireSlot(team.Leader()), 1),
                                                SlotExt::Convert(RequireSlot(team.Second()), 2),
                                                SlotExt::Convert(RequireSlot(team.Third()), 3)}));
    }
    return std::make_shared<const Data::Team::TrainingEditData>(std::move(list), TeamNumberOf(number));
}

// Joins one fighter with its row of pictures. The caller has to pass the row that belongs to the
// fighter, because the ids are not compared here.
Data::Shared<Data::Team::TeamFighterData> TeamFighter(const Domain::PlayableFighter::IFighter& fighter,
                                                      const Resource::CharacterImage& image) {
    // The third argument is the experience still missing, taken as maximum minus current: with a
    // maximum of 500 and 320 gained, it is 180. The minimum and maximum follow as they are, so the
    // arguments must keep this order; several neighbours are plain numbers and a swap would still
    // compile.
    auto status = std::make_shared<const Data::Fighter::StatusData>(
        fighter.Rank().Value(), fighter.MaxRank().Value(), fighter.MaxExp().Value() - fighter.Exp().Value(),
        fighter.MinExp().Value(), fighter.MaxExp().Value(), Domain::Fighter::IntValue(fighter.HP()),
        fighter.Attack().Value(), fighter.Agility().Value(), fighter.Friendship().Value());
    return std::make_shared<const Data::Team::TeamFighterData>(
        fighter.Id().Value(), fighter.Name().Value(), fighter.FullName().Value(), std::move(status),
        image.CharaTrainingShadow, image.CharaUpBody02Shadow, image.CharaUpFace);
}

// Combines the master card, which gives category, rarity, attribute and pictures, with the owned
// card, which gives level, awakening, lock and skills. The caller must pass two cards that belong
// together; nothing in here compares them.
Data::Shared<Data::Team::EditCardData> EditCard(const Domain::Card::ICard& card,
                                                const Domain::MyCard::ICard& myCard,
                                                const std::vector<Resource::CardThumbnailImage>& thumbnails,
                                                const std::vector<Resource::CardSkillImage>& skills) {
    const std::string& code = card.ResourceCode().Value();
    // Finds the picture row by resource code and awakening stage together, as one code has a row
    // for each stage. It returns a reference into the thumbnails vector, so that vector has to
    // outlive the references taken below.
    const auto thumbnail = [&](std::int32_t awakening) -> const Resource::CardThumbnailImage& {
        return ResourceRows::First(
            thumbnails, "CardThumbnailImage",
            "resource_code " + code + " awakening " + std::to_string(awakening),
            [&](const auto& row) { return row.ResourceCode == code && row.Awakening == awakening; });
    };
    // Both passive skills are treated as mandatory. A null one throws, and the message carries the
    // id of the owned card, so the entry at fault can be found in a long list.
    const auto skill = [&](const std::shared_ptr<const Domain::Card::IPassiveSkill>& passive) {
        if (!passive) {
            throw Platform::InvalidOperationException(
                "the owned card " + std::to_string(myCard.Id().Value()) + " lacks a passive skill");
        }
        return Data::Card::IPassiveSkillExt::Convert(*passive, skills);
    };
    // Stage 0 is the picture before awakening and stage 1 the one after. Both are looked up
    // whatever stage the owned card has reached, since the record carries the two pictures side by
    // side.
    const auto& before = thumbnail(0);
    const auto& after = thumbnail(1);
    // A special skill is optional, unlike the passive ones: without it the effect value below is 0
    // and no exception is raised.
    const auto& special = myCard.SpecialSkill();
    // Designated initialisers have to follow the order in which the fields are declared, so a
    // field that is moved in the data type has to move here too.
    return std::make_shared<const Data::Team::EditCardData>(Data::Team::EditCardData::Fields{
        .card = {.id = card.Id().Value(),
                 .uid = myCard.Id().Value(),
                 .fighterId = card.FighterId().Value(),
                 .cardCategory = Data::Card::CardExt::Convert(card.Category()),
                 .rarityType = Data::Card::CardExt::Convert(card.Rarity()),
                 .level = myCard.Level().Value(),
                 .limitBreakCount = Data::Card::CardExt::Convert(myCard.LimitBreakStatus()),
                 .awakeningCount = Data::Card::CardExt::Convert(myCard.AwakeningStatus()),
                 .attributeType = Data::Card::CardExt::Convert(card.Attribute()),
                 .effectValue = special ? static_cast<std::int32_t>(special->Power().Value()) : 0,
                 .timeStamp = myCard.AcquisitionAt().Value(),
                 .isSpecial = myCard.HasSpecialEffect(),
                 .isLock = myCard.IsLocked(),
                 .isEntry = false,
                 .isFavorite = false,
                 .awakeningBeforeIconResourceId = before.Icon,
                 .awakeningAfterIconResourceId = after.Icon},
        .skillData1 = skill(myCard.FirstPassiveSkill()),
        .skillData2 = skill(myCard.SecondPassiveSkill()),
        .awakeningBeforeCardImageResourceId = before.Thumbnail,
        .awakeningAfterCardImageResourceId = after.Thumbnail,
    });
}

// Builds everything the team edit screen needs in one pass: training teams, fight teams, the
// favourite team, fighters, owned cards and the card capacity. An exception from a single part
// ends the whole conversion.
std::shared_ptr<const Data::Team::TeamEditInfoData> ConvertToTeamEditInfo(
    const UseCase::Team::GetTeamManagementInfoUseCaseOutput& output, Platform::Sqlite::Database& resource) {
    // The tables are read once, ahead of the loops. The row lookups hand out references into these
    // vectors, so they must stay alive and unchanged until the last card has been converted.
    const auto thumbnails = ResourceRows::All<Resource::CardThumbnailImage>(resource);
    const auto images = ResourceRows::All<Resource::CharacterImage>(resource);
    const auto skills = ResourceRows::All<Resource::CardSkillImage>(resource);

    const auto& favorites = output.FavoriteTeam().FavoriteTeamSlot();
    // Has to come before front(), which is undefined on an empty vector.
    if (favorites.empty()) {
        throw Platform::InvalidOperationException("the team list holds no favourite team");
    }
    // Only the first favourite team is shown; further entries are not looked at.
    const auto& favorite = Require(favorites.front());
    auto favoriteData = std::make_shared<const FavoriteCardEditData>(
        FavoriteCardEditData::Slots{SlotExt::Convert(RequireSlot(favorite.Leader()), 1),
                                    SlotExt::Convert(RequireSlot(favorite.Second()), 2),
                                    SlotExt::Convert(RequireSlot(favorite.Third()), 3)});

    Data::List<Data::Team::TeamFighterData> fighters;
    // Keeps the order of the fighters and adds one entry for each image row with the same id. A
    // null fighter or one without an image row is left out silently, and two rows for one id would
    // give two entries.
    for (const auto& fighter : output.Fighters()) {
        for (const auto& image : images) {
            if (fighter && image.CharacterId == fighter->Id().Value()) {
                fighters.push_back(TeamFighter(*fighter, image));
            }
        }
    }
    Data::List<Data::Team::EditCardData> cards;
    for (const auto& info : output.MyCardInfos()) {
        // Both halves are needed to fill an entry, so a missing one throws here, in contrast to
        // the fighters above, which are just skipped.
        if (!info.Card() || !info.MyCard()) {
            throw Platform::InvalidOperationException("an owned card without its master card");
        }
        cards.push_back(EditCard(*info.Card(), *info.MyCard(), thumbnails, skills));
    }
    // The fight teams get the full fighter list of the output, not the filtered one built above,
    // so a fighter without a picture is still available to the slot conversion.
    return std::make_shared<const Data::Team::TeamEditInfoData>(
        TrainingEdit(output.TrainingTeam().TrainingTeamSlot(), output.TrainingTeam().TeamNumber()),
        FightEdit(output.FightTeam().FightTeamSlot(), output.FightTeam().TeamNumber(), output.Fighters()),
        std::move(favoriteData), std::move(fighters), std::move(cards), output.CardCapacity().Value());
}

// The answer to an update has the same form as the training part of the full screen data, as both
// are built by TrainingEdit.
Data::Shared<Data::Team::TrainingEditData> ConvertToTrainingEdit(
    const UseCase::Team::ManageTrainingTeamUseCaseOutput& output) {
    return TrainingEdit(output.Teams(), output.DefaultTeamNumber());
}

// Serves both the manual and the automatic update of a fight team, so a change here shows in the
// answers of both.
Data::Shared<Data::Team::FightEditData> ConvertToFightEdit(const UseCase::Team::TeamEditInfoOutput& output) {
    return FightEdit(output.TeamInfoValue().Teams(), output.TeamInfoValue().TeamNumber(), output.Fighters());
}

// Only 1 counts as awakened. Anything else reads as Before without an error, so 0, 2 and -1 give
// the same result.
FavoriteCardEditData::SlotData::AwakeningState StateOf(std::int32_t state) {
    return state == 1 ? FavoriteCardEditData::SlotData::AwakeningState::After
                      : FavoriteCardEditData::SlotData::AwakeningState::Before;
}

}  // namespace

// The use case takes no input, hence the Void protocol. The converter has a second parameter for
// the resource database, which RunWithResources supplies.
Platform::Task<ITeamApi::Response<std::shared_ptr<const Data::Team::TeamEditInfoData>>>
TeamApi::GetTeamEditInfo() {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<UseCase::Team::GetTeamManagementInfoUseCase>(
                Repository::MyCardRepository::Instance(), Repository::CardRepository::Instance(),
                Repository::TeamRepository::Instance(), Repository::FighterRepository::Instance(),
                Repository::UserRepository::Instance());
        },
        Domain::System::Protocol::Void(), &ConvertToTeamEditInfo);
}

Platform::Task<ITeamApi::Response<std::shared_ptr<const Data::Team::TrainingEditData>>>
TeamApi::UpdateTrainingTeam(std::int32_t teamNumber, std::int32_t fighterId1, std::int32_t fighterId2,
                            std::int32_t fighterId3) {
    return FacadeFrame::Run(
        [] {
            return std::make_unique<UseCase::Team::ManageTrainingTeamUseCase>(
                Repository::TeamRepository::Instance());
        },
        UseCase::Team::ManageTrainingTeamProtocol(teamNumber, fighterId1, fighterId2, fighterId3),
        &ConvertToTrainingEdit);
}

// A fighter and the card it carries are paired by their number and go into the protocol as one
// group. The card uids are 64 bits wide and the fighter ids 32, so they should not pass through a
// common narrower type.
Platform::Task<ITeamApi::Response<std::shared_ptr<const Data::Team::FightEditData>>> TeamApi::UpdateFightTeam(
    std::int32_t teamNumber, std::int32_t fighterId1, std::int64_t cardUid1, std::int32_t fighterId2,
    std::int64_t cardUid2, std::int32_t fighterId3, std::int64_t cardUid3) {
    return FacadeFrame::Run(
        [] {
            return std::make_unique<UseCase::Team::ManageFightTeamUseCase>(
                Repository::TeamRepository::Instance(), Repository::FighterRepository::Instance());
        },
        UseCase::Team::ManageFightTeamProtocol(teamNumber, {fighterId1, cardUid1}, {fighterId2, cardUid2},
                                               {fighterId3, cardUid3}),
        &ConvertToFightEdit);
}

Platform::Task<ITeamApi::Response<std::shared_ptr<const Data::Team::FavoriteCardEditData>>>
TeamApi::UpdateFavoriteCard(std::int64_t cardUid1, std::int32_t awakeningState1, std::int64_t cardUid2,
                            std::int32_t awakeningState2, std::int64_t cardUid3,
                            std::int32_t awakeningState3) {
    // The raw numbers are normalised once and the result is used twice, for the request and for
    // the answer, so the two cannot disagree. Given 1, 0 and 2, both use After, Before and Before.
    const std::array states{StateOf(awakeningState1), StateOf(awakeningState2), StateOf(awakeningState3)};
    // The states are captured by copy because the converter belongs to a task that is handed back
    // to the caller, while the local array is gone once this method returns.
    const auto convert = [states](const std::shared_ptr<const Domain::Team::FavoriteTeam>& team) {
        const auto& favorite = Require(team);
        return std::make_shared<const FavoriteCardEditData>(
            FavoriteCardEditData::Slots{SlotExt::Convert(RequireSlot(favorite.Leader()), 1, states[0]),
                                        SlotExt::Convert(RequireSlot(favorite.Second()), 2, states[1]),
                                        SlotExt::Convert(RequireSlot(favorite.Third()), 3, states[2])});
    };
    using Data::Team::AwakeningExt;
    // AwakeningExt translates the state of the data layer into the type that the protocol takes;
    // the index has to match the card uid next to it.
    return FacadeFrame::Run(
        [] {
            return std::make_unique<UseCase::Team::ManageFavoriteCardUseCase>(
                Repository::TeamRepository::Instance());
        },
        UseCase::Team::ManageFavoriteCardProtocol({cardUid1, AwakeningExt::Convert(states[0])},
                                                  {cardUid2, AwakeningExt::Convert(states[1])},
                                                  {cardUid3, AwakeningExt::Convert(states[2])}),
        convert);
}

// The caller gives only the team number; the use case works from the fighter, card, owned card and
// team repositories. The answer takes the same form as that of UpdateFightTeam.
Platform::Task<ITeamApi::Response<std::shared_ptr<const Data::Team::FightEditData>>>
TeamApi::UpdateAutoFightTeam(std::int32_t teamNumber) {
    return FacadeFrame::Run(
        [] {
            return std::make_unique<UseCase::Team::AutoManageFightTeamUseCase>(
                Repository::FighterRepository::Instance(), Repository::CardRepository::Instance(),
                Repository::MyCardRepository::Instance(), Repository::TeamRepository::Instance());
        },
        UseCase::Team::AutoManageFightTeamProtocol(teamNumber), &ConvertToFightEdit);
}

}  // namespace VRDA::Infrastructure::Api
