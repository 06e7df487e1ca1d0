#pragma once

#include "infrastructure/api/ITutorialApi.h"

namespace VRDA::Infrastructure::Api {

class TutorialApi final : public ITutorialApi {
public:
    // The opening tutorial is episode 1 of main-story chapter 1.
    static constexpr std::int32_t TutorialChapterId = 1;
    static constexpr std::int32_t TutorialEpisodeId = 1;

    // True while the tutorial episode is not read. Without that episode: a failure with no code,
    // title or message.
    Platform::Task<Response<bool>> IsTutorial() override;
    // Reports the tutorial episode read, with no choices.
    Platform::Task<ResponseSimple> CompleteTutorial() override;
    // The pages of a kind in page order, whether or not they are due; asking records the kind as shown.
    // Of two pages with one picture only the first is kept, title and all.
    Platform::Task<Response<std::shared_ptr<const Data::Tutorial::TutorialHowToPlayData>>>
    GetTutorialHowToPlayData(Data::Tutorial::TutorialHowToPlayData::Type type) override;
};

}  // namespace VRDA::Infrastructure::Api
