/*
 * Covers the player's account on this device: whether one exists, its id, its creation, the login
 * and the login bonuses. Most calls run a login use case through FacadeFrame, while the player id
 * is read straight from the save file by a coroutine. For the bonuses, ConvertToBonuses loads four
 * picture tables once, joins each bonus with its item pictures, and BonusRecord chooses the record
 * class by the kind of bonus. The methods hold no state of their own, but ExistsUser uses up a
 * notice kept by the save data connection.
 */
#include "infrastructure/api/UserApi.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "domain/login/ILoginBonus.h"
#include "domain/system/Protocol.h"
#include "domain/system/Result.h"
#include "domain/system/handling/ErrorCode.h"
#include "domain/system/handling/Message.h"
#include "infrastructure/api/FacadeFrame.h"
#include "infrastructure/api/ResourceRows.h"
#include "infrastructure/db/resource/CharacterLoginBonusImage.h"
#include "infrastructure/db/resource/FighterVoice.h"
#include "infrastructure/db/resource/ItemImage.h"
#include "infrastructure/db/resource/SpLoginRewardImage.h"
#include "infrastructure/repository/FighterRepository.h"
#include "infrastructure/repository/LoginRepository.h"
#include "infrastructure/repository/NotificationRepository.h"
#include "infrastructure/repository/PlayerRepository.h"
#include "infrastructure/savedata/SaveDataConnection.h"
#include "platform/core/Exceptions.h"
#include "usecase/login/CreateUserUseCase.h"
#include "usecase/login/LoginUseCases.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace User = Data::User;
namespace Resource = DB::Resource;
namespace Login = Domain::Login;
using Variant = FacadeFrame::Variant;
using Repository::LoginRepository;

// The rows of the four tables a bonus panel takes its pictures from.
struct BonusTables {
    // Reads all four tables up front, so one instance serves a whole bonus list without a new read
    // for each bonus. The look-ups below return references into these vectors, valid only while
    // this object lives.
    explicit BonusTables(Platform::Sqlite::Database& resource)
        : items(ResourceRows::All<Resource::ItemImage>(resource)),
          characters(ResourceRows::All<Resource::CharacterLoginBonusImage>(resource)),
          voices(ResourceRows::All<Resource::FighterVoice>(resource)),
          specials(ResourceRows::All<Resource::SpecialLoginRewardImage>(resource)) {}

    const Resource::CharacterLoginBonusImage& Character(Domain::Fighter::FighterId fighter) const {
        const std::int32_t id = fighter.Value();
        return ResourceRows::First(characters, "CharacterLoginBonusImage",
                                   "character_id " + std::to_string(id),
                                   [&](const auto& row) { return row.CharacterId == id; });
    }
    const std::string& Voice(const Domain::ResourceCode& voice) const {
        const std::string& code = voice.Value();
        return ResourceRows::First(voices, "FighterVoice", "resource_code " + code,
                                   [&](const auto& row) { return row.ResourceCode == code; })
            .Voice;
    }
    const Resource::SpecialLoginRewardImage& Special(const Domain::ResourceCode& special) const {
        const std::string& code = special.Value();
        return ResourceRows::First(specials, "SpecialLoginRewardImage", "resource_code " + code,
                                   [&](const auto& row) { return row.ResourceCode == code; });
    }

    std::vector<Resource::ItemImage> items;
    std::vector<Resource::CharacterLoginBonusImage> characters;
    std::vector<Resource::FighterVoice> voices;
    std::vector<Resource::SpecialLoginRewardImage> specials;
};

// Tests the bonus against each known kind in turn, and the first match builds the record. A new
// kind needs its own branch here, or its bonuses end in the throw at the bottom. The thumbnail is
// found by the caller because it depends on the reward and not on the kind; it is moved into
// whichever record is built.
Data::Shared<User::LoginBonusData> BonusRecord(const Login::ILoginBonus& bonus, std::string thumbnail,
                                               const BonusTables& tables) {
    const std::int32_t quantity = bonus.Bonus().Quantity().Value();
    if (const auto* daily = dynamic_cast<const Login::IDailyLoginBonus*>(&bonus)) {
        return std::make_shared<const User::DailyLoginBonusData>(
            quantity, daily->Serif().Value(), std::move(thumbnail),
            tables.Character(daily->FighterId()).LogStandingNormal, tables.Voice(daily->VoiceResourceCode()));
    }
    if (const auto* total = dynamic_cast<const Login::ITotalLoginBonus*>(&bonus)) {
        return std::make_shared<const User::TotalLoginBonusData>(
            total->ItemName().Value(), quantity, total->TotalLoginDays().Value(), std::move(thumbnail));
    }
    if (const auto* birthday = dynamic_cast<const Login::IBirthdayLoginBonus*>(&bonus)) {
        // IsPlayer() chooses both the key and the table: true looks up the character table by
        // fighter id, false the special reward table by resource code. The picture is copied into
        // a local string, so moving it into the record leaves the tables intact.
        std::string standing = birthday->IsPlayer()
                                   ? tables.Character(birthday->FighterId()).LogBirthdayStanding
                                   : tables.Special(birthday->ResourceCode()).LogCharaStanding;
        return std::make_shared<const User::BirthdayLoginBonusData>(
            quantity, birthday->IsPlayer(), birthday->Serif().Value(), birthday->FighterName().Value(),
            birthday->Birthday().Month().Value(), birthday->Birthday().Day().Value(), std::move(thumbnail),
            std::move(standing), tables.Voice(birthday->VoiceResourceCode()));
    }
    if (const auto* campaign = dynamic_cast<const Login::ICampaignLoginBonus*>(&bonus)) {
        const auto& special = tables.Special(campaign->ResourceCode());
        // The voice is optional for this kind. An empty code gives an empty name without a
        // look-up, while the daily and birthday branches look up their voice without such a test.
        const auto& voiceCode = campaign->VoiceResourceCode();
        std::string voice = voiceCode.Value().empty() ? std::string() : tables.Voice(voiceCode);
        return std::make_shared<const User::CampaignLoginBonusData>(
            quantity, campaign->Serif().Value(), campaign->StartAt().Value(), campaign->EndAt().Value(),
            special.LogBackGround, special.LogLogo, std::move(thumbnail), special.LogCharaStanding,
            std::move(voice));
    }
    if (const auto* event = dynamic_cast<const Login::IEventLoginBonus*>(&bonus)) {
        // Differs from the campaign record in its pictures: a card image takes the place of the
        // standing character, and there is no voice.
        const auto& special = tables.Special(event->ResourceCode());
        return std::make_shared<const User::EventLoginBonusData>(
            quantity, event->Serif().Value(), event->StartAt().Value(), event->EndAt().Value(),
            special.LogBackGround, special.LogLogo, special.LogCardImage, std::move(thumbnail));
    }
    throw Platform::InvalidOperationException("a login bonus of no known kind");
}

// Works as a left join of bonuses with item pictures, keeping the order of the bonus list. A bonus
// without a picture still gives one record, with an empty thumbnail, and one with several matching
// rows gives a record for each. Three bonuses with 1, 0 and 2 matching rows thus become four
// records.
Data::List<User::LoginBonusData> ConvertToBonuses(const UseCase::Login::LoginUseCaseOutput& output,
                                                  Platform::Sqlite::Database& resource) {
    // Built once outside the loop, and outlives it, since BonusRecord reads from it for each
    // record.
    const BonusTables tables(resource);
    Data::List<User::LoginBonusData> records;
    for (const auto& held : output.LoginBonusList()) {
        if (!held) {
            throw Platform::InvalidOperationException("the login bonus list holds no bonus");
        }
        const std::string& code = held->RewardResourceCode().Value();
        bool matched = false;
        for (const auto& image : tables.items) {
            if (image.ResourceCode == code) {
                matched = true;
                records.push_back(BonusRecord(*held, image.Image, tables));
            }
        }
        if (!matched) {
            records.push_back(BonusRecord(*held, std::string(), tables));
        }
    }
    return records;
}

// A save file that cannot be read (or that is lost, or that the storage kept from being written
// back) is a failure that says so, not a fault nobody names.
Platform::Task<IUserApi::Response<std::string>> SavedUserId() {
    // Without a save file there is no player yet, which is a success with an empty id and not an
    // error; Load() is not tried.
    if (!SaveData::SaveDataConnection::Exists()) {
        co_return IUserApi::Response<std::string>::Success(std::string());
    }
    // The outcome is carried out of the try block in these two variables because co_await is not
    // allowed inside a catch handler, and reporting the failure has to await.
    std::optional<SaveData::Data> data;
    std::exception_ptr error;
    try {
        Platform::Task<SaveData::Data> loading = SaveData::SaveDataConnection::Instance().Load();
        data = co_await loading;
    } catch (...) {
        error = std::current_exception();
    }
    // No data means that Load() threw, so error is set here and travels with the failure as its
    // cause.
    if (!data) {
        const auto failed = Domain::System::Result::Failure<std::string>(
            Domain::System::Handling::ErrorCode::E99999999, error);
        Platform::Task<IUserApi::Response<std::string>> failing =
            FacadeFrame::Fail<IUserApi::Response<std::string>>(*failed.AsFailure());
        co_return co_await failing;
    }
    // A file that holds no hash also gives an empty id, so the caller cannot tell it from a
    // missing file by this answer.
    co_return IUserApi::Response<std::string>::Success(data->UserHash.value_or(std::string()));
}

}  // namespace

// The notice of a lost save file is tested before the use case, which would otherwise run and
// answer without mentioning the loss. Taking the notice also clears it, so this call fails with
// the message and a later one, finding no notice, gets the real answer.
Platform::Task<IUserApi::Response<bool>> UserApi::ExistsUser() {
    if (SaveData::SaveDataConnection::TakeLostNotice()) {
        // Said once, before the new player's road makes an account in the old one's place.
        return FacadeFrame::Fail<IUserApi::Response<bool>>(
            Domain::System::Handling::ErrorCode::E99999999,
            Domain::System::Handling::Message(SaveData::SAVE_DATA_LOST_MESSAGE));
    }
    return FacadeFrame::Run(
        [] { return std::make_unique<UseCase::Login::ExistsUserUseCase>(LoginRepository::Instance()); },
        Domain::System::Protocol::Void(), [](bool exists) { return exists; });
}

// Bypasses the login use cases, as the id is whatever the save file holds; the login repository is
// not asked.
Platform::Task<IUserApi::Response<std::string>> UserApi::GetPlayerID() {
    return SavedUserId();
}

// The parameters arrive family name first and are swapped for the protocol. All three are plain
// strings, so a wrong order would still compile: lastName A with firstName B must be passed on as
// B, then A.
Platform::Task<IUserApi::ResponseSimple> UserApi::CreatePlayer(std::string playerName, std::string lastName,
                                                               std::string firstName) {
    // The protocol takes the heroine's given name before her family name.
    return FacadeFrame::RunSimple(
        [] {
            return std::make_unique<UseCase::Login::CreateUserUseCase>(
                LoginRepository::Instance(), Repository::PlayerRepository::Instance());
        },
        UseCase::Login::CreateUserProtocol::Create(std::move(playerName), std::move(firstName),
                                                   std::move(lastName)),
        Variant::PassThroughMessage);
}

// Only success or failure is handed on, even though the login spans the login, notification and
// fighter repositories. Bonuses are fetched separately through GetLoginBonus.
Platform::Task<IUserApi::ResponseSimple> UserApi::Login() {
    return FacadeFrame::RunSimple(
        [] {
            return std::make_unique<UseCase::Login::LoginUseCase>(
                LoginRepository::Instance(), Repository::NotificationRepository::Instance(),
                Repository::FighterRepository::Instance());
        },
        Domain::System::Protocol::Void(), Variant::PassThroughMessage);
}

// ConvertToBonuses needs the use case's output as well as the resource database, so the picture
// tables are read only after the bonuses have been answered.
Platform::Task<IUserApi::Response<Data::List<User::LoginBonusData>>> UserApi::GetLoginBonus() {
    return FacadeFrame::RunWithResources(
        [] { return std::make_unique<UseCase::Login::GetLoginBonusUseCase>(LoginRepository::Instance()); },
        Domain::System::Protocol::Void(), &ConvertToBonuses, Variant::PassThroughMessage);
}

// Deletes nothing and reaches no storage. The returned task is already complete and holds a
// failure of type Retry, with a message telling the player that deletion is not supported.
Platform::Task<IUserApi::ResponseSimple> UserApi::DeleteSaveData() {
    return Platform::Tasks::FromResult(ResponseSimple::Failure(
        Domain::System::Handling::Type::Retry, Domain::System::Handling::ErrorCode::E99999999.Value(),
        "セーブデータの削除には対応していません。"));
}

}  // namespace VRDA::Infrastructure::Api
