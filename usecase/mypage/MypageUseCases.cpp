/*
 * Holds the compiled base class instantiations for the four home screen use cases, whose own code
 * is inline in the header.
 */
#include "usecase/mypage/MypageUseCases.h"

// Each definition here answers an extern template declaration in the header, so a use case added
// there the same way needs its line here too.
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Mypage::GetMypageUseCase::InstanceResult,
                                        ::VRDA::UseCase::Mypage::GetMypageUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Mypage::GetCharacterVoicestUseCase::InstanceResult,
    ::VRDA::UseCase::Mypage::GetCharacterVoicestUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Mypage::ReadNotificationUseCase::InstanceResult,
                                        ::VRDA::UseCase::Mypage::ReadNotificationUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Mypage::SavePopUpReadUseCase::InstanceResult,
                                        ::VRDA::UseCase::Mypage::SavePopUpReadUseCase::InstanceProtocol>;
