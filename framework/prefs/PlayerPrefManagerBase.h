#pragma once
// Every saved value of the game as a typed property over the preference store (engine::Prefs). Getters
// read with the default shown; setters store at once and the frame's end saves. Bools are stored as 0
// and 1 and read true only for 1. Coins live as an in-level count: loaded from the saved total at level
// start, changed by every earning and spending (raising OnCoinsAmountChanged), written back at the game
// reset.
#include <limits>
#include <string>

#include "engine/core/Event.h"
#include "engine/platform/storage/Prefs.h"
#include "framework/core/SceneSingleton.h"

namespace TulvoSDK {

class PlayerPrefManager;

class PlayerPrefManagerBase : public SceneSingleton<PlayerPrefManager> {
public:
    static inline engine::Event<int> OnCoinsAmountChanged;  // the new in-level coin count
    static inline int DefaultStartlevel = 1;                // default of "HighScoreLevel"
    static constexpr int CoinsCap = 999999999;              // saved and in-level coins stay within 0..CoinsCap
    // "HighScoreLevel" reads within 1..MaxLevel. The level number counts on after the last diary memory
    // (the levels after it replay memories), so the bound only keeps the count from overflowing.
    static constexpr int MaxLevel = std::numeric_limits<int>::max();

    // Saved keys (whole numbers read with their range: see engine::Prefs::GetInt)
    static int CoinsAmount() { return engine::Prefs::GetInt("CoinsAmount", 0, 0, CoinsCap); }
    static void SetCoinsAmount(int v) { SetInt("CoinsAmount", v); }
    static bool IsSFXMuted() { return GetBool("IsSFXMuted", false); }
    static void SetIsSFXMuted(bool v) { SetBool("IsSFXMuted", v); }
    static bool IsMusicMuted() { return GetBool("IsMusicMuted", false); }
    static void SetIsMusicMuted(bool v) { SetBool("IsMusicMuted", v); }
    static bool IsHapticEnabled() { return GetBool("IsHapticEnabled", true); }
    static void SetIsHapticEnabled(bool v) { SetBool("IsHapticEnabled", v); }
    static bool IsReplayUnlock() { return GetBool("IsReplayUnlock", false); }
    static void SetIsReplayUnlock(bool v) { SetBool("IsReplayUnlock", v); }
    static int SelectedDoll() { return GetInt("SelectedDoll", 0); }
    static void SetSelectedDoll(int v) { SetInt("SelectedDoll", v); }
    static int SelectedDog() { return GetInt("SelectedDog", 0); }
    static void SetSelectedDog(int v) { SetInt("SelectedDog", v); }
    static int SelectedBoy() { return GetInt("SelectedBoy", 0); }
    static void SetSelectedBoy(int v) { SetInt("SelectedBoy", v); }
    static int SelectedGirl() { return GetInt("SelectedGirl", 0); }
    static void SetSelectedGirl(int v) { SetInt("SelectedGirl", v); }
    static int SelectedRobert() { return GetInt("SelectedBoy", 0); }  // shares the boy's key
    static void SetSelectedRobert(int v) { SetInt("SelectedBoy", v); }
    static int IsSideButtonsUnlocked() { return GetInt("IsSideButtonsUnlocked", 0); }
    static void SetIsSideButtonsUnlocked(int v) { SetInt("IsSideButtonsUnlocked", v); }
    static int UnlockedEnvironments() { return GetInt("UnlockedEnvironments", 0); }
    static void SetUnlockedEnvironments(int v) { SetInt("UnlockedEnvironments", v); }
    static int IsPageTurned() { return GetInt("IsPageTurned", 0); }
    static void SetIsPageTurned(int v) { SetInt("IsPageTurned", v); }
    static int IsFirstPagesUnlocked() { return GetInt("IsFirstPagesUnlocked", 0); }
    static void SetIsFirstPagesUnlocked(int v) { SetInt("IsFirstPagesUnlocked", v); }
    static int IsSecondsPagesUnlocked() { return GetInt("IsSecondsPagesUnlocked", 0); }
    static void SetIsSecondsPagesUnlocked(int v) { SetInt("IsSecondsPagesUnlocked", v); }
    static int HighScoreLevel() { return engine::Prefs::GetInt("HighScoreLevel", DefaultStartlevel, 1, MaxLevel); }
    static void SetHighScoreLevel(int v) { SetInt("HighScoreLevel", v); }

    // In memory
    int CurrentLevel() const { return m_CurrentLevel; }
    void SetCurrentLevel(int level);  // also raises "HighScoreLevel" to it when higher
    void AdvanceLevel();              // the next level number, held at MaxLevel
    int MidLevelCoins() const { return _midLevelCoins; }
    void SetMidLevelCoins(int value);                 // clamped to 0..CoinsCap; raises OnCoinsAmountChanged
    static int AddCoins(int coins, long long delta);  // saturates within 0..CoinsCap

    // Coins
    void ForceCoins();                 // commits the in-level count now
    void ForceUpdateCoins(int value);  // adds to the saved amount, then reloads the in-level count
    static void ClearPlayerPrefs();

    // Store access (bools as 0/1)
    static int GetInt(const std::string& key, int defaultValue);
    static void SetInt(const std::string& key, int value);
    static bool GetBool(const std::string& key, bool defaultValue);
    static void SetBool(const std::string& key, bool value);
    static std::string GetString(const std::string& key);
    static void SetString(const std::string& key, const std::string& value);

protected:
    void OnEnable() override;  // loads the coins, then follows the level start and the game reset
    void OnDisable() override;
    virtual void OnLevelStarted();
    virtual void OnGameReset();

private:
    int m_CurrentLevel = 0;
    int _midLevelCoins = 0;
    engine::Subscription levelStarted;
    engine::Subscription gameReset;
};

}  // namespace TulvoSDK
