#include <gmock/gmock.h>

#include <fstream>

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/device/Battery.h"
#include "platform/device/Clipboard.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/LocalNotifications.h"
#include "platform/device/UrlOpener.h"
#include "platform/device/WebView.h"
#include "tests/support/db/TempDirectory.h"

namespace Platform::Device::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

struct BatteryRoot {
    explicit BatteryRoot(const std::filesystem::path& root) { Battery::SetRootForTesting(root); }
    ~BatteryRoot() { Battery::SetRootForTesting(std::nullopt); }
};

TEST(BatteryTest, ReadsTheFirstBatteryOfThePowerSupplyClass) {
    VRDA::Tests::Support::TempDirectory folder;
    BatteryRoot scope(folder.Path());
    EXPECT_EQ(Battery::Level(), -1);  // a desktop: no supply at all
    EXPECT_EQ(Battery::Status(), BatteryStatus::Unknown);

    Write(folder / "AC" / "type", "Mains\n");
    Write(folder / "AC" / "online", "1\n");
    EXPECT_EQ(Battery::Percent(), std::nullopt);  // mains only

    Write(folder / "BAT0" / "type", "Battery\n");
    Write(folder / "BAT0" / "capacity", "57\n");
    Write(folder / "BAT0" / "status", "Discharging\n");
    EXPECT_EQ(Battery::Percent(), 57);
    EXPECT_FLOAT_EQ(Battery::Level(), 0.57f);
    EXPECT_EQ(Battery::Status(), BatteryStatus::Discharging);

    const struct {
        const char* capacity;
        std::optional<int> percent;
    } cases[] = {{"100", 100}, {"0", 1}, {"101", std::nullopt}, {"full", std::nullopt}, {"", std::nullopt}};
    for (const auto& c : cases) {
        Write(folder / "BAT0" / "capacity", c.capacity);
        EXPECT_EQ(Battery::Percent(), c.percent) << c.capacity;
    }
}

TEST(DeviceInfoTest, ModelFromTheDmiTablesAndTheSystemFromUname) {
    VRDA::Tests::Support::TempDirectory folder;
    DeviceInfo::SetDmiRootForTesting(folder.Path());
    EXPECT_EQ(DeviceInfo::Model(), "unknown");
    Write(folder / "sys_vendor", "ACME  \n");
    Write(folder / "product_name", "Board 9\n");
    EXPECT_EQ(DeviceInfo::Model(), "ACME Board 9");
    DeviceInfo::SetDmiRootForTesting(std::nullopt);
    EXPECT_THAT(DeviceInfo::OperatingSystem(), ::testing::StartsWith("Linux "));
}

class RecordingLauncher : public IProcessLauncher {
public:
    bool Launch(const std::vector<std::string>& arguments) override {
        launches.push_back(arguments);
        return true;
    }
    std::vector<std::vector<std::string>> launches;
};

TEST(UrlOpenerTest, OnlyHttpsAddressesReachTheBrowserAsOneArgument) {
    RecordingLauncher launcher;
    ScopedLauncherOverride scope(launcher);
    Log::ScopedCapture log;
    const struct {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://example.com/news?id=1&x=2", true},
        {"HTTPS://Example.com", true},
        {"http://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://user:secret@example.com/", false},
        {"https://example.com/a b", false},
        {"https://example.com/$(reboot);rm", true},  // harmless: no shell reads it
        {"-https://example.com", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UrlOpener::OpenURL(c.url), c.opened) << c.url;
    }
    ASSERT_EQ(launcher.launches.size(), 3u);
    EXPECT_THAT(launcher.launches[0], ElementsAre("xdg-open", "https://example.com/news?id=1&x=2"));
    EXPECT_THAT(launcher.launches[2], ElementsAre("xdg-open", "https://example.com/$(reboot);rm"));
    EXPECT_TRUE(log.Contains("http://example.com"));

    EXPECT_TRUE(WebView::Open("https://example.com/help", {{"Authorization", "Basic dXNlcjpwYXNz"}}));
    EXPECT_THAT(launcher.launches.back(), ElementsAre("xdg-open", "https://example.com/help"));
    EXPECT_FALSE(WebView::Open("http://example.com/help"));
}

TEST(ClipboardTest, KeepsTheTextInMemoryWithoutADisplay) {
    Clipboard::SetText("招待コード ABC123");
    EXPECT_EQ(Clipboard::GetText(), "招待コード ABC123");
}

class SteppedClock : public Clock {
public:
    DateTime UtcNow() const override { return now; }
    std::int64_t MonotonicTicks() const override { return now.Ticks(); }
    DateTime now{2026, 1, 1, 9, 0, 0, DateTimeKind::Utc};
};

class RecordingPresenter : public INotificationPresenter {
public:
    void Show(const LocalNotification& notification) override { shown.push_back(notification.title); }
    std::vector<std::string> shown;
};

TEST(LocalNotificationsTest, ScheduledNotificationsComeDueOnTheClockAndCanBeCancelled) {
    SteppedClock clock;
    ScopedClockOverride scope(clock);
    auto presenter = std::make_shared<RecordingPresenter>();
    LocalNotifications notifications(presenter);
    notifications.RegisterChannel({"stamina", "Stamina", "", 3});
    EXPECT_THROW(notifications.Schedule({0, "missing", "t", "x", clock.now}), ArgumentException);

    const DateTime at = clock.now;
    const int full = notifications.Schedule({0, "stamina", "Full", "", at.AddMinutes(30)});
    notifications.Schedule({0, "stamina", "Half", "", at.AddMinutes(10)});
    const int later = notifications.Schedule({0, "stamina", "Later", "", at.AddHours(5)});
    EXPECT_EQ(notifications.Scheduled().size(), 3u);
    EXPECT_EQ(notifications.Poll(), 0);

    clock.now = at.AddMinutes(45);
    EXPECT_EQ(notifications.Poll(), 2);
    EXPECT_THAT(presenter->shown, ElementsAre("Half", "Full"));
    EXPECT_FALSE(notifications.Cancel(full));  // already shown
    EXPECT_TRUE(notifications.Cancel(later));
    clock.now = at.AddHours(6);
    EXPECT_EQ(notifications.Poll(), 0);
    EXPECT_EQ(notifications.Delivered().size(), 2u);

    notifications.Schedule({0, "stamina", "A", "", at.AddHours(7)});
    notifications.CancelAll();
    EXPECT_THAT(notifications.Scheduled(), IsEmpty());
}

}  // namespace
}  // namespace Platform::Device::Testing
