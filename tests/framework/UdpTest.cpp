#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/Connections/IP/IP.h"
#include "framework/Connections/Udp/DatagramSocket.h"
#include "framework/Connections/Udp/UdpReceiver.h"
#include "framework/Connections/Udp/UdpSender.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "tests/support/HangGuard.h"
#include "tests/support/db/TempDirectory.h"

namespace {

using KestroFramework::Connections::IP::IP;
using KestroFramework::Connections::Udp::DatagramSocket;
using KestroFramework::Connections::Udp::IPEndPoint;
using KestroFramework::Connections::Udp::UdpReceiver;
using KestroFramework::Connections::Udp::UdpSender;
using VRDA::Tests::Support::HANG_GUARD;
using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

Bytes Of(const std::string& text) {
    return {text.begin(), text.end()};
}

// What a receiver delivered, in order, waited for with a bound.
class Inbox {
public:
    UdpReceiver::Receiver Receiver() {
        return [this](const Bytes& data) {
            std::lock_guard lock(m_mutex);
            m_texts.emplace_back(data.begin(), data.end());
            m_changed.notify_all();
        };
    }
    std::vector<std::string> WaitFor(std::size_t count) {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, HANG_GUARD, [&] { return m_texts.size() >= count; });
        return m_texts;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_texts;
};

// A datagram from a chosen loopback address.
void SendFrom(const std::string& fromAddress, const std::string& text, std::uint16_t port) {
    DatagramSocket socket;
    socket.Bind({fromAddress, 0});
    socket.SendTo(Of(text), {"127.0.0.1", port});
}

// Waits for one datagram on socket, or answers "" after a bound.
std::string ReceiveOn(DatagramSocket& socket) {
    timeval bound{HANG_GUARD.count(), 0};
    setsockopt(socket.Descriptor(), SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof(bound));
    char buffer[256];
    const ssize_t received = recv(socket.Descriptor(), buffer, sizeof(buffer), 0);
    return received > 0 ? std::string(buffer, static_cast<std::size_t>(received)) : "";
}

TEST(UdpReceiverTest, DeliversOnlyTheTargetsNonEmptyDatagramsAndKeepsListening) {
    Inbox inbox;
    UdpReceiver receiver("127.0.0.1", 0, inbox.Receiver());

    SendFrom("127.0.0.2", "from a stranger", receiver.LocalPort());
    SendFrom("127.0.0.1", "", receiver.LocalPort());
    SendFrom("127.0.0.1", "first", receiver.LocalPort());
    SendFrom("127.0.0.1", "second", receiver.LocalPort());

    EXPECT_EQ(inbox.WaitFor(2), (std::vector<std::string>{"first", "second"}));
}

TEST(UdpReceiverTest, TheAnyAddressTakesEverySender) {
    Inbox inbox;
    UdpReceiver receiver("0.0.0.0", 0, inbox.Receiver());

    SendFrom("127.0.0.2", "two", receiver.LocalPort());
    SendFrom("127.0.0.1", "one", receiver.LocalPort());

    EXPECT_EQ(inbox.WaitFor(2), (std::vector<std::string>{"two", "one"}));
}

TEST(UdpReceiverTest, AnswersItsPeerUntilClosed) {
    DatagramSocket peer;
    peer.Bind({"127.0.0.1", 0});
    UdpReceiver receiver("127.0.0.1", 0, nullptr, peer.LocalEndPoint());
    UdpReceiver withoutPeer("127.0.0.1", 0, nullptr);

    EXPECT_EQ(receiver.Send(Of("pong")), 4);
    EXPECT_EQ(ReceiveOn(peer), "pong");
    EXPECT_EQ(withoutPeer.Send(Of("pong")), 0);

    receiver.Close();
    receiver.Close();
    EXPECT_EQ(receiver.Send(Of("late")), 0);
}

TEST(UdpReceiverTest, NothingIsDeliveredAfterClose) {
    Inbox inbox;
    UdpReceiver receiver("127.0.0.1", 0, inbox.Receiver());
    const std::uint16_t port = receiver.LocalPort();
    SendFrom("127.0.0.1", "before", port);
    ASSERT_EQ(inbox.WaitFor(1).size(), 1u);

    receiver.Close();
    SendFrom("127.0.0.1", "after", port);

    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(inbox.WaitFor(1), (std::vector<std::string>{"before"}));
}

TEST(UdpReceiverTest, ItsOwnReceiverMayCloseIt) {
    Inbox inbox;
    UdpReceiver* self = nullptr;
    auto deliver = inbox.Receiver();
    UdpReceiver receiver("127.0.0.1", 0, [&](const Bytes& data) {
        deliver(data);
        self->Close();
    });
    self = &receiver;
    SendFrom("127.0.0.1", "only", receiver.LocalPort());
    ASSERT_EQ(inbox.WaitFor(1).size(), 1u);
    SendFrom("127.0.0.1", "never", receiver.LocalPort());

    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(inbox.WaitFor(1), (std::vector<std::string>{"only"}));
    EXPECT_EQ(receiver.Send(Of("x")), 0);
}

TEST(UdpSenderTest, SendsToItsPeerEitherWay) {
    DatagramSocket peer;
    peer.Bind({"127.0.0.1", 0});
    UdpSender sender("127.0.0.1", peer.LocalEndPoint().port);

    EXPECT_EQ(sender.SendSync(Of("sync")), 4);
    EXPECT_EQ(ReceiveOn(peer), "sync");

    std::mutex mutex;
    std::condition_variable done;
    int sent = -1;
    sender.Send(Of("async!"), [&](int count) {
        std::lock_guard lock(mutex);
        sent = count;
        done.notify_all();
    });
    EXPECT_EQ(ReceiveOn(peer), "async!");
    std::unique_lock lock(mutex);
    done.wait_for(lock, HANG_GUARD, [&] { return sent >= 0; });
    EXPECT_EQ(sent, 6);
}

TEST(UdpSenderTest, AClosedSenderSendsNothing) {
    DatagramSocket peer;
    peer.Bind({"127.0.0.1", 0});
    UdpSender sender("127.0.0.1", peer.LocalEndPoint().port);
    sender.Close();
    sender.Close();
    Platform::Log::ScopedCapture log;

    bool called = false;
    sender.Send(Of("x"), [&](int) { called = true; });
    EXPECT_THROW(sender.SendSync(Of("x")), Platform::IOException);

    EXPECT_TRUE(log.Contains("udp send err:"));
    EXPECT_FALSE(called);
    EXPECT_THROW(UdpSender("not an address", 1), Platform::ArgumentException);
}

TEST(IPTest, TheLocalAddressIsTheEndOfTheRouteToTheProbe) {
    VRDA::Tests::Support::TempDirectory directory;
    std::ofstream(directory / "settings.toml") << "[framework]\nip_route_probe_address = \"127.0.0.2\"\n";
    Platform::Settings settings({directory / "settings.toml", directory / "none.toml"});
    Platform::ScopedSettingsOverride scope(settings);

    EXPECT_EQ(IP::LocalIPAddressSync(), "127.0.0.1");

    std::mutex mutex;
    std::condition_variable done;
    std::string address;
    IP::LocalIPAddress([&](const std::string& found) {
        std::lock_guard lock(mutex);
        address = found;
        done.notify_all();
    });
    std::unique_lock lock(mutex);
    done.wait_for(lock, HANG_GUARD, [&] { return !address.empty(); });
    EXPECT_EQ(address, "127.0.0.1");
}

}  // namespace
