/*
 * Instantiates the UseCase bases of pass-through use cases whose own methods are inline in the
 * header.
 */
#include "usecase/training/TrainingPassThroughUseCases.h"

template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Training::NotifyTrainingProgressUseCase::InstanceResult,
    ::VRDA::UseCase::Training::NotifyTrainingProgressUseCase::InstanceProtocol>;
// Covers ResumeTrainingUseCase too, which has the same result and input types and so the same
// base.
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Training::SuspendTrainingUseCase::InstanceResult,
                                        ::VRDA::UseCase::Training::SuspendTrainingUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Training::RetireTrainingUseCase::InstanceResult,
                                        ::VRDA::UseCase::Training::RetireTrainingUseCase::InstanceProtocol>;
