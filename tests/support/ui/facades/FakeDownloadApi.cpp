/*
 * Defines the download fake's members out of line, expanding the download operation list with
 * FakeDownloadApi as VRDA_FAKE_FACADE.
 */
#include "tests/support/ui/facades/FakeDownloadApi.h"

namespace VRDA::Tests::Support::UI {

FakeDownloadApi::FakeDownloadApi() = default;
FakeDownloadApi::~FakeDownloadApi() = default;

#define VRDA_FAKE_FACADE FakeDownloadApi
VRDA_DOWNLOAD_API_OPERATIONS(VRDA_FAKE_OPERATION_BODY)
#undef VRDA_FAKE_FACADE

}  // namespace VRDA::Tests::Support::UI
