#include "usecase/fight/GetFightSpeedUseCase.h"

// GetTrainingSpeedUseCase and ExistsUserUseCase have the same base: this one instance serves all three.
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Fight::GetFightSpeedUseCase::InstanceResult,
                                        ::VRDA::UseCase::Fight::GetFightSpeedUseCase::InstanceProtocol>;
