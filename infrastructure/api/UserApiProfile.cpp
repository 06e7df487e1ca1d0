/*
 * Answers the player's profile and the four edits to it: the birthday, the user name and the
 * heroine's last and first names. A plain read goes through ConvertToProfile, which throws when a
 * part is missing; an edit goes through Change and ConvertChanged, which fill gaps instead of
 * failing because the server already holds the edit. Both converters copy the domain objects into
 * a ProfileFields with the same two fill helpers and finish in Record, which freezes it into the
 * shared answer. The edits differ only in their use case, their protocol, the form of the answer
 * and the small function that writes the new value when the profile could not be read again.
 */
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "domain/player/RankExt.h"
#include "domain/system/Protocol.h"
#include "infrastructure/api/FacadeFrame.h"
#include "infrastructure/api/ResourceRows.h"
#include "infrastructure/api/UserApi.h"
#include "infrastructure/db/resource/CardThumbnailImage.h"
#include "infrastructure/repository/PlayerRepository.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "usecase/player/GetProfileUseCase.h"
#include "usecase/player/ProfileChangeUseCases.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace User = Data::User;
namespace Player = UseCase::Player;
using Repository::PlayerRepository;
using ProfileAnswer = IUserApi::Response<Data::Shared<User::ProfileData>>;

using ProfileFields = User::ProfileData::Fields;

// Decides whether an answer keeps its birthday fields; Record clears them for WithoutBirthday even
// when they were read successfully.
enum class Form { WithBirthday, WithoutBirthday };

// The leader card's thumbnail in the awakening stage the card shows, the one rule for every
// profile answer; null without a row.
const DB::Resource::CardThumbnailImage* LeaderThumbnail(const Domain::MyCard::ILeaderCard& leader,
                                                        Platform::Sqlite::Database& resource,
                                                        std::vector<DB::Resource::CardThumbnailImage>& rows) {
    // The caller owns the rows because the returned pointer refers to an element of them. Keep the
    // vector alive and unchanged until the thumbnail has been copied out.
    rows = ResourceRows::All<DB::Resource::CardThumbnailImage>(resource);
    const std::string& code = leader.ResourceCode().Value();
    const auto stage = static_cast<std::int32_t>(leader.ImageDisplayStatus());
    // Both the code and the stage must match: a card with a row for stage 0 only finds nothing
    // while it shows stage 1.
    return ResourceRows::FirstOrNull(
        rows, [&](const auto& row) { return row.ResourceCode == code && row.Awakening == stage; });
}

// The last step of both converters. It takes the fields by value, so it can alter them and then
// move them into the immutable shared record. The maximum rank is set here since it does not come
// from the player and so is present even when the player was not read.
Data::Shared<User::ProfileData> Record(ProfileFields fields, Form form) {
    fields.rankMax = Domain::Player::RankMax().Value();
    if (form == Form::WithoutBirthday) {
        fields.isRegisteredBirthday = false;
        fields.birthMonth = 0;
        fields.birthDay = 0;
    }
    return std::make_shared<const User::ProfileData>(std::move(fields));
}

void FillFromPlayer(ProfileFields& f, const Domain::Player::IPlayer& player) {
    f.rank = player.Rank().Value();
    // Experience still missing to the upper bound, not the size of the level: with 130 held and a
    // maximum of 200 this is 70, whatever the minimum is.
    f.nextExp = player.MaxExp().Value() - player.Exp().Value();
    f.minExp = player.MinExp().Value();
    f.maxExp = player.MaxExp().Value();
}

void FillFromUserInfo(ProfileFields& f, const Domain::Player::IUserInfo& info) {
    f.userId = info.UserHash().Value();
    f.userName = info.Name().Value();
    f.lastName = info.HeroineInfo().LastName().Value();
    f.firstName = info.HeroineInfo().FirstName().Value();
    // Month and day are copied whether or not a birthday is registered, so a reader has to look at
    // the flag before using them.
    f.isRegisteredBirthday = info.Birthday().IsRegistered();
    f.birthMonth = info.Birthday().Month().Value();
    f.birthDay = info.Birthday().Day().Value();
    f.registrationDate = info.RegisterAt().Value();
    f.loginCount = info.LoginDays().Value();
}

Data::Shared<User::ProfileData> ConvertToProfile(const Player::PlayerProfile& profile,
                                                 Platform::Sqlite::Database& resource) {
    // The three pointers are dereferenced below without another check, so this test has to come
    // first. The leader card is tested last because it is reached through the user info.
    if (!profile.IUserInfo() || !profile.IPlayer() || !profile.IUserInfo()->LeaderCard()) {
        throw Platform::InvalidOperationException("the profile holds no complete player");
    }
    ProfileFields fields;
    FillFromPlayer(fields, *profile.IPlayer());
    FillFromUserInfo(fields, *profile.IUserInfo());
    const auto& leader = *profile.IUserInfo()->LeaderCard();
    std::vector<DB::Resource::CardThumbnailImage> rows;
    const auto* thumbnail = LeaderThumbnail(leader, resource, rows);
    if (thumbnail == nullptr) {
        throw Platform::InvalidOperationException(ResourceRows::Missing(
            "CardThumbnailImage",
            "resource_code " + leader.ResourceCode().Value() + " and awakening " +
                std::to_string(static_cast<std::int32_t>(leader.ImageDisplayStatus()))));
    }
    // The thumbnail still points into the local rows here; assigning it copies the value before
    // they go away.
    fields.leaderCardImageResourceId = thumbnail->Thumbnail;
    return Record(std::move(fields), Form::WithBirthday);
}

// The profile after a change. The change is made on the server by then, so whatever could not be
// read again is answered from what the change itself says (known), and a missing thumbnail is empty.
Data::Shared<User::ProfileData> ConvertChanged(const Player::PlayerProfile& profile,
                                               Platform::Sqlite::Database& resource, Form form,
                                               const std::function<void(ProfileFields&)>& known) {
    ProfileFields fields;
    // Player and user info are tested separately, so one that was read is still used when the
    // other is missing.
    if (profile.IPlayer()) {
        FillFromPlayer(fields, *profile.IPlayer());
    } else {
        Platform::Log::Warning(
            "the header after a profile change was not read; its rank and experience are 0");
    }
    const auto& info = profile.IUserInfo();
    if (info) {
        FillFromUserInfo(fields, *info);
    } else {
        Platform::Log::Warning("the profile after a change was not read; only the change is answered");
        // Runs only without user info, so values read back from the server win over the ones the
        // caller sent. For a rename this leaves just the new name filled in; for a birthday of
        // month 4 and day 9 it gives the flag, 4 and 9.
        known(fields);
    }
    // Without user info or without a leader card the thumbnail simply stays empty; the warning
    // below is kept for a card whose row is missing.
    if (info && info->LeaderCard()) {
        std::vector<DB::Resource::CardThumbnailImage> rows;
        if (const auto* thumbnail = LeaderThumbnail(*info->LeaderCard(), resource, rows)) {
            fields.leaderCardImageResourceId = thumbnail->Thumbnail;
        } else {
            Platform::Log::Warning("the leader card " + info->LeaderCard()->ResourceCode().Value() +
                                   " has no thumbnail row; the changed profile shows none");
        }
    }
    return Record(std::move(fields), form);
}

// The shared path of the four edits. UseCaseType must be constructible from the player repository
// alone and must yield a PlayerProfile. The form and the known function are stored in the
// converter by value, since it runs after the caller's arguments may be gone.
template <class UseCaseType, class Protocol>
Platform::Task<ProfileAnswer> Change(const Protocol& protocol, Form form,
                                     std::function<void(ProfileFields&)> known) {
    return FacadeFrame::RunWithResources(
        [] { return std::make_unique<UseCaseType>(PlayerRepository::Instance()); }, protocol,
        [form, known = std::move(known)](const Player::PlayerProfile& profile,
                                         Platform::Sqlite::Database& resource) {
            return ConvertChanged(profile, resource, form, known);
        });
}

}  // namespace

Platform::Task<ProfileAnswer> UserApi::GetProfile() {
    return FacadeFrame::RunWithResources(
        [] { return std::make_unique<Player::GetProfileUseCase>(PlayerRepository::Instance()); },
        Domain::System::Protocol::Void(), &ConvertToProfile);
}

// The only edit that answers with the birthday, as that is what it changes. The captured month and
// day serve solely as the fallback when the profile is not read back.
Platform::Task<ProfileAnswer> UserApi::RegisterBirthday(std::int32_t month, std::int32_t day) {
    return Change<Player::RegisterBirthdayUseCase>(
        Player::RegisterBirthdayUseCase::RegisterBirthdayProtocol::Create(month, day), Form::WithBirthday,
        [month, day](ProfileFields& f) {
            f.isRegisteredBirthday = true;
            f.birthMonth = month;
            f.birthDay = day;
        });
}

Platform::Task<ProfileAnswer> UserApi::ChangeUserName(std::string name) {
    // The protocol is built in its own statement before the name is moved into the lambda. Inside
    // one call the order of the arguments is not fixed, and the protocol could be made from an
    // emptied string.
    auto protocol = Player::RenamePlayerUseCase::RenamePlayerProtocol::Create(name);
    return Change<Player::RenamePlayerUseCase>(
        protocol, Form::WithoutBirthday, [name = std::move(name)](ProfileFields& f) { f.userName = name; });
}

Platform::Task<ProfileAnswer> UserApi::ChangeLastName(std::string name) {
    auto protocol = Player::RenameAvatarLastNameUseCase::RenameAvatarLastNameProtocol::Create(name);
    return Change<Player::RenameAvatarLastNameUseCase>(
        protocol, Form::WithoutBirthday, [name = std::move(name)](ProfileFields& f) { f.lastName = name; });
}

Platform::Task<ProfileAnswer> UserApi::ChangeFirstName(std::string name) {
    auto protocol = Player::RenameAvatarFirstNameUseCase::RenameAvatarFirstNameProtocol::Create(name);
    return Change<Player::RenameAvatarFirstNameUseCase>(
        protocol, Form::WithoutBirthday, [name = std::move(name)](ProfileFields& f) { f.firstName = name; });
}

}  // namespace VRDA::Infrastructure::Api
