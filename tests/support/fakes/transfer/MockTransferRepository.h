/*
 * A gmock double of the account transfer repository lets tests script registering, finding and
 * carrying out a transfer with no service behind it. The methods are independent of each other, so
 * a found account and the transfer that follows it agree only if the test scripts them to. Several
 * methods take the same two types, and their order differs between them.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <optional>

#include "domain/transfer/IRepository.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

class MockTransferRepository : public Domain::Transfer::IRepository {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockTransferRepository();
    ~MockTransferRepository() override;

    using HeaderInfo = std::shared_ptr<const Domain::Transfer::IUserHeaderInfo>;
    using OtherAccount = std::optional<Domain::Transfer::FindTransferUserDataTransferTypeResult>;

    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Transfer::RegisterResult>>), Register,
                (Domain::Transfer::TransferType transferType), (override));
    // The token comes first here and the type second, while FindTransferUserDataTransferType and
    // TransferByExternalAccount take the type first. Matchers go by position, so they cannot be
    // copied from one to the other unchanged.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<HeaderInfo>>), TransferUserDataByExternalService,
                (Domain::Transfer::LinkToken token, Domain::Transfer::TransferType type), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<HeaderInfo>>), FindTransferUserDataByAuthInfo,
                (UserInfo userInfo), (override));
    // OtherAccount is an optional inside the result, so a test can script a reply that carries no
    // account as well as one that does.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<OtherAccount>>), FindTransferUserDataTransferType,
                (Domain::Transfer::TransferType transferType, Domain::Transfer::LinkToken token), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Transfer::FetchTransferDataResult>>),
                FetchTransferData, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<bool>>), TransferByUserIdPassword,
                (UserInfo userInfo), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Transfer::TransferType>>),
                TransferByExternalAccount,
                (Domain::Transfer::TransferType transferType, Domain::Transfer::LinkToken token), (override));
    // The spelling has to stay that of the interface: with override, a corrected name here alone
    // would not compile.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Transfer::RegistTransferPasssordResult>>),
                RegistTransferPasssord, (Domain::Transfer::Password password), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Transfer::UnRegistTransfer>>),
                UnRegistTransfer, (Domain::Transfer::TransferType transferType), (override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockTransferRepository);
