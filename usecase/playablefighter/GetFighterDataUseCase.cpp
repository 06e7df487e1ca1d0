/*
 * Provides the compiled base class instantiation that the header declares extern for
 * GetFighterDataUseCase.
 */
#include "usecase/playablefighter/GetFighterDataUseCase.h"

template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::PlayableFighter::GetFighterDataUseCase::InstanceResult,
    ::VRDA::UseCase::PlayableFighter::GetFighterDataUseCase::InstanceProtocol>;
