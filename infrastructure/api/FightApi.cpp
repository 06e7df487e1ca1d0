/*
 * Connects the fight screens' calls to the fight use cases. Each operation gives FacadeFrame a
 * factory over the repository singletons, a protocol and a plain conversion function, and after a
 * success the output runs through that function into screen data. Conversions that need images or
 * effects read whole resource tables once and match rows in memory. A missing card, character or
 * event image faults the task, while a missing attack effect or drop item image does not. No state
 * is kept here between calls.
 */
#include "infrastructure/api/FightApi.h"

#include <cmath>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "domain/fight/IEnemyFighter.h"
#include "domain/fight/IEnemyTeam.h"
#include "domain/fight/IFight.h"
#include "domain/fight/IPlayerFighter.h"
#include "domain/fight/IPlayerTeam.h"
#include "domain/fight/stage/IStage.h"
#include "domain/fighter/HPExt.h"
#include "domain/system/Protocol.h"
#include "domain/team/TeamNumber.h"
#include "infrastructure/api/FacadeFrame.h"
#include "infrastructure/api/FightPlayerData.h"
#include "infrastructure/api/ResourceRows.h"
#include "infrastructure/data/card/CardExt.h"
#include "infrastructure/data/fight/DayOfTheWeekExt.h"
#include "infrastructure/data/fight/DifficultyExt.h"
#include "infrastructure/data/fight/DomainStateExt.h"
#include "infrastructure/db/resource/CardThumbnailImage.h"
#include "infrastructure/db/resource/CharacterAttackEffect.h"
#include "infrastructure/db/resource/CharacterImage.h"
#include "infrastructure/db/resource/EventImage.h"
#include "infrastructure/db/resource/ItemImage.h"
#include "infrastructure/db/resource/ResourceConstants.h"
#include "infrastructure/repository/CampaignRepository.h"
#include "infrastructure/repository/CardRepository.h"
#include "infrastructure/repository/EventRepository.h"
#include "infrastructure/repository/FightRepository.h"
#include "infrastructure/repository/MyCardRepository.h"
#include "infrastructure/repository/TeamRepository.h"
#include "platform/core/Log.h"
#include "usecase/fight/FetchFightUseCase.h"
#include "usecase/fight/FightAttackResultUseCase.h"
#include "usecase/fight/FightStartUseCase.h"
#include "usecase/fight/FindSupportCardInfoByTeamIdUseCase.h"
#include "usecase/fight/GetFightSpeedUseCase.h"
#include "usecase/fight/GetTeamNumUseCase.h"
#include "usecase/fight/SetFightSpeedUseCase.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace Resource = DB::Resource;
using Domain::System::Protocol;

// Runs after a successful start. The card list of the output is used twice, for the resources to
// load and for the player's fighters, so both describe the same cards.
std::shared_ptr<const Data::Fight::FightData> ConvertToFightData(
    const UseCase::Fight::FightStartUseCaseOutput& output, Platform::Sqlite::Database& resource) {
    const auto& fight = output.Fight();
    // A success without a fight cannot be shown. The throw faults the task, so the caller gets no
    // response rather than a failed one.
    if (!fight) {
        throw Platform::InvalidOperationException("the started fight is missing");
    }
    auto resources = FightApi::CreateFightResources(*fight, output.CardList(), resource);
    return std::make_shared<const Data::Fight::FightData>(
        FightPlayerData::PlayerFighters(*fight, output.CardList(), resource),
        FightPlayerData::EnemyFighters(*fight, resource), std::move(resources));
}

}  // namespace

// Gives each attack its effect data from the table. An attack yields one entry per matching row,
// so the result can be longer than the input: three attacks with 2, 1 and 0 matching rows give 4
// entries. Attacks keep their order, and the entries of one attack follow the order of the rows.
std::vector<Domain::Fight::AttackResult> FightApi::PlaceAttackEffects(
    const UseCase::Fight::FightAttackResultUseCaseOutput& output, Platform::Sqlite::Database& resource) {
    // Read once before the loop, so the number of attacks does not multiply the queries.
    const auto rows = ResourceRows::All<Resource::CharacterAttackEffect>(resource);
    std::vector<Domain::Fight::AttackResult> placed;
    // Only a starting size: every attack yields at least one entry, and several matching rows make
    // the vector grow.
    placed.reserve(output.AttackResults().size());
    for (const auto& attack : output.AttackResults()) {
        const std::int32_t fighterId = attack.Attacker().FighterId().Value();
        const std::int32_t skill = Domain::Fight::SkillNumber::Value(attack.SkillNumber());
        // The table's AttackScope column is matched with 1 for a single attack and 2 for the
        // others.
        const std::int32_t scope = attack.IsSingle() ? 1 : 2;
        bool matched = false;
        for (const auto& row : rows) {
            // Fighter, skill and scope must all agree. There is no break after a match, because
            // further rows add further entries.
            if (row.CharacterId != fighterId || row.SkillNumber != skill || row.AttackScope != scope) {
                continue;
            }
            matched = true;
            // Each row gets its own copy, since the use case's results are read-only and a second
            // row must not overwrite the effect of the first.
            Domain::Fight::AttackResult copy = attack;
            // Scale is held in thousandths: 1500 becomes 1.5. The float divisor keeps the fraction
            // that an integer division would drop. The animation name depends only on whether the
            // attack is single, not on the row.
            copy.SetAttackEffectData(
                static_cast<Domain::Fight::Positioning>(row.Positioning),
                DB::ResourceConstants::Fight::FightEffectAnimationName(attack.IsSingle()),
                static_cast<float>(row.Scale) / 1000.0F);
            placed.push_back(std::move(copy));
        }
        // An attack without a row is logged and passed on as the use case gave it. Leaving it out
        // would lose its outcome from the results, and throwing would lose every other attack's
        // too.
        if (!matched) {
            Platform::Log::Error(
                "CharacterAttackEffect is not found. fighterId:" + std::to_string(fighterId) +
                " skillNumber:" + std::to_string(skill) + " scope:" + std::to_string(scope));
            placed.push_back(attack);
        }
    }
    return placed;
}

namespace {

// The conversion for outputs that already are the answer. Returning by value lets FacadeFrame take
// Value as the response's data type.
template <class Value>
Value Same(const Value& value) {
    return value;
}

// The return type decides the data type of the response, so unwrapping here is what makes
// GetTeamNum answer a plain integer.
std::int32_t ToTeamNumber(const Domain::Team::TeamNumber& number) {
    return number.Value();
}

// Joins the support cards with the player's copies of them and adds up the support ratios. With no
// cards and no ratios it answers an empty list and 0, not an error.
std::shared_ptr<const Data::Fight::SupportInfoData> ConvertToSupportInfo(
    const UseCase::Fight::FindSupportCardInfoByTeamIdUseCaseOutput& output,
    Platform::Sqlite::Database& resource) {
    // The ratios are added, not multiplied: 0.25 and 0.5 give 0.75. The same sum fills all three
    // ratio arguments of the result.
    float ratio = 0.0F;
    for (const auto& each : output.SupportUpRatios()) {
        ratio += each.Value();
    }
    const auto thumbnails = ResourceRows::All<Resource::CardThumbnailImage>(resource);
    Data::List<Data::Card::CardData> cards;
    // Follows the order of the cards, then that of the player's copies. Cards 10 and 20 with
    // copies of 20, 10 and 10 give entries for 10, 10 and 20. A card without a copy adds nothing.
    for (const auto& card : output.Cards()) {
        for (const auto& myCard : output.MyCards()) {
            if (card->Id() != myCard->CardId()) {
                continue;
            }
            const std::string& code = card->ResourceCode().Value();
            // Both icons are looked up whatever the copy's own awakening status is, so each card
            // needs a row with awakening 0 and one with another value. If either is missing, the
            // whole answer faults.
            const auto& before = ResourceRows::First(
                thumbnails, "CardThumbnailImage", "resource_code " + code + " awakening 0",
                [&](const auto& row) { return row.ResourceCode == code && row.Awakening == 0; });
            // Any awakening other than 0 counts as awakened here; the exact number is not
            // compared.
            const auto& after = ResourceRows::First(
                thumbnails, "CardThumbnailImage", "resource_code " + code + " awakened",
                [&](const auto& row) { return row.ResourceCode == code && row.Awakening != 0; });
            // May be empty: a card without a special skill gets the effect value 0.
            const auto& special = card->SpecialSkill();
            // Values shared by all copies come from card, and those of the single copy, such as
            // uid, level and lock, from myCard. Mixing them up would show one copy's state on
            // another. The designated initializers must keep the order in which Fields declares
            // its members.
            cards.push_back(std::make_shared<const Data::Card::CardData>(Data::Card::CardData::Fields{
                .id = card->Id().Value(),
                .uid = myCard->Id().Value(),
                .fighterId = card->FighterId().Value(),
                .cardCategory = Data::Card::CardExt::Convert(card->Category()),
                .rarityType = Data::Card::CardExt::Convert(card->Rarity()),
                .level = myCard->Level().Value(),
                .limitBreakCount = Data::Card::CardExt::Convert(myCard->LimitBreakStatus()),
                .awakeningCount = Data::Card::CardExt::Convert(myCard->AwakeningStatus()),
                .attributeType = Data::Card::CardExt::Convert(card->Attribute()),
                .effectValue = special ? static_cast<std::int32_t>(special->Power().Value()) : 0,
                .timeStamp = myCard->AcquisitionAt().Value(),
                .isSpecial = myCard->HasSpecialEffect(),
                .isLock = myCard->IsLocked(),
                .isEntry = myCard->IsEntry(),
                .isFavorite = myCard->IsFavorite(),
                .awakeningBeforeIconResourceId = before.Icon,
                .awakeningAfterIconResourceId = after.Icon,
            }));
        }
    }
    return std::make_shared<const Data::Fight::SupportInfoData>(std::move(cards), ratio, ratio, ratio);
}

// Builds the whole fight list in one pass over the output: day type, drop items, fights with their
// enemies, event banners and campaigns. One missing character or event image faults the complete
// list, not just its own entry.
std::shared_ptr<const Data::Fight::ListInfoData> ConvertToListInfo(
    const UseCase::Fight::FetchFightUseCaseOutput& output, Platform::Sqlite::Database& resource) {
    const auto characters = ResourceRows::All<Resource::CharacterImage>(resource);
    const auto itemImages = ResourceRows::All<Resource::ItemImage>(resource);
    const auto eventImages = ResourceRows::All<Resource::EventImage>(resource);

    // An empty list is a day without fights, not an error: no day type.
    const auto dayType = output.Fights().empty() || !output.Fights().front()
                             ? Data::Fight::ListInfoData::DayOfTheWeek::Non
                             : Data::Fight::DayOfTheWeekExt::Convert(output.Fights().front()->DayType());

    // Collects the drops of all fights once each, in the order they first appear. Fights dropping
    // items 1, 2 and 2, 3 give 1, 2, 3.
    std::vector<std::shared_ptr<const Domain::Item::IItem>> drops;
    std::unordered_set<std::int32_t> seen;
    for (const auto& fight : output.Fights()) {
        for (const auto& item : fight->DropItems()) {
            // The null test must come first, as the id is read from the item. The second member of
            // insert's result is false for an id already seen, which skips the repeat.
            if (item && seen.insert(item->Id().Value()).second) {
                drops.push_back(item);
            }
        }
    }
    Data::List<Data::Item::ItemData> dropItems;
    for (const auto& item : drops) {
        // An item without an image row is left out of the list without an error, and one with
        // several rows appears once for each.
        for (const auto& row : itemImages) {
            if (row.ResourceCode == item->ResourceCode().Value()) {
                dropItems.push_back(std::make_shared<const Data::Item::ItemData>(
                    item->Id().Value(), item->Name().Value(), item->Description().Value(), 0, row.Image));
            }
        }
    }

    Data::List<Data::Fight::FightInfoData> fights;
    for (const auto& fight : output.Fights()) {
        const auto& enemies = fight->EnemyTeam();
        // The hit points and the enemy list below both come from the team, so a fight without one
        // cannot be listed.
        if (!enemies) {
            throw Platform::InvalidOperationException("a listed fight has no enemy team");
        }
        Data::List<Data::Fight::EnemyFighterDetailData> enemyList;
        for (const auto& enemy : enemies->Fighters()) {
            const std::int32_t id = enemy->Id().Value();
            // The row supplies both the face and the shadow image. The id in the text identifies
            // the missing row if the lookup fails.
            const auto& image =
                ResourceRows::First(characters, "CharacterImage", "character_id " + std::to_string(id),
                                    [&](const auto& row) { return row.CharacterId == id; });
            enemyList.push_back(
                FightPlayerData::EnemyDetail(*enemy, image.CharaUpFace, image.CharaUpBody02Shadow));
        }
        // The stage is optional; without one the fight is listed with the attribute None.
        const auto& stage = fight->Stage();
        // Hit points are cut toward zero, so 99.9 is listed as 99 and 0.5 as 0. Current and
        // maximum are cut the same way and stay equal for an unhurt team. The difficulty goes in
        // twice, once converted for the screen and once as its domain number.
        fights.push_back(std::make_shared<const Data::Fight::FightInfoData>(
            fight->Id().Value(), fight->RecommendRank().Value(),
            static_cast<std::int32_t>(std::trunc(enemies->HP().Value())),
            static_cast<std::int32_t>(std::trunc(enemies->MaxHP().Value())), fight->ConsumedFp().Value(),
            stage ? Data::Card::CardExt::Convert(stage->Attribute()) : Data::Card::CardData::Attribute::None,
            Data::Fight::DifficultyExt::Convert(fight->Difficultly()),
            Data::Fight::DomainStateExt::Convert(fight->Status()), std::move(enemyList),
            Domain::Fight::Difficulty::Value(fight->Difficultly())));
    }

    // One banner for each event, in the output's order, using the small banner image of the row
    // with the event's resource code.
    Data::List<Data::Fight::EventBannerData> banners;
    for (const auto& event : output.Events()) {
        const std::string& code = event->ResourceCode().Value();
        const auto& image = ResourceRows::First(eventImages, "EventImage", "resource_code " + code,
                                                [&](const auto& row) { return row.ResourceCode == code; });
        banners.push_back(
            std::make_shared<const Data::Fight::EventBannerData>(event->Id().Value(), image.EventBannerMin));
    }

    std::vector<Data::Fight::ListInfoData::Campaign> campaigns;
    // The number of the domain attribute is cast straight to the screen's enumeration, so the two
    // must keep the same numbering. The cast checks nothing: a number the screen's type does not
    // name passes through.
    for (const auto& campaign : output.Campaigns()) {
        campaigns.push_back(static_cast<Data::Fight::ListInfoData::Campaign>(
            Domain::Campaign::Attribute::Value(campaign->Attribute())));
    }
    return std::make_shared<const Data::Fight::ListInfoData>(
        std::move(fights), std::move(banners), std::move(dropItems), std::move(campaigns), dayType);
}

}  // namespace

Platform::Task<IFightApi::Response<std::shared_ptr<const Data::Fight::ListInfoData>>>
FightApi::GetFightListInfoData() {
    // The repositories are fetched inside the lambda, so an exception from one of them faults the
    // returned task instead of reaching the caller directly. The other operations below rely on
    // the same arrangement.
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<UseCase::Fight::FetchFightUseCase>(
                Repository::FightRepository::Instance(), Repository::EventRepository::Instance(),
                Repository::CampaignRepository::Instance());
        },
        Protocol::Void(), &ConvertToListInfo);
}

Platform::Task<IFightApi::Response<std::shared_ptr<const Data::Fight::SupportInfoData>>>
FightApi::GetSupportCardInfo(std::int32_t teamNumber) {
    using UseCase::Fight::FindSupportCardInfoByTeamIdUseCase;
    // The team number goes into the protocol as it came; no range is checked at this point. The
    // temporary protocol only has to last for this call.
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<FindSupportCardInfoByTeamIdUseCase>(
                Repository::FightRepository::Instance(), Repository::CardRepository::Instance(),
                Repository::MyCardRepository::Instance());
        },
        FindSupportCardInfoByTeamIdUseCase::FindSupportCardInfoByTeamIdProtocol::Create(teamNumber),
        &ConvertToSupportInfo);
}

Platform::Task<IFightApi::Response<std::int32_t>> FightApi::GetTeamNum() {
    // Uses Run, since a team number needs no image or other resource row, and so the resource
    // database is not opened.
    return FacadeFrame::Run(
        [] {
            return std::make_unique<UseCase::Fight::GetTeamNumUseCase>(
                Repository::TeamRepository::Instance());
        },
        Protocol::Void(), &ToTeamNumber);
}

Platform::Task<IFightApi::Response<std::shared_ptr<const Data::Fight::FightData>>> FightApi::Start(
    std::int32_t fightId, std::int32_t teamNumber) {
    // The factory captures nothing: both ids travel in the protocol, and the lambda only supplies
    // the repository.
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<UseCase::Fight::FightStartUseCase>(
                Repository::FightRepository::Instance());
        },
        UseCase::Fight::FightStartProtocol::Create(fightId, teamNumber), &ConvertToFightData);
}

Platform::Task<IFightApi::Response<std::vector<Domain::Fight::AttackResult>>>
FightApi::CreateAllAttackResults() {
    // The effects are placed only after the use case has succeeded; a failed one answers its error
    // without reading the effect table.
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<UseCase::Fight::FightAttackResultUseCase>(
                Repository::FightRepository::Instance());
        },
        Protocol::Void(), &PlaceAttackEffects);
}

Platform::Task<IFightApi::Response<bool>> FightApi::Save(bool isSpeedUp) {
    using UseCase::Fight::SetFightSpeedUseCase;
    // The answered bool is the one the use case returns, not an echo of the argument. Same needs
    // its type spelled out, because a bare template name gives Run no function to deduce Convert
    // from.
    return FacadeFrame::Run(
        [] { return std::make_unique<SetFightSpeedUseCase>(Repository::FightRepository::Instance()); },
        SetFightSpeedUseCase::SetFightSpeedProtocol::Create(isSpeedUp), &Same<bool>);
}

Platform::Task<IFightApi::Response<bool>> FightApi::Load() {
    // Reads through the same repository singleton that Save hands to its use case, and answers the
    // bool unchanged.
    return FacadeFrame::Run(
        [] {
            return std::make_unique<UseCase::Fight::GetFightSpeedUseCase>(
                Repository::FightRepository::Instance());
        },
        Protocol::Void(), &Same<bool>);
}

}  // namespace VRDA::Infrastructure::Api
