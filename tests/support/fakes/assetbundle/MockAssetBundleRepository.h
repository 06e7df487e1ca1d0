/*
 * Stands in for the asset bundle repository, so code that depends on the interface can run against
 * answers set by a test. Each call returns a Platform::Task around an IResult, so a test scripts
 * both the task and the success or failure it carries. The mock keeps no cache or download list:
 * one call has no effect on the next unless the test's actions arrange it.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "domain/assetbundle/IRepository.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

class MockAssetBundleRepository : public Domain::AssetBundle::IRepository {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockAssetBundleRepository();
    ~MockAssetBundleRepository() override;

    using Kind = Domain::AssetBundle::Type::IType;
    using Names = std::vector<Domain::AssetBundle::Name>;
    using DownloadInfo = std::shared_ptr<const Domain::AssetBundle::IDownloadInfo>;
    using NameList = Domain::AssetBundle::GetAssetBundleNameListResult;

    // The spelling has to match the interface exactly, because override makes the compiler reject
    // any other name.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<bool>>), ClearCacheOnMeory, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<bool>>), DownloadAssetBundleInfoList, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<NameList>>), GetAssetBundleNameList,
                (Kind type, NamePredicate predicate), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<NameList>>), GetStoryVoiceAssetBundleNameList,
                (Domain::Story::EpisodeId id), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<DownloadInfo>>), CheckDownload,
                (Kind type, Names bundleNames), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<bool>>), DownloadAssetBundles,
                (Kind type, Names downloadBundleNameList, DownloadProgress downloadProgress), (override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockAssetBundleRepository);
