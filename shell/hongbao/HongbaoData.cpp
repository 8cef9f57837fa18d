/*
 * Loads the shared balance record on first access and writes it back on Save, changing between
 * yuan in the text and fen in memory. One bad field makes Load discard the whole record.
 */
#include "shell/hongbao/HongbaoData.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/common/Log.h"
#include "engine/platform/storage/Json.h"
#include "engine/platform/storage/Prefs.h"
#include "shell/game/GameData.h"

namespace Kesh::HongbaoStarter {

namespace {
std::unique_ptr<HongbaoData>& Instance() {
    static std::unique_ptr<HongbaoData> instance;
    return instance;
}

// Whole and fractional numbers are both accepted, from 0 up to 1e9 yuan. A missing field leaves
// out at its default, which for _USER_HONGBAO is 888 fen.
bool ReadYuan(const nlohmann::json& j, const char* key, Fen& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_number() || it->get<double>() < 0 || it->get<double>() > 1e9) return false;
    out = Money::FromYuan(it->get<double>());
    return true;
}
}  // namespace

HongbaoData& HongbaoData::inst() {
    auto& instance = Instance();
    if (!instance) instance = Load();
    return *instance;
}

std::unique_ptr<HongbaoData> HongbaoData::Load() {
    auto data = std::make_unique<HongbaoData>();
    const std::string text = GameData::GetString(SAVE_KEY, "");
    if (text.empty()) return data;
    auto parsed = engine::Json::Parse(text);
    bool ok = parsed && parsed->is_object() && ReadYuan(*parsed, "hongbaoAmount", data->hongbaoAmount) &&
              ReadYuan(*parsed, "_USER_HONGBAO", data->_USER_HONGBAO);
    if (ok) {
        auto it = parsed->find("gotNewUserHongbao");
        if (it != parsed->end()) {
            ok = it->is_boolean();
            if (ok) data->gotNewUserHongbao = it->get<bool>();
        }
    }
    if (!ok) {
        engine::Log::Error(std::string("@@@@@@@@@ unreadable ") + SAVE_KEY + "; kept as " + SAVE_KEY +
                           ".corrupt, the balance starts afresh");
        // The copy must be made here, because the next Save replaces the text under SAVE_KEY and
        // the old balance would be lost.
        GameData::SetString(std::string(SAVE_KEY) + ".corrupt", text);
        return std::make_unique<HongbaoData>();
    }
    return data;
}

// 888 fen is written as 8.88, and ReadYuan turns it back into 888. Code that changes a field must
// call this, or the change lasts only as long as the process.
void HongbaoData::Save() const {
    nlohmann::ordered_json j;
    j["hongbaoAmount"] = Money::ToYuan(hongbaoAmount);
    j["gotNewUserHongbao"] = gotNewUserHongbao;
    j["_USER_HONGBAO"] = Money::ToYuan(_USER_HONGBAO);
    GameData::SetString(SAVE_KEY, engine::Json::Dump(j));  // the store writes it to disk at the frame's end
}

void HongbaoData::ResetForTests() { Instance().reset(); }

}  // namespace Kesh::HongbaoStarter
