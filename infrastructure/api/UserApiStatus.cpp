#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "domain/system/Protocol.h"
#include "infrastructure/api/FacadeFrame.h"
#include "infrastructure/api/ResourceRows.h"
#include "infrastructure/api/UserApi.h"
#include "infrastructure/db/Connection.h"
#include "infrastructure/db/resource/ItemImage.h"
#include "infrastructure/repository/NotificationRepository.h"
#include "infrastructure/repository/PlayerRepository.h"
#include "infrastructure/repository/PossessionItemRepository.h"
#include "infrastructure/repository/UserRepository.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "usecase/player/GetFPlUseCase.h"
#include "usecase/player/GetTPlUseCase.h"
#include "usecase/player/RecoveryByCrystalUseCases.h"
#include "usecase/player/RecoveryByItemUseCases.h"
#include "usecase/user/FetchStatusDataUseCase.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace User = Data::User;
namespace Player = UseCase::Player;
using Repository::NotificationRepository;
using Repository::PlayerRepository;
using Repository::PossessionItemRepository;
using CrystalAnswer = IUserApi::Response<Data::Shared<User::RecoveryByCrystalResultData>>;
using ItemAnswer = IUserApi::Response<Data::Shared<User::RecoveryByItemResultData>>;

// Point and maximum share one template type, so the compiler refuses a pair of two different gauge
// types. The recovery time is reduced to the time span left.
template <class Gauge>
Data::Shared<User::PointData> Points(Gauge point, Gauge max, Domain::Player::RecoveryTime time) {
    return std::make_shared<const User::PointData>(point.Value(), max.Value(), time.LeftTimeSpan());
}

Data::Shared<User::StatusData> ConvertToStatus(const UseCase::User::FetchStatusDataUseCaseOutput& output) {
    // The crystals and fight stars are separate objects inside the player and are dereferenced
    // below, so both are required along with the player itself.
    if (!output.IPlayer() || !output.IPlayer()->Crystal() || !output.IPlayer()->FightStar()) {
        throw Platform::InvalidOperationException("the status holds no complete player");
    }
    const auto& player = *output.IPlayer();
    // The arguments are positional: rank, FP, TP, fight stars, paid crystals, free crystals. Paid
    // and free stay separate here and are not summed.
    auto header = std::make_shared<const User::HeaderData>(
        player.Rank().Value(), Points(player.FP(), player.MaxFP(), player.RecoveryTimeFP()),
        Points(player.TP(), player.MaxTP(), player.RecoveryTimeTP()), player.FightStar()->Quantity().Value(),
        player.Crystal()->PaidQuantity().Value(), player.Crystal()->FreeQuantity().Value());
    const auto& counts = output.NotificationCountTable();
    // Only whether there is something to notice reaches the footer, not how many. The position of
    // each flag ties it to its badge, so keep this order in step with the FooterData constructor.
    auto footer = std::make_shared<const User::FooterData>(
        counts.MainStoryNotificationCount().IsNotice(), counts.SideStoryNotificationCount().IsNotice(),
        counts.CardStoryNotificationCount().IsNotice(), counts.EventStoryNotificationCount().IsNotice(),
        counts.FightCampaignNotificationCount().IsNotice(),
        counts.TrainingCampaignNotificationCount().IsNotice());
    return std::make_shared<const User::StatusData>(std::move(header), std::move(footer));
}

// The balance after a crystal recovery; unread (null) it is answered as 0 until the next header read.
std::pair<std::int32_t, std::int32_t> PaidAndFree(
    const std::shared_ptr<const Domain::Crystal::ICrystal>& crystal) {
    if (!crystal) {
        Platform::Log::Warning(
            "the crystals after a recovery were not read; answered as 0 until the next header read");
        return {0, 0};
    }
    // Paid first, free second; the callers unpack the pair by position into names of the same
    // type, so a swap would compile and show the wrong balance.
    return {crystal->PaidQuantity().Value(), crystal->FreeQuantity().Value()};
}

// The item after its use. It shows no end date when it never expires; an icon row missing leaves
// the icon empty, since the item is used by then.
Data::Shared<Data::Item::ItemData> UsedItem(const std::shared_ptr<const Domain::PossessionItem::IItem>& used,
                                            Platform::Sqlite::Database& resource) {
    if (!used) {
        throw Platform::InvalidOperationException("the recovery answered no item");
    }
    // The rows must outlive the image pointer found in them, which is used until the icon is
    // copied into the thumbnail string below.
    const auto images = ResourceRows::All<DB::Resource::ItemImage>(resource);
    const std::string& code = used->ResourceCode().Value();
    const auto* image =
        ResourceRows::FirstOrNull(images, [&](const auto& row) { return row.ResourceCode == code; });
    if (image == nullptr) {
        Platform::Log::Warning(ResourceRows::Missing("ItemImage", "resource_code " + code) +
                               "; the used item is answered without an icon");
    }
    std::string thumbnail = image != nullptr ? image->Image : std::string();
    const auto& expiration = used->ExpirationAt();
    // Two forms mean "never expires": no expiration object at all, and one holding the largest
    // DateTime. Both take the constructor without a date, so that the maximum date is not handed
    // on as a real end date.
    if (!expiration || expiration->Value() == Platform::DateTime::MaxValue()) {
        return std::make_shared<const Data::Item::ItemData>(used->Id().Value(), used->Name().Value(),
                                                            used->Description().Value(),
                                                            used->Quantity().Value(), std::move(thumbnail));
    }
    return std::make_shared<const Data::Item::ItemData>(used->Id().Value(), used->Name().Value(),
                                                        used->Description().Value(), used->Quantity().Value(),
                                                        expiration->Value(), std::move(thumbnail));
}

// The gauge as the player had it before a recovery: the held header's value now, or none when no
// header could be read.
Platform::Task<std::optional<std::int32_t>> GaugeBeforeRecovery(bool isTp) {
    // This has to be awaited before the recovery is started, since a read made later could already
    // give the refilled gauge.
    Platform::Task<Domain::System::IResult<std::shared_ptr<const Domain::Player::IPlayer>>> reading =
        PlayerRepository::Instance().GetTPFPInfo();
    const auto read = co_await reading;
    const auto* header = read.AsSuccess();
    // A failed read and a success without a player are treated alike. Neither stops the recovery:
    // the empty optional makes BeforeRecovery rely on the computed value.
    if (header == nullptr || !header->Result()) {
        Platform::Log::Warning("the gauge before a recovery was not read; the points restored give it");
        co_return std::nullopt;
    }
    co_return isTp ? header->Result()->TP().Value() : header->Result()->FP().Value();
}

// The value shown as "before" a recovery. Below the gauge's top the server's numbers give it exactly.
// At the top they do not: the gauge is held there while the server keeps what a recovery carried
// past it, and a recovery by crystals restores a whole gauge whatever was missing, so the gauge read
// before the use stands, never below what the numbers give.
std::int32_t BeforeRecovery(std::int32_t after, std::int32_t top, std::int32_t restored,
                            std::optional<std::int32_t> read) {
    // Floored at 0, because a restored amount can exceed what the gauge holds now: 10 after a
    // refill that restored 15 gives 0, not -5.
    const std::int32_t computed = std::max(after - restored, 0);
    // Below the top nothing was cut off, so 7 after restoring 3 means 4 before, and the earlier
    // read is ignored even if it says otherwise. Without an earlier read the computed value is
    // also all there is.
    if (after < top || !read) {
        return computed;
    }
    // At a top of 10 with 10 restored, the computed value is 0 and a read of 6 is answered as 6.
    // With only 3 restored the computed value is 7, so an outdated read of 2 is raised to 7. The
    // upper bound keeps the old value from exceeding the new one. std::clamp needs its lower bound
    // not above its upper one, which holds as long as neither the gauge nor the restored amount is
    // negative.
    return std::clamp(*read, computed, after);
}

// The TP answer brings its own maximum, which serves both as the gauge's limit and as the top for
// BeforeRecovery. With 50 of 50 after a refill of 50 and an earlier read of 20, the answer says 20
// before and 50 restored.
Data::Shared<User::RecoveryByCrystalResultData> ConvertTpByCrystal(
    const Domain::Player::RecoveryTPByCrystalResult& r, std::optional<std::int32_t> read) {
    const auto [paid, free] = PaidAndFree(r.Crystal());
    return std::make_shared<const User::RecoveryByCrystalResultData>(
        Points(r.TP(), r.MaxTP(), r.RecoveryTime()),
        BeforeRecovery(r.TP().Value(), r.MaxTP().Value(), r.RecoveryTP().Value(), read),
        r.RecoveryTP().Value(), paid, free);
}

Data::Shared<User::RecoveryByItemResultData> ConvertTpByItem(const Domain::Player::RecoveryTPByItemResult& r,
                                                             Platform::Sqlite::Database& resource,
                                                             std::optional<std::int32_t> read) {
    // Two different amounts are used on purpose of the answer's fields: the old value is derived
    // from the points the recovery reports, while the points shown as restored are the item's
    // effect value.
    return std::make_shared<const User::RecoveryByItemResultData>(
        Points(r.TP(), r.MaxTP(), r.RecoveryTime()),
        BeforeRecovery(r.TP().Value(), r.MaxTP().Value(), r.RecoveryTP().Value(), read),
        r.Item() ? r.Item()->EffectValue().Value() : r.RecoveryTP().Value(), UsedItem(r.Item(), resource));
}

Platform::Task<CrystalAnswer> TpByCrystal() {
    Platform::Task<std::optional<std::int32_t>> reading = GaugeBeforeRecovery(true);
    // Awaited to the end before the use case is even created below, which is what makes the value
    // a "before". The lambda then holds its own copy of it.
    const std::optional<std::int32_t> read = co_await reading;
    Platform::Task<CrystalAnswer> recovering = FacadeFrame::Run(
        [] { return std::make_unique<Player::RecoveryTPByCrystalUseCase>(PlayerRepository::Instance()); },
        Domain::System::Protocol::Void(),
        [read](const Domain::Player::RecoveryTPByCrystalResult& r) { return ConvertTpByCrystal(r, read); });
    co_return co_await recovering;
}

Platform::Task<ItemAnswer> TpByItem(std::int32_t itemId) {
    Platform::Task<std::optional<std::int32_t>> reading = GaugeBeforeRecovery(true);
    const std::optional<std::int32_t> read = co_await reading;
    // Uses the frame variant that also passes the resource database to the converter, because the
    // used item's icon is looked up there.
    Platform::Task<ItemAnswer> recovering = FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<Player::RecoveryTPByItemUseCase>(PlayerRepository::Instance(),
                                                                     PossessionItemRepository::Instance());
        },
        Player::RecoveryTPByItemUseCase::RecoveryTPByItemProtocol::Create(itemId),
        [read](const Domain::Player::RecoveryTPByItemResult& r, Platform::Sqlite::Database& resource) {
            return ConvertTpByItem(r, resource, read);
        });
    co_return co_await recovering;
}

// The player's FP maximum after an FP recovery, which the recovery's own answer lacks. Read through
// the gauge's use case, which also moves the "FP full" notification to the refilled gauge's time;
// unread, the gauge's top value stands in.
Platform::Task<Domain::Player::FP> MaxFpAfterRecovery() {
    // The use case is a local of this coroutine, so it stays alive while its task is awaited. Call
    // this only after the recovery succeeded: earlier, the maximum would come with a notification
    // time based on the gauge before the refill.
    Player::GetFPlUseCase useCase(PlayerRepository::Instance(), NotificationRepository::Instance());
    Platform::Task<Player::GetFPlUseCase::Answer> reading = useCase.Execute(Domain::System::Protocol::Void());
    const Player::GetFPlUseCase::Answer read = co_await reading;
    if (const auto* success = read.AsSuccess()) {
        co_return success->Result().MaxFP();
    }
    Platform::Log::Warning("the FP maximum after a recovery was not read; the gauge's top value is answered");
    co_return Domain::Player::FP(10);
}

// Written out instead of using FacadeFrame::Run as TP does, because the FP maximum has to be
// awaited between the recovery and the building of the answer, and the converter lambdas used here
// are plain functions that do not await.
Platform::Task<CrystalAnswer> FpByCrystal() {
    Platform::Task<std::optional<std::int32_t>> beforeReading = GaugeBeforeRecovery(false);
    const std::optional<std::int32_t> read = co_await beforeReading;
    Player::RecoveryFPByCrystalUseCase useCase(PlayerRepository::Instance());
    Platform::Task<Player::RecoveryFPByCrystalUseCase::Answer> recovering =
        useCase.Execute(Domain::System::Protocol::Void());
    const Player::RecoveryFPByCrystalUseCase::Answer recovered = co_await recovering;
    // A failed recovery ends here, before the maximum is read, so the notification is not moved
    // for a refill that did not happen. FacadeFrame::Fail turns the use case's failure into this
    // method's answer type.
    if (const auto* failure = recovered.AsFailure()) {
        Platform::Task<CrystalAnswer> failed = FacadeFrame::Fail<CrystalAnswer>(*failure);
        co_return co_await failed;
    }
    // A reference into the recovered answer, which is a local of the coroutine and so survives the
    // awaits that follow.
    const auto& r = recovered.AsSuccess()->Result();
    Platform::Task<Domain::Player::FP> maxReading = MaxFpAfterRecovery();
    const Domain::Player::FP max = co_await maxReading;
    const auto [paid, free] = PaidAndFree(r.Crystal());
    // The maximum read afterwards stands in both places: as the gauge's limit and as the top that
    // decides how the old value is found. If that read failed, its substitute decides both.
    co_return CrystalAnswer::Success(std::make_shared<const User::RecoveryByCrystalResultData>(
        Points(r.FP(), max, r.RecoveryTime()),
        BeforeRecovery(r.FP().Value(), max.Value(), r.RecoveryFP().Value(), read), r.RecoveryFP().Value(),
        paid, free));
}

// Follows the crystal version up to the maximum, then opens the resource database for the item's
// icon. The item id goes only into the protocol; the item shown comes from the recovery's result.
Platform::Task<ItemAnswer> FpByItem(std::int32_t itemId) {
    Platform::Task<std::optional<std::int32_t>> beforeReading = GaugeBeforeRecovery(false);
    const std::optional<std::int32_t> read = co_await beforeReading;
    Player::RecoveryFPByItemUseCase useCase(PlayerRepository::Instance(),
                                            PossessionItemRepository::Instance());
    Platform::Task<Player::RecoveryFPByItemUseCase::Answer> recovering =
        useCase.Execute(Player::RecoveryFPByItemUseCase::RecoveryFPByItemProtocol::Create(itemId));
    const Player::RecoveryFPByItemUseCase::Answer recovered = co_await recovering;
    if (const auto* failure = recovered.AsFailure()) {
        Platform::Task<ItemAnswer> failed = FacadeFrame::Fail<ItemAnswer>(*failure);
        co_return co_await failed;
    }
    const auto& r = recovered.AsSuccess()->Result();
    Platform::Task<Domain::Player::FP> maxReading = MaxFpAfterRecovery();
    const Domain::Player::FP max = co_await maxReading;
    // Opened only after success, so a failed recovery does not touch it. The handle is kept in a
    // local because UsedItem reads through it while the answer is built.
    Platform::Task<DB::DatabaseHandle> connecting = DB::ResourceDBConnection::InstanceAsync();
    const DB::DatabaseHandle resource = co_await connecting;
    if (!resource) {
        throw Platform::InvalidOperationException("the resource database is not open");
    }
    co_return ItemAnswer::Success(std::make_shared<const User::RecoveryByItemResultData>(
        Points(r.FP(), max, r.RecoveryTime()),
        BeforeRecovery(r.FP().Value(), max.Value(), r.RecoveryFP().Value(), read),
        r.Item() ? r.Item()->EffectValue().Value() : r.RecoveryFP().Value(), UsedItem(r.Item(), *resource)));
}

}  // namespace

// This output carries the whole player plus the notification counts, so one call fills header and
// footer together.
Platform::Task<IUserApi::Response<Data::Shared<User::StatusData>>> UserApi::GetPlayerStatus() {
    return FacadeFrame::Run(
        [] {
            return std::make_unique<UseCase::User::FetchStatusDataUseCase>(
                Repository::UserRepository::Instance(), PlayerRepository::Instance());
        },
        Domain::System::Protocol::Void(), &ConvertToStatus);
}

// The output type here belongs to the Player namespace and holds just the gauge, its maximum and
// the recovery time; it is not the User type of the same name that ConvertToStatus takes. The
// notification repository is needed because this use case also moves the "FP full" notification,
// so the call is more than a plain read.
Platform::Task<IUserApi::Response<Data::Shared<User::PointData>>> UserApi::GetFP() {
    return FacadeFrame::Run(
        [] {
            return std::make_unique<Player::GetFPlUseCase>(PlayerRepository::Instance(),
                                                           NotificationRepository::Instance());
        },
        Domain::System::Protocol::Void(),
        [](const Player::FetchStatusDataUseCaseOutput& fp) {
            return Points(fp.FP(), fp.MaxFP(), fp.RecoveryTime());
        });
}

// Mirrors GetFP with the TP use case and its own output type; Points accepts both because it is a
// template over the gauge type.
Platform::Task<IUserApi::Response<Data::Shared<User::PointData>>> UserApi::GetTP() {
    return FacadeFrame::Run(
        [] {
            return std::make_unique<Player::GetTPlUseCase>(PlayerRepository::Instance(),
                                                           NotificationRepository::Instance());
        },
        Domain::System::Protocol::Void(),
        [](const Player::GetTPlUseCaseOutput& tp) { return Points(tp.TP(), tp.MaxTP(), tp.RecoveryTime()); });
}

Platform::Task<CrystalAnswer> UserApi::RecoveryTpByCrystal() {
    return TpByCrystal();
}

Platform::Task<ItemAnswer> UserApi::RecoveryTpByItem(std::int32_t itemId) {
    return TpByItem(itemId);
}

Platform::Task<CrystalAnswer> UserApi::RecoveryFpByCrystal() {
    return FpByCrystal();
}

Platform::Task<ItemAnswer> UserApi::RecoveryFpByItem(std::int32_t itemId) {
    return FpByItem(itemId);
}

}  // namespace VRDA::Infrastructure::Api
