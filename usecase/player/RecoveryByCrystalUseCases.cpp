/*
 * Holds the base template definitions for both crystal recoveries; their methods are inline in the
 * header.
 */
#include "usecase/player/RecoveryByCrystalUseCases.h"

template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Player::RecoveryFPByCrystalUseCase::InstanceResult,
    ::VRDA::UseCase::Player::RecoveryFPByCrystalUseCase::InstanceProtocol>;
// Pairs with the second extern declaration there.
template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Player::RecoveryTPByCrystalUseCase::InstanceResult,
    ::VRDA::UseCase::Player::RecoveryTPByCrystalUseCase::InstanceProtocol>;
