#pragma once
// Runs an httplib server on a free loopback port, on a thread of its own. Construction waits until the
// server listens, up to a deadline, and throws when it does not, so the test fails saying so instead of
// hanging; destruction stops the server even when it was still starting.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

class LoopbackListener {
public:
    explicit LoopbackListener(httplib::Server& server, std::chrono::milliseconds limit = std::chrono::seconds(10))
        : server(server) {
        port = server.bind_to_any_port("127.0.0.1");
        if (port <= 0) throw std::runtime_error("loopback server: no free port on 127.0.0.1");
        thread = std::thread([this] {
            this->server.listen_after_bind();
            ended = true;
        });
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!server.is_running() && !ended && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!server.is_running()) {
            Stop();
            throw std::runtime_error("loopback server on port " + std::to_string(port) +
                                     " did not start listening within " + std::to_string(limit.count()) + " ms");
        }
    }
    ~LoopbackListener() { Stop(); }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    int Port() const { return port; }
    std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    // Safe to call twice. stop() only reaches a server that already listens, so it is repeated until the
    // listening thread has returned.
    void Stop() {
        while (thread.joinable() && !ended) {
            server.stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (thread.joinable()) thread.join();
    }

private:
    httplib::Server& server;
    std::thread thread;
    std::atomic<bool> ended{false};
    int port = 0;
};
