/*
 * Turns missions into the records the mission screen shows and sums up the result of receiving
 * rewards. The public calls run a use case through FacadeFrame; their converters read the image
 * tables, join them to the missions, sort the result and convert each joined row to the record
 * type of its tab. Both receive calls end in Result, which adds the received items, the count of
 * completed missions and the expiry warning. A mission without a reward, or an image row that is
 * needed but absent, throws and so fails the whole list.
 */
#include "infrastructure/api/MissionApi.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "domain/mission/Reward.h"
#include "domain/system/Protocol.h"
#include "infrastructure/api/FacadeFrame.h"
#include "infrastructure/api/ResourceRows.h"
#include "infrastructure/repository/MissionRepository.h"
#include "platform/core/Exceptions.h"
#include "usecase/mission/MissionUseCases.h"

namespace VRDA::Infrastructure::Api {
namespace {

namespace View = Data::Mission;
using Domain::Mission::IMission;
using Domain::Mission::State;
using Repository::MissionRepository;
using Caution = Data::Mypage::CautionData::Caution;
using Missions = std::vector<std::shared_ptr<const IMission>>;

// A voice reward has no image table of its own; the dialog shows it with this item icon.
constexpr const char* VOICE_ICON = "item_icon_000037";

// Guards against null entries in the list. The reference is borrowed, so the list must outlive its
// use.
const IMission& Held(const std::shared_ptr<const IMission>& mission) {
    if (!mission) {
        throw Platform::InvalidOperationException("the mission list holds no mission");
    }
    return *mission;
}

// Both the join and the conversion need the reward, so a missing one is reported with the
// mission's id instead of being dereferenced.
const Domain::Mission::Reward::IType& RewardOf(const IMission& mission) {
    if (!mission.Reward()) {
        throw Platform::InvalidOperationException("mission " + std::to_string(mission.Id().Value()) +
                                                  " has no reward");
    }
    return *mission.Reward();
}

// The reward type decides which joined row must exist. An item reward without a card row is
// normal; only the absence of the row its own type needs is an error.
std::string Thumbnail(const MissionApi::LeftOuterJoinMissionOnImageResult& joined,
                      const Domain::Mission::Reward::IType& reward) {
    const std::string& code = reward.ResourceCode().Value();
    switch (reward.RewardType()) {
        case Domain::Mission::RewardType::Item:
            if (!joined.ItemImage) {
                throw Platform::InvalidOperationException(ResourceRows::Missing("ItemImage", code));
            }
            return joined.ItemImage->Image;
        case Domain::Mission::RewardType::Card:
            if (!joined.CardThumbnailImage) {
                throw Platform::InvalidOperationException(
                    ResourceRows::Missing("CardThumbnailImage", code + " at awakening 0"));
            }
            return joined.CardThumbnailImage->Thumbnail;
        case Domain::Mission::RewardType::Voice:
            return VOICE_ICON;
        default:
            throw Platform::InvalidOperationException(
                "mission reward type " + std::to_string(static_cast<std::int32_t>(reward.RewardType())) +
                " has no icon");
    }
}

// Record selects the concrete tab type, while the result is returned as the common MissionData.
// The fields are filled the same way for each type; only the limit date depends on the caller.
template <class Record>
Data::Shared<View::MissionData> Build(const IMission& mission, const Domain::Mission::Reward::IType& reward,
                                      std::string thumbnail, bool withLimit) {
    // Both casts carry the numeric value over unchanged, so the domain enums and the view enums
    // must keep matching numbers. A value changed on one side alone would show the wrong type or
    // state without any error.
    const auto rewardType = static_cast<View::MissionData::MissionRewardType>(reward.RewardType());
    const auto state = static_cast<View::MissionData::MissionState>(mission.Status());
    return std::make_shared<const Record>(View::MissionData::Fields{
        .id = mission.Id().Value(),
        .rewardType = rewardType,
        .state = state,
        .descript = mission.MissionTitle().Value(),
        .itemName = reward.Name().Value(),
        .itemQuantity = reward.Quantity().Value(),
        .isDisplayItemQuantity = reward.IsDisplayQuantity(),
        .thumbnailResourceId = std::move(thumbnail),
        .limitDate = withLimit ? std::optional(mission.LimitDateTime().Value()) : std::nullopt,
        .current = mission.Achieved().Value(),
        .goal = mission.Desired().Value(),
    });
}

// Holds both image tables in memory, so one read serves the whole mission list.
struct Tables {
    std::vector<DB::Resource::ItemImage> items;
    std::vector<DB::Resource::CardThumbnailImage> cards;
};

Tables Read(Platform::Sqlite::Database& resource) {
    return {ResourceRows::All<DB::Resource::ItemImage>(resource),
            ResourceRows::All<DB::Resource::CardThumbnailImage>(resource)};
}

// The output follows the order of the join, which sorts by status, and not the order of the
// missions passed in. An empty mission list gives an empty result.
Data::List<View::MissionData> Converted(const Missions& missions, const Tables& tables) {
    Data::List<View::MissionData> list;
    list.reserve(missions.size());
    for (const auto& joined : MissionApi::LeftOuterJoinMissionOnImage(missions, tables.items, tables.cards)) {
        list.push_back(joined.ConvertToMissionData());
    }
    return list;
}

// Builds the answer to a receive from two sources: the items just received, and the missions that
// come with the use case's output.
std::shared_ptr<const View::ResultData> Result(std::vector<View::ResultData::ReceivedItem> received,
                                               const Missions& missions, bool isPresentBox,
                                               Platform::Sqlite::Database& resource) {
    std::int32_t completed = 0;
    bool expired = false;
    for (const auto& held : missions) {
        const IMission& mission = Held(held);
        // Counts missions that are completed but not yet received. With the states Completed,
        // Received, Completed the count is 2.
        completed += mission.Status() == State::Completed ? 1 : 0;
        // Any listed mission past its limit, received or not: the dialog tells the player once.
        expired = expired || mission.LimitDateTime().IsTimeout();
    }
    // The tables are a temporary that lives until this whole statement ends, long enough for
    // Converted, whose records keep their own copy of the thumbnail name.
    return std::make_shared<const View::ResultData>(std::move(received), Converted(missions, Read(resource)),
                                                    completed, expired ? Caution::Expired : Caution::None,
                                                    isPresentBox);
}

// Keeps just the name and quantity, as the icon is not part of a received item.
View::ResultData::ReceivedItem ReceivedItemOf(
    const std::shared_ptr<const Domain::Mission::Reward::IType>& reward) {
    if (!reward) {
        throw Platform::InvalidOperationException("the receive answered no reward");
    }
    return {reward->Name().Value(), reward->Quantity().Value()};
}

}  // namespace

// Expects a row made by LeftOuterJoinMissionOnImage. The reward and thumbnail are resolved before
// the category is looked at, so a missing image is reported first.
Data::Shared<View::MissionData> MissionApi::LeftOuterJoinMissionOnImageResult::ConvertToMissionData() const {
    const IMission& mission = Held(Mission);
    const auto& reward = RewardOf(mission);
    std::string thumbnail = Thumbnail(*this, reward);
    // For the categories other than Daily, a mission without a limit gets no date at all, so the
    // view can leave it out.
    const bool exists = mission.LimitDateTime().Exists();
    switch (mission.Attribute()) {
        case Domain::Mission::Attribute::Main:
            return Build<View::MainMissionData>(mission, reward, std::move(thumbnail), exists);
        case Domain::Mission::Attribute::Daily:
            // A daily mission always shows its reset time, the open-end date included.
            return Build<View::DailyMissionData>(mission, reward, std::move(thumbnail), true);
        case Domain::Mission::Attribute::Begginer:
            return Build<View::BeginnerMissionData>(mission, reward, std::move(thumbnail), exists);
        case Domain::Mission::Attribute::Event:
            return Build<View::EventMissionData>(mission, reward, std::move(thumbnail), exists);
    }
    // Reached only by a category value that the switch does not list, such as a number with no
    // matching enumerator.
    throw Platform::InvalidOperationException(
        "mission category " + std::to_string(Domain::Mission::Attribute::Value(mission.Attribute())) +
        " has no tab");
}

// Pairs each mission with its possible icon rows, then orders the rows for display. Both tables
// are searched by the reward's resource code whatever the reward type is; a miss leaves an empty
// optional, and Thumbnail later decides whether that matters.
std::vector<MissionApi::LeftOuterJoinMissionOnImageResult> MissionApi::LeftOuterJoinMissionOnImage(
    const Missions& missions, const std::vector<DB::Resource::ItemImage>& itemImages,
    const std::vector<DB::Resource::CardThumbnailImage>& cardThumbnailImages) {
    std::vector<LeftOuterJoinMissionOnImageResult> joined;
    joined.reserve(missions.size());
    for (const auto& held : missions) {
        const std::string& code = RewardOf(Held(held)).ResourceCode().Value();
        const auto* item = ResourceRows::FirstOrNull(
            itemImages, [&](const DB::Resource::ItemImage& row) { return row.ResourceCode == code; });
        const auto* card =
            ResourceRows::FirstOrNull(cardThumbnailImages, [&](const DB::Resource::CardThumbnailImage& row) {
                // A card can have one row per awakening stage, so the code alone may match
                // several; stage 0 is the one shown as a reward.
                return row.ResourceCode == code && row.Awakening == 0;
            });
        // The rows are copied into the result, so it does not depend on the image tables
        // afterwards, and the mission is kept alive by its shared pointer.
        joined.push_back(
            {held, item ? std::optional(*item) : std::nullopt, card ? std::optional(*card) : std::nullopt});
    }
    // Ranks by what the player can act on: completed missions first, received ones last, any other
    // state between them. The pointer needs no test here because the loop above has already passed
    // each entry through Held.
    const auto group = [](const LeftOuterJoinMissionOnImageResult& row) {
        switch (row.Mission->Status()) {
            case State::Completed:
                return -1;
            case State::Received:
                return 1;
            default:
                return 0;
        }
    };
    // Stability keeps the incoming order inside a rank. A received, B in progress, C completed and
    // D in progress become C, B, D, A.
    std::stable_sort(joined.begin(), joined.end(),
                     [&](const auto& left, const auto& right) { return group(left) < group(right); });
    return joined;
}

// Needs no input. The image tables are read again on each call, inside the converter, where the
// resource database is available.
Platform::Task<MissionApi::Response<Data::List<View::MissionData>>> MissionApi::GetMissionList() {
    return FacadeFrame::RunWithResources(
        [] { return std::make_unique<UseCase::Mission::FetchMissionUseCase>(MissionRepository::Instance()); },
        Domain::System::Protocol::Void(),
        [](const UseCase::Mission::FetchMissionUseCaseOutput& output, Platform::Sqlite::Database& resource) {
            return Converted(output.Missions(), Read(resource));
        });
}

// Receives the reward of a single mission; its one reward is wrapped in a list so that Result
// serves this call and the one for all missions alike.
Platform::Task<MissionApi::Response<std::shared_ptr<const View::ResultData>>>
MissionApi::RecieveMissionReward(std::int32_t missionId) {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<UseCase::Mission::ReceiveMissionRewardsUseCase>(
                MissionRepository::Instance());
        },
        *UseCase::Mission::ReceiveMissionRewardsProtocol::Create(missionId),
        [](const UseCase::Mission::ReceiveMissionRewardsUseCaseOutput& output,
           Platform::Sqlite::Database& resource) {
            return Result({ReceivedItemOf(output.Reward())}, output.Missions(), output.IsPresentBox(),
                          resource);
        });
}

// Works like the single receive but needs no mission id, and may answer any number of rewards.
Platform::Task<MissionApi::Response<std::shared_ptr<const View::ResultData>>>
MissionApi::RecieveMissionRewardAll() {
    return FacadeFrame::RunWithResources(
        [] {
            return std::make_unique<UseCase::Mission::ReceiveMissionRewardsAllUseCase>(
                MissionRepository::Instance());
        },
        Domain::System::Protocol::Void(),
        [](const UseCase::Mission::ReceiveMissionRewardsAllUseCaseOutput& output,
           Platform::Sqlite::Database& resource) {
            std::vector<View::ResultData::ReceivedItem> received;
            received.reserve(output.Rewards().size());
            // Entries keep the order of the rewards and equal ones are not merged, so two rewards
            // of the same item appear as two lines. With no rewards the received list is empty,
            // but the missions are still converted.
            for (const auto& reward : output.Rewards()) {
                received.push_back(ReceivedItemOf(reward));
            }
            return Result(std::move(received), output.Missions(), output.IsPresentBox(), resource);
        });
}

}  // namespace VRDA::Infrastructure::Api
