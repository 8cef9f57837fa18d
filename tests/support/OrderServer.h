#pragma once
// A loopback order server for tests: answers "/pay/order/v3/query" form POSTs whose body is
// "value=" + Base64(JSON of appid, transactionId, nonceStr, timestamp, sign). The signature is checked
// with the app key of the settings file the simulated Java side reads, so no key lives in test code.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "bridge/zephdll/Utils.h"
#include "tests/support/LoopbackListener.h"

class OrderServer {
public:
    struct Trade {
        std::string tradeState = "SUCCESS";
        std::string isConsume = "false";
        std::string payId = "7";
        std::string rawReply = "";  // when set, the reply body as it is
        int delayMs = 0;            // the reply waits this long (replies to other queries go on meanwhile)
    };

    explicit OrderServer(const std::string& settingsFolder) {
        std::ifstream in(std::filesystem::path(settingsFolder) / "android_side.json");
        std::stringstream text;
        text << in.rdbuf();
        auto settings = nlohmann::json::parse(text.str(), nullptr, false);
        if (settings.is_object()) {
            appKey = settings.value("appKey", "");
            appId = settings.value("appid", "");
        }
        server.Post("/pay/order/v3/query", [this](const httplib::Request& req, httplib::Response& res) {
            ++queries;
            int delayMs = 0;
            const std::string body = Answer(req.body, delayMs);
            if (delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            res.set_content(body, "application/json");
        });
        listener.emplace(server);
    }
    ~OrderServer() { Stop(); }

    void Stop() {
        if (listener) listener->Stop();
    }
    void SetTrade(const std::string& tradeId, Trade trade) {
        std::lock_guard<std::mutex> lock(mutex);
        trades[tradeId] = trade;
    }
    std::string Url() const { return listener->Url(); }
    int Port() const { return listener->Port(); }
    int Queries() const { return queries; }
    const std::string& AppKey() const { return appKey; }

private:
    std::string Answer(const std::string& body, int& delayMs) {
        auto reply = [](const std::string& code, const std::string& msg) {
            return nlohmann::json{{"code", code}, {"retMsg", msg}}.dump();
        };
        if (body.rfind("value=", 0) != 0) return reply("400", "no value");
        auto json = nlohmann::json::parse(ZephDll::Utils::Base64Decode(body.substr(6)), nullptr, false);
        if (!json.is_object()) return reply("400", "bad value");
        ZephDll::Dictionary fields;
        std::string sign;
        for (auto& [k, v] : json.items()) {
            if (!v.is_string()) return reply("400", "bad field");
            if (k == "sign")
                sign = v.get<std::string>();
            else
                fields.emplace_back(k, v.get<std::string>());
        }
        if (appKey.empty() || sign != ZephDll::Utils::GenSign(appKey, fields)) return reply("401", "bad sign");
        if (json.value("appid", "") != appId) return reply("403", "unknown app");
        std::lock_guard<std::mutex> lock(mutex);
        auto it = trades.find(json.value("transactionId", ""));
        if (it == trades.end()) return reply("404", "no such trade");
        delayMs = it->second.delayMs;
        if (!it->second.rawReply.empty()) return it->second.rawReply;
        return nlohmann::json{{"code", "200"},
                              {"tradeState", it->second.tradeState},
                              {"isConsume", it->second.isConsume},
                              {"payId", it->second.payId}}
            .dump();
    }

    httplib::Server server;
    std::optional<LoopbackListener> listener;
    std::atomic<int> queries{0};
    std::string appKey, appId;
    std::mutex mutex;
    std::map<std::string, Trade> trades;
};
