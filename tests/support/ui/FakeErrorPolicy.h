#pragma once

#include "infrastructure/response/ResponseSimple.h"
#include "platform/async/Task.h"
#include "tests/support/ui/FakeOperation.h"
#include "ui/api/IApiErrorPolicy.h"

namespace VRDA::Tests::Support::UI {

// A scriptable error policy: OnProcError records each failure it was shown and answers as queued
// (true asks the caller to repeat); with nothing queued it answers false, as the real policy does.
class FakeErrorPolicy final : public VRDA::UI::Api::IApiErrorPolicy {
public:
    FakeOperation<Platform::Task<bool>(Infrastructure::Response::ResponseSimple)> OnProcError{nullptr,
                                                                                              "ProcError"};

    Platform::Task<bool> ProcError(Infrastructure::Response::ResponseSimple response) override {
        return OnProcError(std::move(response));
    }
};

}  // namespace VRDA::Tests::Support::UI
