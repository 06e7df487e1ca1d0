#include "usecase/tutorial/IsHowToPlayTutorialUseCase.h"

template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Tutorial::IsHowToPlayTutorialUseCase::InstanceResult,
    ::VRDA::UseCase::Tutorial::IsHowToPlayTutorialUseCase::InstanceProtocol>;
