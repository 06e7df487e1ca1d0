/*
 * Exercises one music list row built from real UI objects: how a record sets its cover, badge and
 * texts, and how its picture decides what a tap reports. The fixture fills the parts, hands them
 * to the row and registers callbacks that append a word plus the row index to a shared log. Tests
 * then call the row's methods directly and compare the visible parts or the order of the log. A
 * variant fixture repeats the setup with no time text.
 */
#include "ui/scene/music/mus001/ui/MusicGroup.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

namespace VRDA::UI::Scene::Music::MUS001::UI {
namespace {

using Infrastructure::Data::Music::MusicData;
using Platform::Engine::GameObject;
using ::testing::ElementsAre;
using State = MusicData::LockState;

MusicData GroupTrack(std::int32_t id, State state, double seconds = 185) {
    return MusicData(id, "ホーム", "説明", state, "条件", Platform::TimeSpan::FromSeconds(seconds),
                     "thumb_" + std::to_string(id), "album_bgm_home");
}

// The width is what tells two pictures apart, since the height is fixed at 10 and the tests read
// the row's picture size back.
std::shared_ptr<Platform::Assets::Sprite> Picture(int width) {
    return Platform::Assets::Sprite::Create(std::make_shared<Platform::Assets::Texture2D>(width, 10));
}

class MusicGroupTest : public Platform::UI::Testing::UiTest {
protected:
    // With withTime false the time text is never assigned, so the row has to work without it. All
    // parts are filled in before AddComponent receives them.
    explicit MusicGroupTest(bool withTime = true) {
        GameObject* object = MakeRect("MusicGroup", canvasObject, {}, {800, 120});
        parts.thumbnailImage =
            &MakeRect("Thumbnail", object, {}, {100, 100})->AddComponent<Platform::UI::Image>();
        parts.titleText = &MakeRect("Title", object, {}, {300, 40})->AddComponent<Platform::UI::Text>();
        if (withTime)
            parts.playTimeText = &MakeRect("Time", object, {}, {100, 40})->AddComponent<Platform::UI::Text>();
        // Starts at 1 by 1, so a later width of 60 or 64 can only come from the row resizing the
        // image to its sprite.
        parts.playPauseImage =
            &MakeRect("PlayPause", object, {}, {1, 1})->AddComponent<Platform::UI::Image>();
        parts.newObject = MakeRect("New", object, {}, {40, 20});
        parts.unavailableButton = MakeRect("Unavailable", object, {}, {800, 120});
        parts.playSprite = Picture(60);
        parts.pauseSprite = Picture(64);
        row = &object->AddComponent<MusicGroup>(parts);
        // Runs before any callback is registered, so the log starts empty for each test.
        row->Stop();
        // Builds a callback that logs its label and index, so "play" called with 6 adds "play6".
        // The log is held by reference and must outlive the callbacks.
        auto record = [](std::vector<std::string>& log, const char* what) {
            return [&log, what](std::int32_t index) -> Platform::Task<void> {
                log.push_back(std::string(what) + std::to_string(index));
                co_return;
            };
        };
        row->RegisterClickPlayButtonCallback(record(calls, "play"));
        row->RegisterClickPauseButtonCallback(record(calls, "pause"));
        row->RegisterClickMusicInfoButtonCallback(record(calls, "info"));
        row->RegisterClickUnavailableButtonCallback(record(calls, "unavailable"));
        row->RegisterUpDataCallBack(record(calls, "update"));
    }

    MusicGroup::Parts parts;
    MusicGroup* row = nullptr;
    std::vector<std::string> calls;
};

TEST_F(MusicGroupTest, TheRecordDecidesTheCoverTheBadgeAndTheText) {
    const struct {
        State state;
        bool cover;
        bool badge;
    } cases[] = {
        {State::Locked, true, false}, {State::NewUnlocked, false, true}, {State::Unlocked, false, false}};
    // The same row is reused, so the order also checks resetting: the cover shown for Locked must
    // go away for NewUnlocked, and that case's badge must go away for Unlocked.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        row->Init(GroupTrack(4, c.state));
        EXPECT_EQ(parts.unavailableButton->ActiveSelf(), c.cover);
        EXPECT_EQ(row->IsActiveNewBadge(), c.badge);
        EXPECT_EQ(row->MusicID(), 4);
        EXPECT_EQ(parts.titleText->GetText(), "ホーム");
        EXPECT_EQ(parts.playTimeText->GetText(), "3:05");
    }
    row->HideNewBadge();
    EXPECT_FALSE(row->IsActiveNewBadge());

    // A negative span leaves the text as it was.
    row->SetPlayTime(Platform::TimeSpan::FromSeconds(-2));
    EXPECT_EQ(parts.playTimeText->GetText(), "3:05");
}

TEST_F(MusicGroupTest, ThePictureTellsWhatAPlayTapMeans) {
    // Gives the row index 6 and fires the update callback, which is the first log entry. Later
    // taps report this index until UpdateItem is called again.
    row->UpdateItem(6);
    row->Play();
    EXPECT_EQ(parts.playPauseImage->GetSprite(), parts.pauseSprite);
    EXPECT_EQ(parts.playPauseImage->GetGameObject().GetRectTransform()->SizeDelta().x, 64);
    row->OnClickPlayButton();  // the pause picture shows: the tap pauses
    // The tap only added "pause6" to the log, as the callback does nothing else. The test changes
    // the state itself, which brings back the 60 wide play picture, so the next tap on the same
    // button logs "play6".
    row->Pause();
    EXPECT_EQ(parts.playPauseImage->GetGameObject().GetRectTransform()->SizeDelta().x, 60);
    row->OnClickPlayButton();
    row->Resume();
    row->OnClickPauseButton();
    // Rebinding to index 2 logs "update2", and the two taps after it must report 2 instead of 6.
    row->UpdateItem(2);
    row->OnClickMusicInfoButton();
    row->OnClickUnavailableButton();
    EXPECT_THAT(calls,
                ElementsAre("update6", "pause6", "play6", "pause6", "update2", "info2", "unavailable2"));
}

class MusicGroupWithoutTimeTest : public MusicGroupTest {
protected:
    MusicGroupWithoutTimeTest() : MusicGroupTest(false) {}
};

TEST_F(MusicGroupWithoutTimeTest, ARowWithoutTimeTextShowsTheRestOfTheRecord) {
    row->Init(GroupTrack(1, State::Unlocked, 3605));
    // Setting a time with no text to write to must be harmless, and the title set by Init must
    // still be there.
    row->SetPlayTime(Platform::TimeSpan::FromSeconds(10));
    EXPECT_EQ(parts.titleText->GetText(), "ホーム");
}

}  // namespace
}  // namespace VRDA::UI::Scene::Music::MUS001::UI
