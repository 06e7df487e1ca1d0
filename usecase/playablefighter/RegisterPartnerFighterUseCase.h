#pragma once

#include <memory>

#include "domain/fighter/FighterId.h"
#include "domain/playablefighter/IFighter.h"
#include "domain/playablefighter/IRepository.h"
#include "usecase/UseCase.h"
#include "usecase/playablefighter/FighterIdProtocol.h"

namespace VRDA::UseCase::PlayableFighter {

namespace detail {

// Makes a fighter the partner or undoes it. Whether it already is the partner is the server's
// business, and so is the former partner: the server keeps a single partner id.
class PartnerChangeUseCase : public UseCase<Domain::Fighter::FighterId, Domain::Fighter::FighterId> {
protected:
    explicit PartnerChangeUseCase(Domain::PlayableFighter::IRepository& fighterRepository)
        : m_fighterRepository(fighterRepository) {}

    Platform::Task<Answer> ExecuteImpl(Domain::Fighter::FighterId id) final;

    // The fighter with the partner flag wanted.
    virtual Domain::System::IResult<std::shared_ptr<const Domain::PlayableFighter::IFighter>> Change(
        const Domain::PlayableFighter::IFighter& fighter) const = 0;
    // Sends the change; yields the id the server confirms.
    virtual Platform::Task<Domain::System::IResult<Domain::Fighter::FighterId>> Send(
        std::shared_ptr<const Domain::PlayableFighter::IFighter> fighter) = 0;

    Domain::PlayableFighter::IRepository& m_fighterRepository;
};

}  // namespace detail

class RegisterPartnerFighterUseCase final : public detail::PartnerChangeUseCase {
public:
    explicit RegisterPartnerFighterUseCase(Domain::PlayableFighter::IRepository& fighterRepository)
        : PartnerChangeUseCase(fighterRepository) {}

protected:
    Domain::System::IResult<std::shared_ptr<const Domain::PlayableFighter::IFighter>> Change(
        const Domain::PlayableFighter::IFighter& fighter) const override {
        return fighter.BecomePartner();
    }
    Platform::Task<Domain::System::IResult<Domain::Fighter::FighterId>> Send(
        std::shared_ptr<const Domain::PlayableFighter::IFighter> fighter) override {
        return m_fighterRepository.RegisterPartnerFighter(std::move(fighter));
    }
};

class UnRegisterPartnerUseCase final : public detail::PartnerChangeUseCase {
public:
    explicit UnRegisterPartnerUseCase(Domain::PlayableFighter::IRepository& fighterRepository)
        : PartnerChangeUseCase(fighterRepository) {}

protected:
    Domain::System::IResult<std::shared_ptr<const Domain::PlayableFighter::IFighter>> Change(
        const Domain::PlayableFighter::IFighter& fighter) const override {
        return fighter.CancelPartner();
    }
    Platform::Task<Domain::System::IResult<Domain::Fighter::FighterId>> Send(
        std::shared_ptr<const Domain::PlayableFighter::IFighter> fighter) override {
        return m_fighterRepository.UnRegisterPartnerFighter(std::move(fighter));
    }
};

}  // namespace VRDA::UseCase::PlayableFighter

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::PlayableFighter::detail::PartnerChangeUseCase::InstanceResult,
    ::VRDA::UseCase::PlayableFighter::detail::PartnerChangeUseCase::InstanceProtocol>;
