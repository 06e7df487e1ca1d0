/*
 * Builds the resource list of the title screen from fixed names and a run of numbered voice ids,
 * without a use case or a database.
 */
#include "infrastructure/api/TitleApi.h"

#include <cstdio>
#include <string>
#include <vector>

namespace VRDA::Infrastructure::Api {
namespace {

constexpr int TitleCallVoiceCount = 15;

}  // namespace

Platform::Task<ITitleApi::Response<std::shared_ptr<const Data::Title::TitleResourceData>>>
TitleApi::GetTitleResourceList() {
    std::vector<std::string> voices;
    voices.reserve(TitleCallVoiceCount);
    for (int number = 1; number <= TitleCallVoiceCount; ++number) {
        char id[32];
        // The number is padded to five digits, so the ids run from voice_tit_00101 to
        // voice_tit_00115. With 15 characters and the terminator they fit the buffer.
        std::snprintf(id, sizeof id, "voice_tit_%05d", 100 + number);
        voices.emplace_back(id);
    }
    co_return Response<std::shared_ptr<const Data::Title::TitleResourceData>>::Success(
        std::make_shared<const Data::Title::TitleResourceData>("title_bg", "music_title_theme",
                                                               std::move(voices)));
}

}  // namespace VRDA::Infrastructure::Api
