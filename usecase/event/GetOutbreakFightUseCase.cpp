#include "usecase/event/GetOutbreakFightUseCase.h"

// CancelOutbreakFightUseCase has the same base: this one instance serves both.
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Event::GetOutbreakFightUseCase::InstanceResult,
                                        ::VRDA::UseCase::Event::GetOutbreakFightUseCase::InstanceProtocol>;
