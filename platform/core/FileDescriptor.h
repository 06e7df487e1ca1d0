#pragma once

#include <unistd.h>

#include <utility>

namespace Platform {

// An open file descriptor, closed when its owner ends; -1 holds none.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) noexcept : m_fd(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            Close();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }

    int Get() const noexcept { return m_fd; }
    bool IsOpen() const noexcept { return m_fd >= 0; }
    // Hands the descriptor to a new owner (a stdio stream, say), which closes it from then on.
    int Release() noexcept { return std::exchange(m_fd, -1); }
    // False when closing reported an error (a delayed write failure).
    bool Close() noexcept {
        if (m_fd < 0) {
            return true;
        }
        return ::close(std::exchange(m_fd, -1)) == 0;
    }

private:
    int m_fd;
};

}  // namespace Platform
