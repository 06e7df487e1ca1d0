#pragma once

namespace VRDA::Tests::Support {

// A loopback port of the ephemeral range, bound and never listened on, for a server that must come
// back on one port across its starts. A server that allows reuse may bind it and listen beside the
// hold, while any other program's bind to port 0 skips it, a plain bind to it fails and an outgoing
// connection takes another: between the server's starts nothing else can take it.
class HeldPort {
public:
    HeldPort();
    ~HeldPort();
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;

    int Port() const noexcept { return m_port; }

private:
    int m_socket = -1;
    int m_port = 0;
};

}  // namespace VRDA::Tests::Support
