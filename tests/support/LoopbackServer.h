/*
 * Opens a listening socket in the constructor and, given a reply, serves a single client on a
 * thread that the destructor joins.
 */
#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

namespace torvane {

/// Listens on the loopback interface and gives one request a fixed reply. Without a reply it never answers.
class LoopbackServer {
public:
    explicit LoopbackServer(const std::string& reply = "") {
        // Keeps HTTP clients that honour it from going through a proxy; it stays set for the whole
        // process.
        setenv("no_proxy", "*", 1);
        socklen_t size = sizeof m_Address;
        auto* address = reinterpret_cast<sockaddr*>(&m_Address);
        // The port is left at 0, so the system picks a free one and getsockname stores it for
        // Host.
        EXPECT_TRUE(bind(m_Socket, address, size) == 0 && listen(m_Socket, 1) == 0 &&
                    getsockname(m_Socket, address, &size) == 0);
        if (!reply.empty()) m_Thread = std::jthread([this, reply] { Serve(reply); });
    }

    ~LoopbackServer() {
        // Wakes a thread still waiting in accept. The socket is closed only after the join, so its
        // number cannot be reused meanwhile.
        shutdown(m_Socket, SHUT_RDWR);
        m_Thread = {};
        close(m_Socket);
    }

    std::string Host() const { return fmt::format("127.0.0.1:{}", ntohs(m_Address.sin_port)); }
    std::string Url() const { return "http://" + Host() + "/"; }

private:
    void Serve(const std::string& reply) const {
        const int client = accept(m_Socket, nullptr, nullptr);
        std::array<char, 1024> request{};
        if (recv(client, request.data(), request.size(), 0) > 0) send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(client);
    }

    int m_Socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in m_Address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::jthread m_Thread;
};

}  // namespace torvane
