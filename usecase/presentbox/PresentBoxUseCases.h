/*
 * Declares the present box use cases and the answer types they fill. FetchPresentBoxesUseCase
 * answers a PresentBoxInfos; ReceivePresentBoxUseCase takes ids made by its nested protocol and
 * answers an output that holds a PresentBoxInfos plus the rewards, balances and flags. The answer
 * types are plain holders filled through setters, so a part nobody sets keeps its default: empty,
 * absent, null or false. The use cases keep references to repositories and own none of them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "domain/crystal/ICrystal.h"
#include "domain/fightstar/IFightStar.h"
#include "domain/player/IRepository.h"
#include "domain/presentbox/IPresent.h"
#include "domain/presentbox/IPresentBox.h"
#include "domain/presentbox/IRepository.h"
#include "domain/presentbox/PresentBoxId.h"
#include "domain/reward/Name.h"
#include "domain/reward/Quantity.h"
#include "domain/system/IProtocol.h"
#include "domain/system/Protocol.h"
#include "usecase/UseCase.h"

// The present box: what is waiting, what was received, and receiving a chosen set of entries.
// The server decides what can be received.
namespace VRDA::UseCase::PresentBox {

// Shared by both use cases: it is the whole answer of a listing and one part of the answer to a
// receive. It checks nothing, and its three values are independent of each other.
class PresentBoxInfos {
public:
    // Wraps one shared, read-only entry. Copying the wrapper copies the pointer, so copies refer
    // to the same entry.
    class PresentBox {
    public:
        // Leaves Box() null until SetBox is called, so a default-built wrapper must be checked
        // before its entry is used.
        PresentBox() = default;
        // Being explicit, it keeps a bare entry pointer from turning into a wrapper unnoticed.
        explicit PresentBox(
            std::shared_ptr<const Domain::PresentBox::IPresentBox<Domain::PresentBox::IPresent>> box)
            : m_box(std::move(box)) {}

        const std::shared_ptr<const Domain::PresentBox::IPresentBox<Domain::PresentBox::IPresent>>& Box()
            const noexcept {
            return m_box;
        }
        // Replaces the pointer only; other wrappers that share the former entry keep it.
        void SetBox(
            std::shared_ptr<const Domain::PresentBox::IPresentBox<Domain::PresentBox::IPresent>> box) {
            m_box = std::move(box);
        }

    private:
        std::shared_ptr<const Domain::PresentBox::IPresentBox<Domain::PresentBox::IPresent>> m_box;
    };

    // The entries waiting in the box, in the server's order.
    const std::vector<PresentBox>& PresentBoxs() const noexcept { return m_presentBoxs; }
    void SetPresentBoxs(std::vector<PresentBox> boxes) { m_presentBoxs = std::move(boxes); }
    // The received entries; absent only when they could not be read after a receive.
    const std::optional<std::vector<PresentBox>>& History() const noexcept { return m_history; }
    // A plain vector converts to a present value, even an empty one. Only std::nullopt, or never
    // calling this, leaves the history absent.
    void SetHistory(std::optional<std::vector<PresentBox>> history) { m_history = std::move(history); }
    // More entries are waiting than the box shows.
    bool IsOverDisplayable() const noexcept { return m_isOverDisplayable; }
    void SetIsOverDisplayable(bool value) noexcept { m_isOverDisplayable = value; }

private:
    std::vector<PresentBox> m_presentBoxs;
    // Absent and empty mean different things here, so test the optional before reading the
    // entries.
    std::optional<std::vector<PresentBox>> m_history;
    bool m_isOverDisplayable = false;
};

// Gathers what a receive brought back from up to three replies: the receive itself, the history
// and the player header. The receive fills the remaining box, the rewards and the flags; the other
// two replies may be missing without making the answer a failure.
class ReceivePresentBoxUseCaseOutput {
public:
    // Pairs the name of one grant with its quantity. It has no default constructor, so a reward
    // cannot be built without both.
    class RewardInfo {
    public:
        // The name is taken by value and moved in, which spares a second copy when the caller
        // passes a temporary.
        RewardInfo(Domain::Reward::Name name, Domain::Reward::Quantity quantity)
            : m_name(std::move(name)), m_quantity(quantity) {}

        const Domain::Reward::Name& Name() const noexcept { return m_name; }
        void SetName(Domain::Reward::Name name) { m_name = std::move(name); }
        Domain::Reward::Quantity Quantity() const noexcept { return m_quantity; }
        void SetQuantity(Domain::Reward::Quantity quantity) noexcept { m_quantity = quantity; }

    private:
        Domain::Reward::Name m_name;
        Domain::Reward::Quantity m_quantity;
    };

    // The entries left in the box and the history after receiving.
    const PresentBoxInfos& Boxs() const noexcept { return m_boxs; }
    void SetBoxs(PresentBoxInfos boxes) { m_boxs = std::move(boxes); }
    // What was granted, in the server's order.
    const std::vector<RewardInfo>& RewardInfos() const noexcept { return m_rewardInfos; }
    void SetRewardInfos(std::vector<RewardInfo> infos) { m_rewardInfos = std::move(infos); }
    // The balances after receiving; null when the header could not be read afterwards.
    const std::shared_ptr<const Domain::Crystal::ICrystal>& Crystal() const noexcept { return m_crystal; }
    // Null is accepted and is also the starting value, so readers must check Crystal() before
    // following it.
    void SetCrystal(std::shared_ptr<const Domain::Crystal::ICrystal> crystal) {
        m_crystal = std::move(crystal);
    }
    const std::shared_ptr<const Domain::FightStar::IFightStar>& FightStar() const noexcept {
        return m_fightStar;
    }
    // Set in the same branch as the crystal, from the same header, so both balances come from one
    // reading.
    void SetFightStar(std::shared_ptr<const Domain::FightStar::IFightStar> fightStar) {
        m_fightStar = std::move(fightStar);
    }
    bool IsOverDisplayable() const noexcept { return m_isOverDisplayable; }
    // Taken from the receive reply, so it describes the box after the receive rather than an
    // earlier listing.
    void SetIsOverDisplayable(bool value) noexcept { m_isOverDisplayable = value; }
    // Some entries stayed because the player's possessions are full.
    bool IsHavingFull() const noexcept { return m_isHavingFull; }
    // Filled from the reply's IsOverflow. It can be true in a successful answer, so success alone
    // does not mean that all chosen entries were received.
    void SetIsHavingFull(bool value) noexcept { m_isHavingFull = value; }
    // Some entries had expired.
    bool IsTimeOut() const noexcept { return m_isTimeOut; }
    // Independent of the full flag; one receive may set both, one or neither.
    void SetIsTimeOut(bool value) noexcept { m_isTimeOut = value; }

private:
    PresentBoxInfos m_boxs;
    std::vector<RewardInfo> m_rewardInfos;
    // Both balance pointers start null, which is what callers see when the header read gave
    // nothing.
    std::shared_ptr<const Domain::Crystal::ICrystal> m_crystal;
    std::shared_ptr<const Domain::FightStar::IFightStar> m_fightStar;
    bool m_isOverDisplayable = false;
    bool m_isHavingFull = false;
    bool m_isTimeOut = false;
};

// Takes no real input: the IVoid argument only fills the input slot of the UseCase template and is
// ignored.
class FetchPresentBoxesUseCase final
    : public UseCase<PresentBoxInfos, std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    explicit FetchPresentBoxesUseCase(Domain::PresentBox::IRepository& repositor) : m_repository(repositor) {}

protected:
    // A coroutine that reads m_repository again after its first await, so the use case must stay
    // alive until the task has finished.
    Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid> input) override;

private:
    // Held by reference, not owned; the repository must outlive the use case.
    Domain::PresentBox::IRepository& m_repository;
};

// Receives the chosen entries and then refreshes the history and the balances. Since the receive
// cannot be taken back by a later read, an answer with missing parts is still a success.
class ReceivePresentBoxUseCase final
    : public UseCase<ReceivePresentBoxUseCaseOutput, std::vector<Domain::PresentBox::PresentBoxId>> {
public:
    // Turns the caller's raw numbers into the id list that ExecuteImpl takes; it is never
    // instantiated and only gives Create a scope.
    class ReceivePresentBoxProtocol {
    public:
        ReceivePresentBoxProtocol() = delete;
        static std::shared_ptr<const Domain::System::IProtocol<std::vector<Domain::PresentBox::PresentBoxId>>>
        Create(std::vector<std::int64_t> presentboxids);
    };

    ReceivePresentBoxUseCase(Domain::PresentBox::IRepository& repository,
                             Domain::Player::IRepository& playerRepository)
        : m_repository(repository), m_playerRepository(playerRepository) {}

protected:
    // The ids are taken by value because the coroutine outlives the caller's statement and moves
    // them on to the repository.
    Platform::Task<Answer> ExecuteImpl(std::vector<Domain::PresentBox::PresentBoxId> ids) override;

private:
    // Used twice, for the receive and then for the history; the player repository serves only the
    // balances.
    Domain::PresentBox::IRepository& m_repository;
    Domain::Player::IRepository& m_playerRepository;
};

}  // namespace VRDA::UseCase::PresentBox

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::PresentBox::FetchPresentBoxesUseCase::InstanceResult,
    ::VRDA::UseCase::PresentBox::FetchPresentBoxesUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::PresentBox::ReceivePresentBoxUseCase::InstanceResult,
    ::VRDA::UseCase::PresentBox::ReceivePresentBoxUseCase::InstanceProtocol>;
