/*
 * Answers whether a guide still has to be shown by loading the save data, looking the guide up in
 * its list and, if it is absent, appending it and saving.
 */
#include "infrastructure/repository/TutorialRepository.h"

#include <algorithm>
#include <vector>

#include "domain/system/Result.h"
#include "infrastructure/repository/LazyInstance.h"

namespace VRDA::Infrastructure::Repository {

using Domain::System::IResult;
using Domain::System::Result;
using Impl = TutorialRepository::TutorialRepositoryImpl;

Platform::Task<IResult<bool>> Impl::IsHowToPlayTutorial(Domain::Tutorial::HowToPlayType tutorialtype) {
    auto loading = m_savedataConnenction.Load();
    SaveData::Data data = co_await loading;
    // A reference into data, so the push_back below changes the very object handed to Save.
    auto& shown = data.Tutorial;
    if (shown && std::find(shown->begin(), shown->end(), tutorialtype) != shown->end()) {
        co_return Result::Success(false);
    }
    // Save data with no list yet gets an empty one, since push_back needs a vector to exist.
    if (!shown) {
        shown.emplace();
    }
    shown->push_back(tutorialtype);
    m_savedataConnenction.Save(data);
    co_return Result::Success(true);
}

Domain::Tutorial::IRepository& TutorialRepository::Instance() {
    static LazyInstance<Domain::Tutorial::IRepository> instance("TutorialRepository", [] {
        return std::make_shared<Impl>(SaveData::SaveDataConnection::Instance());
    });
    return instance.Get();
}

}  // namespace VRDA::Infrastructure::Repository
