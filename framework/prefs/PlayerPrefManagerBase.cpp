/*
 * Keeps two coin figures: the saved total and an in-level count copied from it on enable and at
 * level start. Earning and spending change the count, and the game reset or ForceCoins writes it
 * back. The level-start and reset handlers are virtual and run through subscriptions made on
 * enable, so a subclass can add its own loading and saving.
 */
#include "framework/prefs/PlayerPrefManagerBase.h"

#include <algorithm>

#include "engine/core/common/Log.h"
#include "engine/platform/storage/Prefs.h"
#include "framework/managers/GameManagerBase.h"
#include "framework/prefs/PlayerPrefManager.h"

namespace TulvoSDK {

int PlayerPrefManagerBase::GetInt(const std::string& key, int defaultValue) {
    return engine::Prefs::GetInt(key, defaultValue);
}
void PlayerPrefManagerBase::SetInt(const std::string& key, int value) { engine::Prefs::SetInt(key, value); }
bool PlayerPrefManagerBase::GetBool(const std::string& key, bool defaultValue) {
    return engine::Prefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}
void PlayerPrefManagerBase::SetBool(const std::string& key, bool value) { engine::Prefs::SetInt(key, value ? 1 : 0); }
std::string PlayerPrefManagerBase::GetString(const std::string& key) { return engine::Prefs::GetString(key, ""); }
void PlayerPrefManagerBase::SetString(const std::string& key, const std::string& value) {
    engine::Prefs::SetString(key, value);
}

void PlayerPrefManagerBase::SetCurrentLevel(int level) {
    // Setting the same level again does nothing, so the high score is not compared either.
    if (level == m_CurrentLevel) return;
    m_CurrentLevel = level;
    engine::Log::Error("m_CurrentLevel=>" + std::to_string(level));
    if (level > HighScoreLevel()) {
        SetHighScoreLevel(level);
        engine::Log::Error("HighScoreLevel=>" + std::to_string(HighScoreLevel()));
    }
}

void PlayerPrefManagerBase::AdvanceLevel() {
    if (m_CurrentLevel < MaxLevel) SetCurrentLevel(m_CurrentLevel + 1);
}

int PlayerPrefManagerBase::AddCoins(int coins, long long delta) {
    // Adding in 64 bits keeps the sum from overflowing int before the clamp: 999999990 plus 50
    // gives 999999999, and 30 minus 50 gives 0.
    long long sum = static_cast<long long>(coins) + delta;
    return static_cast<int>(std::clamp<long long>(sum, 0, CoinsCap));
}

void PlayerPrefManagerBase::SetMidLevelCoins(int value) {
    value = std::clamp(value, 0, CoinsCap);
    _midLevelCoins = value;
    OnCoinsAmountChanged.Raise(value);
}

void PlayerPrefManagerBase::ForceCoins() { SetCoinsAmount(_midLevelCoins); }

void PlayerPrefManagerBase::ForceUpdateCoins(int value) {
    // Works from the saved total, so the reload replaces the in-level count: saved 100, in-level
    // 130 and value 20 leave both at 120.
    SetCoinsAmount(AddCoins(CoinsAmount(), value));
    SetMidLevelCoins(CoinsAmount());
}

void PlayerPrefManagerBase::ClearPlayerPrefs() { engine::Prefs::DeleteAll(); }

void PlayerPrefManagerBase::OnEnable() {
    // Loads the coins at once rather than waiting for the first level start; the call is virtual,
    // so a subclass's override runs here too.
    OnLevelStarted();
    gameReset = GameManagerBase::OnGameReset.Subscribe([h = engine::Handle<PlayerPrefManagerBase>(this)] {
        if (h) h->OnGameReset();
    });
    levelStarted = GameManagerBase::OnLevelStarted.Subscribe([h = engine::Handle<PlayerPrefManagerBase>(this)] {
        if (h) h->OnLevelStarted();
    });
}

void PlayerPrefManagerBase::OnDisable() {
    gameReset = {};
    levelStarted = {};
}

void PlayerPrefManagerBase::OnLevelStarted() { SetMidLevelCoins(CoinsAmount()); }

void PlayerPrefManagerBase::OnGameReset() { SetCoinsAmount(_midLevelCoins); }

}  // namespace TulvoSDK
