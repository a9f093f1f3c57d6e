/*
 * Reserves a loopback port by binding a socket that never listens, and keeps it until destruction
 * so that nothing else takes the port.
 */
#include "tests/host/net/UnusedPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace host::test {

UnusedPort::UnusedPort() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket_ < 0) return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one; getsockname then reads back which it was.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port_ = ntohs(address.sin_port);
}

UnusedPort::~UnusedPort() {
    if (socket_ >= 0) ::close(socket_);
}

}  // namespace host::test
