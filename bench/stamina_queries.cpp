// One frame of the screen header's stamina gauges: the TP and FP use cases over a player held in the
// player cache, whose reminders are already pending for the same full times, beside the bare cached
// stamina query they rest on. The game clock is based on the server's wall time first, as a
// logged-in client's is.
//
// Medians on three cores of the shared 15-core machine:
//   before: BM_HeaderStaminaFrame failed every run (the FP use case answered 99999999: the clock,
//           never based, showed the device's own time, nine hours off the full time, and the FP
//           gauge missed more points than it has); BM_CachedStaminaQuery 0.184 us (load 42)
//   after, load 55: BM_HeaderStaminaFrame 2.79 us, BM_CachedStaminaQuery 0.113 us (five interleaved
//           runs); twenty runs in a row clean (loads 57 to 63), their median 3.10 us
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "domain/crystal/CrystalFactory.h"
#include "domain/fightstar/FightStarFactory.h"
#include "domain/player/PlayerFactory.h"
#include "domain/system/Datetime.h"
#include "domain/system/Protocol.h"
#include "domain/system/WallTime.h"
#include "infrastructure/repository/NotificationRepository.h"
#include "infrastructure/repository/PlayerRepository.h"
#include "infrastructure/repository/cache/PlayerCache.h"
#include "platform/async/Task.h"
#include "platform/core/Exceptions.h"
#include "usecase/player/GetFPlUseCase.h"
#include "usecase/player/GetTPlUseCase.h"

namespace {

namespace Repository = VRDA::Infrastructure::Repository;
namespace Device = Repository::Device;
namespace Player = VRDA::Domain::Player;

// A frame never reaches the server: any request is a broken benchmark.
class NoServer final : public VRDA::Infrastructure::Networking::IHttpClient {
public:
    Platform::Task<Platform::Net::WebResponse> Post(std::string, std::string) override {
        throw std::logic_error("the frame asked the server");
    }
    Platform::Task<Platform::Net::WebResponse> Get(std::string) override {
        throw std::logic_error("the frame asked the server");
    }
    Platform::Task<Platform::Net::HttpHeaders> GetHttpHeaders(std::string) override {
        throw std::logic_error("the frame asked the server");
    }
};

class SaveFile final : public VRDA::Infrastructure::SaveData::ISaveDataConnection {
public:
    VRDA::Infrastructure::SaveData::Data Save(const VRDA::Infrastructure::SaveData::Data& data) override {
        return data;
    }
    Platform::Task<VRDA::Infrastructure::SaveData::Data> Load() override {
        VRDA::Infrastructure::SaveData::Data data;
        data.IsEnabledPushNotifications = true;
        co_return data;
    }
};

class Notifications final : public Device::ILocalNotificationsManager {
public:
    std::unique_ptr<Device::GameNotification> CreateNotification() override {
        return std::make_unique<Device::GameNotification>();
    }
    std::shared_ptr<const Device::PendingNotification> FindPending(std::int32_t id) const override {
        const auto found = m_pending.find(id);
        return found == m_pending.end() ? nullptr : found->second;
    }
    void CancelNotification(std::int32_t id) override { m_pending.erase(id); }
    std::shared_ptr<Device::PendingNotification> ScheduleNotification(
        const Device::GameNotification& notification) override {
        auto entry =
            std::make_shared<Device::PendingNotification>(Device::PendingNotification{notification, true});
        m_pending[notification.Id] = entry;
        return entry;
    }
    void CancelAllNotifications() override { m_pending.clear(); }

private:
    std::map<std::int32_t, std::shared_ptr<Device::PendingNotification>> m_pending;
};

struct Frame {
    Frame() {
        // A logged-in client's game clock runs on the server's wall time, from the replies' dates;
        // before any reply it shows the device's own, and the gauges' full times would lie hours
        // away from it.
        VRDA::Domain::System::Datetime::Init(VRDA::Domain::System::WallTimeOf(Platform::DateTime::UtcNow()));
        // Full in an hour, so the gauges are counting up.
        const auto fullAt = (Platform::DateTime::UtcNow() -
                             Platform::DateTime(1970, 1, 1, 0, 0, 0, Platform::DateTimeKind::Utc))
                                .TotalMilliseconds() +
                            3'600'000;
        auto player = Player::PlayerFactory::Create(
            Player::Rank(5), Player::Exp(500), Player::Exp(599), Player::Exp(400),
            std::make_shared<const Player::TPRecoveryTimer>(180, static_cast<std::int64_t>(fullAt), 100),
            std::make_shared<const Player::FPRecoveryTimer>(1800, static_cast<std::int64_t>(fullAt), 5),
            Player::TP(100), Player::FP(5),
            VRDA::Domain::Crystal::CrystalFactory::Create(VRDA::Domain::Crystal::Quantity(10),
                                                          VRDA::Domain::Crystal::Quantity(20)),
            VRDA::Domain::FightStar::FightStarFactory::Create(VRDA::Domain::FightStar::Quantity(3)));
        cache.Register(std::move(player));
    }

    NoServer server;
    SaveFile save;
    Repository::Cache::PlayerCache::PlayerCacheImpl cache;
    Repository::PlayerRepository::PlayerRepositoryImpl players{server, cache};
    Repository::NotificationRepository::NotificationRepositoryImpl notifications{
        std::make_shared<Notifications>(), save};
};

// Why a gauge's answer is no success: still pending, or its failure's code and exception.
template <class Answer>
std::string WhyNot(const char* gauge, const Platform::Task<Answer>& answer) {
    if (!answer.IsCompletedSuccessfully()) {
        return std::string(gauge) + " did not answer within the frame";
    }
    const auto* failure = answer.Result().AsFailure();
    if (failure == nullptr) {
        return {};
    }
    std::string why = std::string(gauge) + " failed with " + std::to_string(failure->ErrorCode().Value());
    if (failure->Exception()) {
        why += ": " + Platform::DescribeException(failure->Exception());
    }
    return why;
}

// The continuations run on the main thread's kind of context, pumped once per frame as the frame
// loop does.
void BM_HeaderStaminaFrame(benchmark::State& state) {
    auto context = Platform::ManualSynchronizationContext::Create();
    Platform::ScopedSynchronizationContext scope(context);
    Frame frame;
    VRDA::UseCase::Player::GetTPlUseCase tp(frame.players, frame.notifications);
    VRDA::UseCase::Player::GetFPlUseCase fp(frame.players, frame.notifications);
    const auto& none = VRDA::Domain::System::Protocol::Void();
    for (auto _ : state) {
        auto tpAnswer = tp.Execute(none);
        auto fpAnswer = fp.Execute(none);
        context->RunUntilIdle();
        if (const std::string why = WhyNot("TP", tpAnswer) + WhyNot("FP", fpAnswer); !why.empty()) {
            state.SkipWithError(why.c_str());
            break;
        }
        benchmark::DoNotOptimize(tpAnswer.Result().AsSuccess()->Result().TP());
        benchmark::DoNotOptimize(fpAnswer.Result().AsSuccess()->Result().FP());
    }
}
BENCHMARK(BM_HeaderStaminaFrame)->Unit(benchmark::kMicrosecond);

void BM_CachedStaminaQuery(benchmark::State& state) {
    auto context = Platform::ManualSynchronizationContext::Create();
    Platform::ScopedSynchronizationContext scope(context);
    Frame frame;
    for (auto _ : state) {
        auto answer = frame.players.GetTPFPInfo();
        if (!answer.IsCompletedSuccessfully()) {
            state.SkipWithError("the cached query did not answer at once");
            break;
        }
        benchmark::DoNotOptimize(answer.Result().AsSuccess()->Result()->TP());
    }
}
BENCHMARK(BM_CachedStaminaQuery)->Unit(benchmark::kMicrosecond);

}  // namespace
