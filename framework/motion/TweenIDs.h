#pragma once
// Fixed tween ids (a game reset spares the animators tagged with IdsBase) and the managers' fixed
// execution-order numbers (lower wakes and updates earlier).
#include <string>
#include <utility>
#include <vector>

class TweenIDsBase {
public:
    static constexpr int RateUsRays = -100;
    static constexpr int NoKillOnReset = -90;
    static constexpr int Default = -80;
    static inline const std::vector<int> IdsBase = {RateUsRays, NoKillOnReset};  // not reset by a game reset

    static const std::vector<int>& IdsToExcludeFromGameReset();            // IdsBase, then TweenIDs::Ids
    static std::vector<std::pair<std::string, int>> ValuesDropdownData();  // (name, value), the game's first
    static bool IsExcludedFromGameReset(int id);
};

class TweenIDs : public TweenIDsBase {
public:
    static constexpr int Example = 1;
    static inline const std::vector<int> Ids = {Example};
};

struct eExecutionOrderBase {
    static constexpr int CultureInfoManager = -1000;
    static constexpr int QAReportManager = -400;
    static constexpr int StorageManager = -300;
    static constexpr int AnalyticsManager = -200;
    static constexpr int PoolManager = -85;
    static constexpr int AdsManager = -80;
    static constexpr int InputManager = -75;
    static constexpr int GameManager = -70;
    static constexpr int LevelManager = -65;
    static constexpr int MenuManager = -60;
    static constexpr int MenuScreenRef = -55;
    static constexpr int SoundManager = -50;
    static constexpr int Animator = -10;
    static constexpr int CameraBehaviour = 100;
    static constexpr int CameraManager = 101;
};
