#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "domain/login/UserIdHash.h"
#include "domain/player/Name.h"
#include "domain/player/Rank.h"
#include "domain/transfer/TransferType.h"
#include "platform/core/OrderedMap.h"

// What the account transfer use cases answer: records created empty and filled through the setters.
namespace VRDA::UseCase::Transfer {

namespace detail {

// The links of the account after one was registered, in the server's order.
class TransferedInfosRecord {
public:
    // One link type and whether it is linked.
    class TransferedInfo {
    public:
        Domain::Transfer::TransferType TransferType() const noexcept { return m_transferType; }
        void SetTransferType(Domain::Transfer::TransferType type) noexcept { m_transferType = type; }
        bool IsTransfered() const noexcept { return m_isTransfered; }
        void SetIsTransfered(bool isTransfered) noexcept { m_isTransfered = isTransfered; }

    private:
        Domain::Transfer::TransferType m_transferType = Domain::Transfer::TransferType::User;
        bool m_isTransfered = false;
    };

    const Domain::Login::UserIdHash& UserIdHash() const noexcept { return m_userIdHash; }
    void SetUserIdHash(Domain::Login::UserIdHash userIdHash) { m_userIdHash = std::move(userIdHash); }
    const std::vector<TransferedInfo>& TransferedInfos() const noexcept { return m_transferedInfos; }
    void SetTransferedInfos(std::vector<TransferedInfo> infos) { m_transferedInfos = std::move(infos); }

private:
    Domain::Login::UserIdHash m_userIdHash{std::string()};
    std::vector<TransferedInfo> m_transferedInfos;
};

}  // namespace detail

using TransferStates = ::Platform::OrderedMap<Domain::Transfer::TransferType, bool>;

// After linking an external login.
class RegisterUseCaseOutput final : public detail::TransferedInfosRecord {};
// After setting the take-over password.
class RegisterTransferPasswordUseCaseOutput final : public detail::TransferedInfosRecord {};

// The link state of each external service and the player's own user id.
class FetchTransferDataUseCaseOutput {
public:
    const Domain::Login::UserIdHash& UserIdHash() const noexcept { return m_userIdHash; }
    void SetUserIdHash(Domain::Login::UserIdHash userIdHash) { m_userIdHash = std::move(userIdHash); }
    const TransferStates& IsTransfereds() const noexcept { return m_isTransfereds; }
    void SetIsTransfereds(TransferStates states) { m_isTransfereds = std::move(states); }

private:
    Domain::Login::UserIdHash m_userIdHash{std::string()};
    TransferStates m_isTransfereds;
};

// The link state after unlinking. The unlink is committed before the user id is read, so a user id
// that cannot be read is absent instead of failing the unlink.
class UnRegisterTransferUseCaseOutput {
public:
    const std::optional<Domain::Login::UserIdHash>& UserIdHash() const noexcept { return m_userIdHash; }
    void SetUserIdHash(std::optional<Domain::Login::UserIdHash> userIdHash) {
        m_userIdHash = std::move(userIdHash);
    }
    const TransferStates& IsTransfereds() const noexcept { return m_isTransfereds; }
    void SetIsTransfereds(TransferStates states) { m_isTransfereds = std::move(states); }

private:
    std::optional<Domain::Login::UserIdHash> m_userIdHash;
    TransferStates m_isTransfereds;
};

// The other account an external login already belongs to.
class ConfirmTransferUserDataByTransferTypeUseCaseOutput {
public:
    const Domain::Player::Name& Name() const noexcept { return m_name; }
    void SetName(Domain::Player::Name name) { m_name = std::move(name); }
    Domain::Player::Rank Rank() const noexcept { return m_rank; }
    void SetRank(Domain::Player::Rank rank) noexcept { m_rank = rank; }

private:
    Domain::Player::Name m_name{std::string()};
    Domain::Player::Rank m_rank{1};
};

}  // namespace VRDA::UseCase::Transfer
