/*
 * A gmock double of the training repository lets a test drive a training through its steps by
 * scripting each reply. The mock keeps no training state of its own: a Start does not change what
 * a later Fetch returns, so a test that needs the two to agree has to script both.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "domain/training/IRepository.h"
#include "tests/support/fakes/MockWrappers.h"

namespace VRDA::Tests::Support {

class MockTrainingRepository : public Domain::Training::IRepository {
public:
    // Out of line: the mock methods are compiled once, with these, instead of in every test.
    MockTrainingRepository();
    // The override compiles only because the interface's destructor is virtual, so deleting the
    // mock through an interface pointer runs this one.
    ~MockTrainingRepository() override;

    using Training = std::shared_ptr<Domain::Training::ITraining>;
    using FighterIds = std::vector<Domain::Fighter::FighterId>;

    MOCK_METHOD((Platform::Task<Domain::System::IResult<Training>>), Fetch, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Training>>), Start,
                (Domain::Training::TrainingId trainingId, Domain::Team::TeamNumber teamNum), (override));
    // Takes no training id and yields an event id, unlike Start, Suspend and Resume, which yield
    // the training.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Event::EventId>>), Progress, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Training::TrainingId>>), Retire, (),
                (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Training::FinishResult>>), Finish,
                (Domain::Training::TrainingId trainingId), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Training>>), Suspend,
                (Domain::Training::TrainingId trainingId), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Domain::Training::GetTraingListInfoResult>>),
                GetTraingListInfo, (), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<Training>>), Resume,
                (Domain::Training::TrainingId trainingId), (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<FighterIds>>), GetTrainingFighters, (), (override));
    // The bool in the result is separate from isFaster: a scripted reply does not echo the
    // argument unless the action does so.
    MOCK_METHOD((Platform::Task<Domain::System::IResult<bool>>), SetTrainingSpeed, (bool isFaster),
                (override));
    MOCK_METHOD((Platform::Task<Domain::System::IResult<bool>>), GetTrainingSpeed, (), (override));
};

}  // namespace VRDA::Tests::Support

VRDA_EXTERN_MOCK_WRAPPERS(VRDA::Tests::Support::MockTrainingRepository);
