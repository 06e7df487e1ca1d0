#pragma once

#include <memory>

#include "domain/event/EventId.h"
#include "domain/system/Protocol.h"
#include "domain/training/IRepository.h"
#include "domain/training/ITraining.h"
#include "domain/training/TrainingId.h"
#include "usecase/UseCase.h"
#include "usecase/ValueProtocol.h"
#include "usecase/training/TrainingIdProtocol.h"

// The training use cases that hand one repository call through.
namespace VRDA::UseCase::Training {

// Tells the server one more target of the run in progress is broken (the run is the repository's;
// the id given is not sent). A non-zero event id means the target triggered an intruder event.
class NotifyTrainingProgressUseCase final
    : public UseCase<Domain::Event::EventId, Domain::Training::TrainingId> {
public:
    using TrainingProtocol = detail::TrainingIdProtocolClass;

    explicit NotifyTrainingProgressUseCase(Domain::Training::IRepository& trainingRepository)
        : m_trainingRepository(trainingRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(Domain::Training::TrainingId) override {
        return m_trainingRepository.Progress();
    }

private:
    Domain::Training::IRepository& m_trainingRepository;
};

// Suspends the run on the device only: the listed training, cancelled, becomes the run in progress.
class SuspendTrainingUseCase final
    : public UseCase<std::shared_ptr<Domain::Training::ITraining>, Domain::Training::TrainingId> {
public:
    using SuspendTrainingProtocol = detail::TrainingIdProtocolClass;

    explicit SuspendTrainingUseCase(Domain::Training::IRepository& trainingRepository)
        : m_trainingRepository(trainingRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(Domain::Training::TrainingId trainingId) override {
        return m_trainingRepository.Suspend(trainingId);
    }

private:
    Domain::Training::IRepository& m_trainingRepository;
};

// Rebuilds the suspended run from the server, at the server's broken count.
class ResumeTrainingUseCase final
    : public UseCase<std::shared_ptr<Domain::Training::ITraining>, Domain::Training::TrainingId> {
public:
    using ResumeTrainingProtocol = detail::TrainingIdProtocolClass;

    explicit ResumeTrainingUseCase(Domain::Training::IRepository& trainingRepository)
        : m_trainingRepository(trainingRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(Domain::Training::TrainingId trainingId) override {
        return m_trainingRepository.Resume(trainingId);
    }

private:
    Domain::Training::IRepository& m_trainingRepository;
};

// Abandons the run in progress; answers the id it had.
class RetireTrainingUseCase final
    : public UseCase<Domain::Training::TrainingId, std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    explicit RetireTrainingUseCase(Domain::Training::IRepository& trainingRepository)
        : m_trainingRepository(trainingRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid>) override {
        return m_trainingRepository.Retire();
    }

private:
    Domain::Training::IRepository& m_trainingRepository;
};

// The stored fast-playback flag of training runs.
class GetTrainingSpeedUseCase final
    : public UseCase<bool, std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    explicit GetTrainingSpeedUseCase(Domain::Training::IRepository& trainingRepository)
        : m_trainingRepository(trainingRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid>) override {
        return m_trainingRepository.GetTrainingSpeed();
    }

private:
    Domain::Training::IRepository& m_trainingRepository;
};

// Stores the fast-playback flag of training runs and answers it as stored.
class SetTrainingSpeedUseCase final : public UseCase<bool, bool> {
public:
    struct SetTrainingSpeedProtocol {
        static ValueProtocol<bool, bool> Create(bool isFaster) { return ValueProtocol<bool, bool>(isFaster); }
    };

    explicit SetTrainingSpeedUseCase(Domain::Training::IRepository& trainingRepository)
        : m_trainingRepository(trainingRepository) {}

protected:
    Platform::Task<Answer> ExecuteImpl(bool isFaster) override {
        return m_trainingRepository.SetTrainingSpeed(isFaster);
    }

private:
    Domain::Training::IRepository& m_trainingRepository;
};

}  // namespace VRDA::UseCase::Training

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Training::NotifyTrainingProgressUseCase::InstanceResult,
    ::VRDA::UseCase::Training::NotifyTrainingProgressUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Training::SuspendTrainingUseCase::InstanceResult,
    ::VRDA::UseCase::Training::SuspendTrainingUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Training::ResumeTrainingUseCase::InstanceResult,
    ::VRDA::UseCase::Training::ResumeTrainingUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Training::RetireTrainingUseCase::InstanceResult,
    ::VRDA::UseCase::Training::RetireTrainingUseCase::InstanceProtocol>;
// The speed reads and writes share their bases with the fight speed use cases, instantiated there.
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Training::GetTrainingSpeedUseCase::InstanceResult,
    ::VRDA::UseCase::Training::GetTrainingSpeedUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Training::SetTrainingSpeedUseCase::InstanceResult,
    ::VRDA::UseCase::Training::SetTrainingSpeedUseCase::InstanceProtocol>;
