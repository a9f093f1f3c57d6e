#pragma once
// UnusedPort: a TCP port on 127.0.0.1 that is bound but never listened on, so a connection to it is
// refused for as long as this object lives (and no other program can take the port meanwhile).

namespace host::test {

class UnusedPort {
public:
    UnusedPort();
    ~UnusedPort();
    UnusedPort(const UnusedPort&) = delete;
    UnusedPort& operator=(const UnusedPort&) = delete;

    int port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace host::test
