/*
 * Holds the single definition of the base template that the header's extern declaration promises.
 */
#include "usecase/playablefighter/TapFighterUseCase.h"

template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::PlayableFighter::TapFighterUseCase::InstanceResult,
    ::VRDA::UseCase::PlayableFighter::TapFighterUseCase::InstanceProtocol>;
