/*
 * Turns the answers of the transfer, account and player repositories into the outputs of five use
 * cases on account links. Where one call is enough, its answer is mapped directly; where a second
 * call follows, it is started from the first one's callback. Both registrations share WithLinks to
 * convert their answers. Unlinking ends in a coroutine of its own, because its second read is
 * allowed to fail.
 */
#include "usecase/transfer/LinkUseCases.h"

#include <vector>

#include "domain/system/Result.h"
#include "domain/system/ResultExt.h"
#include "usecase/ReadAfterCommit.h"
#include "usecase/Required.h"

namespace VRDA::UseCase::Transfer {

namespace {

using UserInfoPtr = std::shared_ptr<const Domain::Player::IUserInfo>;

// Accepts any Output with the two setters used below, and any answer that can be passed as a
// TransferTypesRecord, which is how both registrations can use it. The links keep the record's
// order, and a record without links gives an empty list.
template <class Output>
Output WithLinks(const Domain::Transfer::TransferTypesRecord& record) {
    std::vector<detail::TransferedInfosRecord::TransferedInfo> infos;
    infos.reserve(record.TransferTypes().size());
    for (const auto& link : record.TransferTypes()) {
        detail::TransferedInfosRecord::TransferedInfo info;
        info.SetTransferType(link.Type());
        info.SetIsTransfered(link.Flag());
        infos.push_back(info);
    }
    Output output;
    output.SetUserIdHash(record.IdHash());
    output.SetTransferedInfos(std::move(infos));
    return output;
}

::Platform::Task<Domain::System::IResult<UnRegisterTransferUseCaseOutput>> UnlinkedWithUserId(
    Domain::Transfer::UnRegistTransfer unlinked,
    ::Platform::Task<Domain::System::IResult<UserInfoPtr>> userRead) {
    // The unlink has already succeeded here, so ReadAfterCommit turns a failed user read into an
    // empty optional instead of failing a change that was made. The parameters are taken by value
    // because this coroutine can outlive the callback that started it.
    auto read = ReadAfterCommit(std::move(userRead));
    const std::optional<UserInfoPtr> userInfo = co_await read;
    UnRegisterTransferUseCaseOutput output;
    // Two cases are skipped: the read failed (empty optional), or it succeeded with a null user.
    // In both, the id hash keeps its default and the link states are still answered.
    if (userInfo && *userInfo) {
        output.SetUserIdHash((*userInfo)->UserHash());
    }
    output.SetIsTransfereds(unlinked.TransferState());
    co_return Domain::System::Result::Success(std::move(output));
}

}  // namespace

::Platform::Task<FetchTransferDataUseCase::Answer> FetchTransferDataUseCase::ExecuteImpl(
    std::shared_ptr<const Domain::System::Protocol::IVoid>) {
    // A local reference lets the callback capture the repository itself rather than this, so it
    // does not rely on the use case object when it runs later.
    auto& players = m_playerRepository;
    return Domain::System::ResultExt::FlatMapAsync(
        m_transferRepository.FetchTransferData(),
        [&players](const Domain::Transfer::FetchTransferDataResult& links) {
            // The links are copied into the inner callback, since the outer one's parameter may be
            // gone by the time the user info arrives.
            return Domain::System::ResultExt::MapAsync(
                players.GetUserInfo(), [links](const UserInfoPtr& userInfo) {
                    FetchTransferDataUseCaseOutput output;
                    // The user is required here, unlike after an unlink: this use case only reads,
                    // so failing it hides no change already made.
                    output.SetUserIdHash(Required(userInfo)->UserHash());
                    output.SetIsTransfereds(links.TransferState());
                    return output;
                });
        });
}

::Platform::Task<RegisterTransferPasswordUseCase::Answer> RegisterTransferPasswordUseCase::ExecuteImpl(
    Domain::Transfer::Password password) {
    // The password is moved on, as it is not needed here again.
    return Domain::System::ResultExt::MapAsync(
        m_transferRepository.RegistTransferPasssord(std::move(password)),
        [](const Domain::Transfer::RegistTransferPasssordResult& result) {
            return WithLinks<RegisterTransferPasswordUseCaseOutput>(result);
        });
}

::Platform::Task<ConfirmTransferUserDataByTransferTypeUseCase::Answer>
ConfirmTransferUserDataByTransferTypeUseCase::ExecuteImpl(Domain::Transfer::TransferType transferType) {
    auto& transfers = m_transferRepository;
    return Domain::System::ResultExt::FlatMapAsync(
        m_accountRepository.Open(), [&transfers, transferType](const Domain::Transfer::LinkToken& id) {
            // The lookup takes the token that Open answers, so it cannot be started alongside it.
            return Domain::System::ResultExt::MapAsync(
                transfers.FindTransferUserDataTransferType(transferType, id),
                [](const std::optional<Domain::Transfer::FindTransferUserDataTransferTypeResult>& other) {
                    // An empty optional is a successful answer saying that no user data was found
                    // for this transfer type, which keeps it distinct from a failed lookup. The
                    // optional starts empty, so emplace must come before the setters.
                    std::optional<ConfirmTransferUserDataByTransferTypeUseCaseOutput> output;
                    if (other) {
                        output.emplace();
                        output->SetName(other->Name());
                        output->SetRank(other->Rank());
                    }
                    return output;
                });
        });
}

::Platform::Task<RegisterUseCase::Answer> RegisterUseCase::ExecuteImpl(
    Domain::Transfer::TransferType transferType) {
    return Domain::System::ResultExt::MapAsync(m_transferRepository.Register(transferType),
                                               [](const Domain::Transfer::RegisterResult& result) {
                                                   return WithLinks<RegisterUseCaseOutput>(result);
                                               });
}

::Platform::Task<UnRegisterTransferUseCase::Answer> UnRegisterTransferUseCase::ExecuteImpl(
    Domain::Transfer::TransferType transferType) {
    auto& players = m_playerRepository;
    // The user info is requested only from the callback that receives the unlink's answer. From
    // there on UnlinkedWithUserId answers success whether or not that read works, so a failure
    // reported for the read never masks a completed unlink.
    return Domain::System::ResultExt::FlatMapAsync(
        m_transferRepository.UnRegistTransfer(transferType),
        [&players](const Domain::Transfer::UnRegistTransfer& unlinked) {
            return UnlinkedWithUserId(unlinked, players.GetUserInfo());
        });
}

}  // namespace VRDA::UseCase::Transfer

// One instantiation for each of the five use cases; they must name different bases, since a
// program may explicitly instantiate the same specialization only once.
template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Transfer::FetchTransferDataUseCase::InstanceResult,
    ::VRDA::UseCase::Transfer::FetchTransferDataUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Transfer::RegisterTransferPasswordUseCase::InstanceResult,
    ::VRDA::UseCase::Transfer::RegisterTransferPasswordUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Transfer::ConfirmTransferUserDataByTransferTypeUseCase::InstanceResult,
    ::VRDA::UseCase::Transfer::ConfirmTransferUserDataByTransferTypeUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<::VRDA::UseCase::Transfer::RegisterUseCase::InstanceResult,
                                        ::VRDA::UseCase::Transfer::RegisterUseCase::InstanceProtocol>;
template class ::VRDA::UseCase::UseCase<
    ::VRDA::UseCase::Transfer::UnRegisterTransferUseCase::InstanceResult,
    ::VRDA::UseCase::Transfer::UnRegisterTransferUseCase::InstanceProtocol>;
