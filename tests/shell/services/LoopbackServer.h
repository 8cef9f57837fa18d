#pragma once
// A loopback HTTP server for the shell's services: one file at "/file" (served whole, cut after some
// bytes, with Range ignored, or missing) and an IP-location answer at "/location/ip". It records what
// the client sent.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "tests/support/LoopbackListener.h"

class LoopbackServer {
public:
    enum class FileMode { Whole, CutAfter, IgnoreRange, Missing, Grown };  // Grown: HEAD tells half the size

    LoopbackServer() {
        for (size_t i = 0; i < 100000; ++i) file.push_back(static_cast<char>((i * 7919 + i / 251) & 0xFF));
        server.Get("/file", [this](const httplib::Request& req, httplib::Response& res) { ServeFile(req, res); });
        server.Get("/location/ip", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            lastQuery = req.params;
            res.set_content(locationReply, "application/json");
        });
        listener.emplace(server);
    }
    ~LoopbackServer() { listener.reset(); }  // before the state its handlers use

    std::string Url(const std::string& path) const { return listener->Url(path); }
    void SetFileMode(FileMode mode, size_t cut = 0) {
        std::lock_guard lock(mutex);
        fileMode = mode;
        cutAfter = cut;
    }
    void SetLocationReply(std::string text) {
        std::lock_guard lock(mutex);
        locationReply = std::move(text);
    }
    std::string LastRange() {
        std::lock_guard lock(mutex);
        return lastRange;
    }
    std::multimap<std::string, std::string> LastQuery() {
        std::lock_guard lock(mutex);
        return lastQuery;
    }
    int Gets() const { return gets; }

    std::string file;  // the served bytes

private:
    void ServeFile(const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex);
        if (req.method == "GET") {
            ++gets;
            lastRange = req.get_header_value("Range");
        }
        switch (fileMode) {
            case FileMode::Missing:
                res.status = 404;
                return;
            case FileMode::Whole:
                res.set_content(file, "application/octet-stream");
                return;
            case FileMode::Grown:
                const_cast<httplib::Request&>(req).ranges.clear();
                res.set_content(req.method == "HEAD" ? file.substr(0, file.size() / 2) : file,
                                "application/octet-stream");
                return;
            case FileMode::IgnoreRange:
                const_cast<httplib::Request&>(req).ranges.clear();
                res.set_content(file, "application/octet-stream");
                return;
            case FileMode::CutAfter:
                res.set_content_provider(file.size(), "application/octet-stream",
                                         [this](size_t offset, size_t length, httplib::DataSink& sink) {
                                             if (offset >= cutAfter) return false;  // drops the connection
                                             sink.write(file.data() + offset, std::min(length, cutAfter - offset));
                                             return true;
                                         });
                return;
        }
    }

    httplib::Server server;
    std::optional<LoopbackListener> listener;
    std::mutex mutex;
    FileMode fileMode = FileMode::Whole;
    size_t cutAfter = 0;
    std::string lastRange;
    std::multimap<std::string, std::string> lastQuery;
    std::string locationReply = "{}";
    std::atomic<int> gets{0};
};
