#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "domain/sns/FighterId.h"
#include "domain/sns/IFighter.h"
#include "domain/sns/IHistory.h"
#include "domain/sns/IRepository.h"
#include "domain/sns/IStamp.h"
#include "domain/sns/StampId.h"
#include "domain/system/IProtocol.h"
#include "domain/system/Protocol.h"
#include "usecase/UseCase.h"
#include "usecase/ValueProtocol.h"

// The messenger screens. The same use cases serve the online messenger and its offline twin: which
// one they talk to is the repository they are built with.
namespace VRDA::UseCase::Sns {

class FetchSnsCharacterUseCaseOutput {
public:
    const std::vector<std::shared_ptr<const Domain::Sns::IFighter>>& Fighters() const noexcept {
        return m_fighters;
    }
    void SetFighters(std::vector<std::shared_ptr<const Domain::Sns::IFighter>> fighters) {
        m_fighters = std::move(fighters);
    }

private:
    std::vector<std::shared_ptr<const Domain::Sns::IFighter>> m_fighters;
};

class FetchSnsStampUseCaseOutput {
public:
    const std::vector<std::shared_ptr<const Domain::Sns::IStamp>>& Stamps() const noexcept {
        return m_stamps;
    }
    void SetStamps(std::vector<std::shared_ptr<const Domain::Sns::IStamp>> stamps) {
        m_stamps = std::move(stamps);
    }

private:
    std::vector<std::shared_ptr<const Domain::Sns::IStamp>> m_stamps;
};

namespace detail {
using HistoryList = std::vector<std::shared_ptr<const Domain::Sns::IHistory>>;

class HistoriesOutput {
public:
    const HistoryList& Histories() const noexcept { return m_histories; }
    void SetHistories(HistoryList histories) { m_histories = std::move(histories); }

private:
    HistoryList m_histories;
};
}  // namespace detail

// The conversation with one fighter, oldest first.
class FindSnsHistoryByFighterIdUseCaseOutput final : public detail::HistoriesOutput {};
// What one send added: the player's stamp, then the fighter's replies.
class GetFighterMessagePatternUseCaseOutput final : public detail::HistoriesOutput {};

class GetFighterMessagePatternUseCaseInput {
public:
    Domain::Sns::FighterId FighterId() const noexcept { return m_fighterId; }
    void SetFighterId(Domain::Sns::FighterId fighterId) noexcept { m_fighterId = fighterId; }
    Domain::Sns::StampId StampId() const noexcept { return m_stampId; }
    void SetStampId(Domain::Sns::StampId stampId) noexcept { m_stampId = stampId; }

private:
    Domain::Sns::FighterId m_fighterId{100};
    Domain::Sns::StampId m_stampId{0};
};

// The fighters one can talk with, the partner flagged.
class FetchSnsCharacterUseCase final
    : public UseCase<FetchSnsCharacterUseCaseOutput, std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    explicit FetchSnsCharacterUseCase(Domain::Sns::IRepository& repositor) : m_repository(repositor) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid>) override;

private:
    Domain::Sns::IRepository& m_repository;
};

// Every stamp; which of them are on offer now is the screen's choice.
class FetchSnsStampUseCase final
    : public UseCase<FetchSnsStampUseCaseOutput, std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    explicit FetchSnsStampUseCase(Domain::Sns::IRepository& repositor) : m_repository(repositor) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid>) override;

private:
    Domain::Sns::IRepository& m_repository;
};

// A fighter number outside 100 to 120 fails before the repository is asked.
class FindSnsHistoryByFighterIdUseCase final
    : public UseCase<FindSnsHistoryByFighterIdUseCaseOutput, Domain::Sns::FighterId> {
public:
    class FindSnsHistoryByFighterIdProtocol {
    public:
        FindSnsHistoryByFighterIdProtocol() = delete;
        static ValueProtocol<Domain::Sns::FighterId, std::int32_t> Create(std::int32_t fighterId) {
            return ValueProtocol<Domain::Sns::FighterId, std::int32_t>(fighterId);
        }
    };

    explicit FindSnsHistoryByFighterIdUseCase(Domain::Sns::IRepository& repository)
        : m_repository(repository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(Domain::Sns::FighterId fighterId) override;

private:
    Domain::Sns::IRepository& m_repository;
};

// Sends a stamp to a fighter and answers the new entries. The fighter number must be 100 to 120;
// any stamp number reaches the repository.
class GetFighterMessagePatternUseCase final
    : public UseCase<GetFighterMessagePatternUseCaseOutput, GetFighterMessagePatternUseCaseInput> {
public:
    class GetFighterMessagePatternProtocol {
        struct GetFighterMessagePatternProtocolImpl final
            : Domain::System::IProtocol<GetFighterMessagePatternUseCaseInput> {
            GetFighterMessagePatternProtocolImpl(std::int32_t fighterId, std::int32_t stampId)
                : m_fighterId(fighterId), m_stampId(stampId) {}
            Domain::System::IResult<GetFighterMessagePatternUseCaseInput> ToUseCaseProtocol() const override;

            std::int32_t m_fighterId;
            std::int32_t m_stampId;
        };

    public:
        GetFighterMessagePatternProtocol() = delete;
        static GetFighterMessagePatternProtocolImpl Create(std::int32_t fighterId, std::int32_t stampId) {
            return GetFighterMessagePatternProtocolImpl(fighterId, stampId);
        }
    };

    explicit GetFighterMessagePatternUseCase(Domain::Sns::IRepository& repository)
        : m_repository(repository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(GetFighterMessagePatternUseCaseInput input) override;

private:
    Domain::Sns::IRepository& m_repository;
};

}  // namespace VRDA::UseCase::Sns

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Sns::FetchSnsCharacterUseCase::InstanceResult,
    ::VRDA::UseCase::Sns::FetchSnsCharacterUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Sns::FetchSnsStampUseCase::InstanceResult,
                                               ::VRDA::UseCase::Sns::FetchSnsStampUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Sns::FindSnsHistoryByFighterIdUseCase::InstanceResult,
    ::VRDA::UseCase::Sns::FindSnsHistoryByFighterIdUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Sns::GetFighterMessagePatternUseCase::InstanceResult,
    ::VRDA::UseCase::Sns::GetFighterMessagePatternUseCase::InstanceProtocol>;
