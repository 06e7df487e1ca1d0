/*
 * Turns the three kinds of still records into one row shape and picks the rows a tab shows. The
 * StillRows overloads share one template for the common fields and differ in the title and the
 * fighter id; FilterStillRows then copies out the matching rows without changing its input.
 */
#include "ui/scene/album/alb002/ui/StillAlbumRows.h"

#include <algorithm>

namespace VRDA::UI::Scene::Album::ALB002::UI {
namespace {

// Works for any record type with these accessors. The fighter id is left out, so it keeps its
// default of 0 unless the caller sets it.
template <class Record>
StillRow Common(const Record& still, std::string title) {
    return StillRow{.id = still.ID(),
                    .title = std::move(title),
                    .isNew = still.IsNew(),
                    .isOpen = still.IsOpen(),
                    .stillResourcesId = still.StillResourcesID(),
                    .fullScreenResourcesId = still.StillFullScreenResourcesID()};
}

}  // namespace

// Chapter 0, story 3 gives "序章3話"; chapter 2, story 5 gives "2章5話".
std::string MainStillTitle(std::int32_t chapter, std::int32_t story) {
    const std::string part = chapter == 0 ? std::string("序章") : std::to_string(chapter) + "章";
    return part + std::to_string(story) + "話";
}

std::vector<StillRow> StillRows(
    const Infrastructure::Data::List<Infrastructure::Data::Album::MainStillAlbumData>& stills) {
    std::vector<StillRow> rows;
    for (const auto& still : stills) {
        // Null records are dropped, so the result can be shorter than the list received.
        if (still)
            rows.push_back(Common(*still, MainStillTitle(still->Chapter(), still->Story())));
    }
    return rows;
}

std::vector<StillRow> StillRows(
    const Infrastructure::Data::List<Infrastructure::Data::Album::FighterStillAlbumData>& stills) {
    std::vector<StillRow> rows;
    for (const auto& still : stills) {
        if (!still)
            continue;
        // Fighter stills carry no title, only the id that the tab's filter compares.
        StillRow row = Common(*still, {});
        row.fighterId = still->FighterID();
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<StillRow> StillRows(
    const Infrastructure::Data::List<Infrastructure::Data::Album::EventStillAlbumData>& stills) {
    std::vector<StillRow> rows;
    for (const auto& still : stills) {
        if (still)
            rows.push_back(Common(*still, still->EventName()));
    }
    return rows;
}

std::vector<StillRow> FilterStillRows(const std::vector<StillRow>& rows, StillTab tab, bool possessionOnly,
                                      const std::vector<std::int32_t>& fighters) {
    std::vector<StillRow> shown;
    for (const StillRow& row : rows) {
        if (possessionOnly && !row.isOpen)
            continue;
        // The other tabs ignore the fighter list. With fighters {7}, an owned row of fighter 7
        // passes and one of fighter 8 is left out, while on the main tab both would pass.
        if (tab == StillTab::Fighter &&
            std::find(fighters.begin(), fighters.end(), row.fighterId) == fighters.end())
            continue;
        shown.push_back(row);
    }
    return shown;
}

}  // namespace VRDA::UI::Scene::Album::ALB002::UI
