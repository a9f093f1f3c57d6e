// Raw HTTP replies from a server, through curl and our transfer's header and body handling: a local
// socket answers each request with the input's bytes and closes.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

#include <curl/curl.h>

#include "host/net/HttpRequest.h"
#include "host/net/HttpResponse.h"
#include "host/net/HttpTransfer.h"

namespace {

// A listening socket on 127.0.0.1 with a port of the system's choosing.
int Listen(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(fd, 4) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        std::abort();
    port = ntohs(address.sin_port);
    return fd;
}

// Reads the request up to its blank line, answers with the reply and hangs up.
void Answer(int listener, const std::string& reply) {
    const int fd = accept(listener, nullptr, nullptr);
    if (fd < 0) return;
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        request.append(buffer, static_cast<std::size_t>(got));
    }
    std::size_t sent = 0;
    while (sent < reply.size()) {
        const ssize_t put = send(fd, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (put <= 0) break;
        sent += static_cast<std::size_t>(put);
    }
    shutdown(fd, SHUT_RDWR);
    close(fd);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int port = 0;
    static const int listener = Listen(port);
    const std::string reply(reinterpret_cast<const char*>(data), size);
    std::thread server(Answer, listener, reply);
    {
        host::HttpTransfer transfer(host::HttpRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/f"),
                                    [](const host::HttpResponse&) {});
        curl_easy_setopt(transfer.handle(), CURLOPT_TIMEOUT_MS, 2000L);
        const CURLcode code = curl_easy_perform(transfer.handle());
        const host::HttpResponse response = transfer.Finish(code);
        for (const auto& field : response.headers()) response.header(field.name);
    }
    server.join();
    return 0;
}
