#include "usecase/fight/SetFightSpeedUseCase.h"

// SetTrainingSpeedUseCase has the same base: this one instance serves both.
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Fight::SetFightSpeedUseCase::InstanceResult,
                                        ::VRDA::UseCase::Fight::SetFightSpeedUseCase::InstanceProtocol>;
