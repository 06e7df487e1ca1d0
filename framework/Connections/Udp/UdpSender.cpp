#include "framework/Connections/Udp/UdpSender.h"

#include "platform/async/TaskScheduler.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"

namespace KestroFramework::Connections::Udp {

UdpSender::UdpSender(const std::string& targetAddress, std::uint16_t port)
    : m_shared(std::make_shared<Shared>()) {
    m_shared->udp.Connect({targetAddress, port});
}

UdpSender::~UdpSender() {
    Close();
}

int UdpSender::SendSync(const std::vector<std::uint8_t>& data) {
    std::lock_guard lock(m_shared->lockObj);
    if (m_shared->closed) {
        throw Platform::IOException("the udp sender is closed");
    }
    return m_shared->udp.Send(data);
}

void UdpSender::Send(std::vector<std::uint8_t> data, std::function<void(int)> sended) {
    {
        std::lock_guard lock(m_shared->lockObj);
        if (m_shared->closed) {
            Platform::Log::Warning("udp send err:the udp sender is closed");
            return;
        }
    }
    Platform::TaskScheduler::Default()->QueueTask(
        [shared = m_shared, data = std::move(data), sended = std::move(sended)]() {
            int sent = 0;
            try {
                std::lock_guard lock(shared->lockObj);
                if (shared->closed) {
                    throw Platform::IOException("the udp sender is closed");
                }
                sent = shared->udp.Send(data);
            } catch (const std::exception& error) {
                Platform::Log::Warning(std::string("udp send err:") + error.what());
                return;
            }
            if (sended) {
                sended(sent);
            }
        });
}

void UdpSender::Close() {
    std::lock_guard lock(m_shared->lockObj);
    if (m_shared->closed) {
        return;
    }
    m_shared->closed = true;
    m_shared->udp.Close();
}

}  // namespace KestroFramework::Connections::Udp
