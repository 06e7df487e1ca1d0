#pragma once

#include <cstdint>
#include <memory>

#include "domain/mypage/Enums.h"
#include "domain/mypage/IMypage.h"
#include "domain/mypage/IRepository.h"
#include "domain/mypage/PopUpId.h"
#include "domain/mypage/Records.h"
#include "domain/system/Protocol.h"
#include "usecase/UseCase.h"
#include "usecase/ValueProtocol.h"

// The home screen: its data, the favourite fighters' voices, and marking notices and news as seen.
namespace VRDA::UseCase::Mypage {

// A notice dialog the player has seen.
class MyPageConfimedProtocol {
public:
    MyPageConfimedProtocol() = delete;
    static ValueProtocol<Domain::Mypage::NoticeDialogType, Domain::Mypage::NoticeDialogType> Create(
        Domain::Mypage::NoticeDialogType type) {
        return ValueProtocol<Domain::Mypage::NoticeDialogType, Domain::Mypage::NoticeDialogType>(type);
    }
};

// A news pop-up the player has seen.
class SavePopUpReadProtocol {
public:
    SavePopUpReadProtocol() = delete;
    static ValueProtocol<Domain::Mypage::PopUpId, std::int64_t> Create(std::int64_t id) {
        return ValueProtocol<Domain::Mypage::PopUpId, std::int64_t>(id);
    }
};

class GetMypageUseCase final : public UseCase<std::shared_ptr<const Domain::Mypage::IMypage>,
                                              std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    explicit GetMypageUseCase(Domain::Mypage::IRepository& repository) : m_repository(repository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid>) override {
        return m_repository.GetMypage();
    }

private:
    Domain::Mypage::IRepository& m_repository;
};

// The favourite fighters' cards with their home voices.
class GetCharacterVoicestUseCase final
    : public UseCase<Domain::Mypage::MypageFavoriteCardsResult,
                     std::shared_ptr<const Domain::System::Protocol::IVoid>> {
public:
    explicit GetCharacterVoicestUseCase(Domain::Mypage::IRepository& repository) : m_repository(repository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(std::shared_ptr<const Domain::System::Protocol::IVoid>) override {
        return m_repository.GetFavoriteCharactersInfo();
    }

private:
    Domain::Mypage::IRepository& m_repository;
};

// Tells the server a notice dialog was seen; true when it confirms that dialog.
class ReadNotificationUseCase final : public UseCase<bool, Domain::Mypage::NoticeDialogType> {
public:
    explicit ReadNotificationUseCase(Domain::Mypage::IRepository& repository) : m_repository(repository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(Domain::Mypage::NoticeDialogType type) override {
        return m_repository.PostMyPageDialogConfirmed(type);
    }

private:
    Domain::Mypage::IRepository& m_repository;
};

// Records a news pop-up as shown today, so it is not shown again that day.
class SavePopUpReadUseCase final : public UseCase<Domain::Mypage::PopUpId, Domain::Mypage::PopUpId> {
public:
    explicit SavePopUpReadUseCase(Domain::Mypage::IRepository& repository) : m_repository(repository) {}

protected:
    ::Platform::Task<Answer> ExecuteImpl(Domain::Mypage::PopUpId id) override {
        return m_repository.SavePopupRead(id);
    }

private:
    Domain::Mypage::IRepository& m_repository;
};

}  // namespace VRDA::UseCase::Mypage

// Compiled once, with the use case, instead of in every file that runs it.
extern template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Mypage::GetMypageUseCase::InstanceResult,
                                               ::VRDA::UseCase::Mypage::GetMypageUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Mypage::GetCharacterVoicestUseCase::InstanceResult,
    ::VRDA::UseCase::Mypage::GetCharacterVoicestUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Mypage::ReadNotificationUseCase::InstanceResult,
    ::VRDA::UseCase::Mypage::ReadNotificationUseCase::InstanceProtocol>;
extern template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Mypage::SavePopUpReadUseCase::InstanceResult,
    ::VRDA::UseCase::Mypage::SavePopUpReadUseCase::InstanceProtocol>;
