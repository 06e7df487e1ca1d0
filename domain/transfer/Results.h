#pragma once

#include <utility>
#include <vector>

#include "domain/login/UserIdHash.h"
#include "domain/player/Name.h"
#include "domain/player/Rank.h"
#include "domain/transfer/TransferType.h"
#include "platform/core/OrderedMap.h"

// What the transfer repository answers: records created empty and filled through their setters.
namespace VRDA::Domain::Transfer {

// The link state of every link type the server lists, and the player's user id.
class TransferTypesRecord {
public:
    // One link type and whether it is linked.
    class TransferTypeResult {
    public:
        TransferType Type() const noexcept { return m_type; }
        void SetType(TransferType type) noexcept { m_type = type; }
        bool Flag() const noexcept { return m_flag; }
        void SetFlag(bool flag) noexcept { m_flag = flag; }

    private:
        TransferType m_type = TransferType::User;
        bool m_flag = false;
    };

    const std::vector<TransferTypeResult>& TransferTypes() const noexcept { return m_transferTypes; }
    void SetTransferTypes(std::vector<TransferTypeResult> types) { m_transferTypes = std::move(types); }
    const Login::UserIdHash& IdHash() const noexcept { return m_idHash; }
    void SetIdHash(Login::UserIdHash idHash) { m_idHash = std::move(idHash); }

private:
    std::vector<TransferTypeResult> m_transferTypes;
    Login::UserIdHash m_idHash{std::string()};
};

// After linking an external login.
class RegisterResult final : public TransferTypesRecord {};
// After registering the take-over password.
class RegistTransferPasssordResult final : public TransferTypesRecord {};

// The link state per external service, in the server's order.
class TransferStateRecord {
public:
    using StateMap = Platform::OrderedMap<TransferType, bool>;

    const StateMap& TransferState() const noexcept { return m_transferState; }
    void SetTransferState(StateMap state) { m_transferState = std::move(state); }

private:
    StateMap m_transferState;
};

// The link state of the current account.
class FetchTransferDataResult final : public TransferStateRecord {};
// The link state after unlinking.
class UnRegistTransfer final : public TransferStateRecord {};

// The other account an external login is already linked to.
class FindTransferUserDataTransferTypeResult {
public:
    const Player::Name& Name() const noexcept { return m_name; }
    void SetName(Player::Name name) { m_name = std::move(name); }
    Player::Rank Rank() const noexcept { return m_rank; }
    void SetRank(Player::Rank rank) noexcept { m_rank = rank; }

private:
    Player::Name m_name{std::string()};
    Player::Rank m_rank{1};
};

}  // namespace VRDA::Domain::Transfer
