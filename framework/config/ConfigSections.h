/*
 * Groups the settings for levels, tweens, menus, the doll house, rewards, input, haptics and sound
 * into records that ConfigReader fills through Fields. The initial values in the code serve two
 * purposes: they are the accepted value of an absent optional key, and the value left behind when
 * a key is faulty. A required key with an initial value is therefore still reported when it is
 * absent. Nested records are read in place, whereas lists and keyed tables are built anew and
 * replace the old content. Buttons take their timings from the tween and menu sections.
 */
#pragma once
// The smaller sections of the configuration asset: Levels, Tweens, Menus, DollHouse, DailyRewards,
// Input, Haptics and Sound. Sprites and clips are names.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/common/Color.h"
#include "framework/audio/HapticTypes.h"
#include "framework/audio/SoundTypes.h"
#include "framework/config/GameEnums.h"
#include "framework/config/SerializedDictionary.h"
#include "framework/motion/DefaultTween.h"

// Levels (kept for the editor; no code reads it)
struct LevelData {
    // The initial value does not make the key optional: a level without "Environment" is reported
    // and stays at College.
    eEnvironments Environment = eEnvironments::College;
    std::vector<eStages> Stages;
    std::vector<eWardrobes> Wardrobes;
    std::string DiaryText;
    std::vector<std::string> TextAudios;
    template <class R>
    void Fields(R& r) {
        r("Environment", Environment);
        r("Stages", Stages);
        r("Wardrobes", Wardrobes);
        r("DiaryText", DiaryText);
        r("TextAudios", TextAudios);
    }
};
struct LevelVariablesEditor {
    std::vector<LevelData> Levels;
    template <class R>
    void Fields(R& r) {
        // Required even though nothing uses the levels, so a section without the key adds an
        // error; an empty array is enough to satisfy it.
        r("Levels", Levels);
    }
};

// Tweens: the shared show, hide and fade settings
struct TweenVariablesEditor {
    DefaultTween DefaultAppearTween;
    // ExtendedButton::Close takes Duration and Ease from here. Its own 0.2 second fallback applies
    // only without a GameConfig instance, so a faulty entry here leads to DefaultTween's initial
    // values and not to that fallback.
    DefaultTween DefaultDisppearTween;
    DefaultTween DefaultFadeTween;
    DefaultTweenPunch DefaultPunchTween;
    DefaultTweenFloat BlinkTween;  // Strength: the target alpha
    template <class R>
    void Fields(R& r) {
        r("DefaultAppearTween", DefaultAppearTween);
        r("DefaultDisppearTween", DefaultDisppearTween);
        r("DefaultFadeTween", DefaultFadeTween);
        r("DefaultPunchTween", DefaultPunchTween);
        r("BlinkTween", BlinkTween);
    }
};

// Menus
struct MenuVariablesEditorBase {
    // This base has no Fields of its own. Its eight members are listed by
    // MenuVariablesEditor::Fields, and a member added here stays at its initial value until it is
    // listed there as well.
    bool OpenLevelFailedScreenAfterReviveScreen = false;
    float TimeToAllowRevive = 10;
    DefaultTweenPunch CoinPunchTween;
    // Read as an array of exactly two numbers; the initial value has the lower bound in x and the
    // upper one in y.
    glm::vec2 CoinsSpawnRange{-50, 50};
    DefaultTween SpawnMovementTween;
    DefaultTween SizeDownTween;
    DefaultTweenDelay TargetMovementTween;
    float DelayToScreenClose = 0.5f;
};
// Each delay can be left out on its own, and so can the whole record. {"DelayLevelComplete": 1}
// gives 1 and 3, and no record at all gives 2 and 3.
struct ScreenCompletedVars {
    float DelayLevelComplete = 2;
    float DelayAfterLevelCompleteStars = 3;
    template <class R>
    void Fields(R& r) {
        r.Optional("DelayLevelComplete", DelayLevelComplete);
        r.Optional("DelayAfterLevelCompleteStars", DelayAfterLevelCompleteStars);
    }
};
struct MenuVariablesEditor : MenuVariablesEditorBase {
    std::string SettingsDisabledIcon, SettingsEnabledIcon;  // sprites
    DefaultTweenDelay StarMovementTween;
    float ScreenFadeInDuration = 0.25f;
    float ScreenFadeOutDuration = 0.15f;
    // ExtendedButton::OnPointerDown uses Strength as the target scale itself, not as a factor on
    // the current scale: 0.9 ends at 0.9 even when the press interrupts the appear tween.
    DefaultTweenFloat ButtonScaleInTween;  // Strength: the pressed scale
    // Only a duration, because OnPointerUp returns to scale 1 without setting an ease.
    float ButtonScaleOutTime = 0.2f;
    DefaultTween TutorialFadeInTween;
    ScreenCompletedVars ScreenCompleted;
    template <class R>
    void Fields(R& r) {
        // The inherited members come first, under the same object as the menu's own keys, so the
        // asset shows no trace of the base type.
        r.Optional("OpenLevelFailedScreenAfterReviveScreen", OpenLevelFailedScreenAfterReviveScreen);
        r.Optional("TimeToAllowRevive", TimeToAllowRevive);
        r("CoinPunchTween", CoinPunchTween);
        r("CoinsSpawnRange", CoinsSpawnRange);
        r("SpawnMovementTween", SpawnMovementTween);
        r("SizeDownTween", SizeDownTween);
        r("TargetMovementTween", TargetMovementTween);
        r("DelayToScreenClose", DelayToScreenClose);
        r("SettingsDisabledIcon", SettingsDisabledIcon);
        r("SettingsEnabledIcon", SettingsEnabledIcon);
        r("StarMovementTween", StarMovementTween);
        r.Optional("ScreenFadeInDuration", ScreenFadeInDuration);
        r.Optional("ScreenFadeOutDuration", ScreenFadeOutDuration);
        r("ButtonScaleInTween", ButtonScaleInTween);
        r.Optional("ButtonScaleOutTime", ButtonScaleOutTime);
        r("TutorialFadeInTween", TutorialFadeInTween);
        r.Optional("ScreenCompleted", ScreenCompleted);
    }
};

// DollHouse
struct TabColorSet {
    // Both colours are required, unlike in MakeupColorPair; an absent one is reported and stays at
    // 1 in every channel.
    engine::Color OuterColor{1, 1, 1, 1}, InnerColor{1, 1, 1, 1};
    template <class R>
    void Fields(R& r) {
        r("OuterColor", OuterColor);
        r("InnerColor", InnerColor);
    }
};
struct DollHouseVariablesEditor {
    struct RoomItemData {
        // SecondItemVariations may be absent and is then empty, so a reader must not index it
        // without checking its size.
        std::vector<std::string> ItemVariations, SecondItemVariations;  // sprites
        std::string ItemLocked;
        std::vector<std::string> MarketIcons;
        std::string ItemMarketIcon;
        int Price = 100;
        bool IsRV = false;
        template <class R>
        void Fields(R& r) {
            r("ItemVariations", ItemVariations);
            r.Optional("SecondItemVariations", SecondItemVariations);
            r("ItemLocked", ItemLocked);
            r("MarketIcons", MarketIcons);
            r("ItemMarketIcon", ItemMarketIcon);
            r.Optional("Price", Price);
            r.Optional("IsRV", IsRV);
        }
    };
    // The record around the list makes a room's entry an object with a "RoomItems" array.
    struct RoomData {
        std::vector<RoomItemData> RoomItems;
        template <class R>
        void Fields(R& r) {
            r("RoomItems", RoomItems);
        }
    };

    // One colour pair for each combination of active or not and purchased or not.
    TabColorSet TabActivePurchasedColor, TabActiveNotPurchasedColor, TabDectivePurchasedColor,
        TabDeactiveNotPurchasedColor;
    float DelayToDollHouseButton = 0.5f;
    float DelayToFadeOutAfterUnlockRoom = 1;
    float DelayToEnterRoomAfterUnlock = 0.5f;
    std::string UnlockedIcon;
    engine::Color UnlockedBackgroundColor{1, 1, 1, 1};
    DefaultTweenDelay BackgroundFadeTween;
    float DelayNewRoomPopup = 0.5f;
    DefaultTweenPunch PunchScaleTween;
    float DelayToReactivateRooms = 0.5f;
    // Keyed by room name; a room the asset does not list has no entry and adds no error.
    SerializedDictionary<eRooms, RoomData> RoomsDict;
    DefaultTween FrameMoveTween;
    template <class R>
    void Fields(R& r) {
        r("TabActivePurchasedColor", TabActivePurchasedColor);
        r("TabActiveNotPurchasedColor", TabActiveNotPurchasedColor);
        r("TabDectivePurchasedColor", TabDectivePurchasedColor);
        r("TabDeactiveNotPurchasedColor", TabDeactiveNotPurchasedColor);
        r("DelayToDollHouseButton", DelayToDollHouseButton);
        r("DelayToFadeOutAfterUnlockRoom", DelayToFadeOutAfterUnlockRoom);
        r("DelayToEnterRoomAfterUnlock", DelayToEnterRoomAfterUnlock);
        r("UnlockedIcon", UnlockedIcon);
        r("UnlockedBackgroundColor", UnlockedBackgroundColor);
        r("BackgroundFadeTween", BackgroundFadeTween);
        r("DelayNewRoomPopup", DelayNewRoomPopup);
        r("PunchScaleTween", PunchScaleTween);
        r("DelayToReactivateRooms", DelayToReactivateRooms);
        r("RoomsDict", RoomsDict);
        r("FrameMoveTween", FrameMoveTween);
    }
};

// DailyRewards
struct DailyRewardsEditor {
    enum class eRewardType { Item = 0, Coin = 1 };
    struct RewardData {
        eRewardType RewardType = eRewardType::Coin;
        int RewardAmount = 0;
        std::string RewardItem;  // sprite
        template <class R>
        void Fields(R& r) {
            // The type is the only required key, so an item can leave out the amount, which stays
            // 0, and a coin reward can leave out the sprite, which stays empty.
            r("RewardType", RewardType);
            r.Optional("RewardAmount", RewardAmount);
            r.Optional("RewardItem", RewardItem);
        }
    };
    std::vector<RewardData> Rewards;  // in day order
    template <class R>
    void Fields(R& r) {
        r("Rewards", Rewards);
    }
};
// Stands outside the struct because a template cannot be specialised inside a class, and must come
// before the first use of the enum's names.
template <>
struct EnumNames<DailyRewardsEditor::eRewardType> {
    // Position gives the value: "Coin" is at index 1 and parses to Coin = 1. The whole number 1 is
    // accepted too, but 2 is refused because the table has two names. A new enum value needs its
    // name at the matching position.
    static constexpr auto Names = NameTable("Item", "Coin");
};

// Input
struct InputVariablesEditorBase {
    glm::vec2 DragSensitivity{1, 1};
};
struct InputVariablesEditor : InputVariablesEditorBase {
    template <class R>
    void Fields(R& r) {
        // Lists the base's member; as it is optional, an empty object is valid and leaves both
        // axes at 1.
        r.Optional("DragSensitivity", DragSensitivity);
    }
};

// Haptics
struct HapticVariablesEditor {
    SerializedDictionary<eHaptics, HapticTypes> HapticsData;  // an interaction without an entry has no pulse
    float DelayBetweenHaptics = 0.1f;                         // seconds of scaled game time
    template <class R>
    void Fields(R& r) {
        // The table must be present but may be empty. Without a ButtonTap entry, button presses
        // give no pulse.
        r("HapticsData", HapticsData);
        r.Optional("DelayBetweenHaptics", DelayBetweenHaptics);
    }
};

// Sound
struct SoundVariables {
    std::string Clip;
    float Volume = 1;
    float Pitch = 1;
    template <class R>
    void Fields(R& r) {
        // {"Clip": "x"} is a complete entry, played with volume 1 and pitch 1 as its settings.
        r("Clip", Clip);
        r.Optional("Volume", Volume);
        r.Optional("Pitch", Pitch);
    }
};
struct SoundVariablesEditor {
    float TextReadVolume = 0.5f;
    // Each of the three tables parses its keys against its own enum, so a sound name has to be
    // listed for the enum of the table it stands in.
    SerializedDictionary<eSFXTypes, SoundVariables> SoundsDict;
    SerializedDictionary<eHalloweenSFX, SoundVariables> HalloweenSounds;
    SerializedDictionary<eSummerSFX, SoundVariables> SummerSounds;
    template <class R>
    void Fields(R& r) {
        r.Optional("TextReadVolume", TextReadVolume);
        r("SoundsDict", SoundsDict);
        r("HalloweenSounds", HalloweenSounds);
        r("SummerSounds", SummerSounds);
    }
};
