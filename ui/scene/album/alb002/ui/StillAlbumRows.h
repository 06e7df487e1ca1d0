#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "infrastructure/data/ViewRecord.h"
#include "infrastructure/data/album/StillAlbumData.h"

namespace VRDA::UI::Scene::Album::ALB002::UI {

enum class StillTab : std::int32_t { Main = 0, Fighter = 1, Event = 2 };

// What a tile shows of a still of any of the three albums, in one shape.
struct StillRow {
    std::int32_t id = 0;
    // Zero outside the fighter tab.
    std::int32_t fighterId = 0;
    std::string title;
    bool isNew = false;
    bool isOpen = false;
    std::string stillResourcesId;
    std::string fullScreenResourcesId;
};

// "序章" for the prologue (chapter 0), else the chapter and "章"; then the episode and "話".
std::string MainStillTitle(std::int32_t chapter, std::int32_t story);

std::vector<StillRow> StillRows(
    const Infrastructure::Data::List<Infrastructure::Data::Album::MainStillAlbumData>& stills);
std::vector<StillRow> StillRows(
    const Infrastructure::Data::List<Infrastructure::Data::Album::FighterStillAlbumData>& stills);
std::vector<StillRow> StillRows(
    const Infrastructure::Data::List<Infrastructure::Data::Album::EventStillAlbumData>& stills);

// A tab's rows in the order received: only owned ones when possessionOnly, and on the fighter tab
// only those of the listed fighters (an empty list shows none).
std::vector<StillRow> FilterStillRows(const std::vector<StillRow>& rows, StillTab tab, bool possessionOnly,
                                      const std::vector<std::int32_t>& fighters);

}  // namespace VRDA::UI::Scene::Album::ALB002::UI
