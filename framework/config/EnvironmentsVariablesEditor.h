/*
 * Holds the tunable numbers, tweens and asset names of the mini-games, one record for each,
 * gathered in EnvironmentsVariablesEditor. ConfigReader walks from that record into the others
 * through Fields, and an error carries the path of the field it concerns. A faulty value leaves
 * its member at the initial value and reading goes on, so one bad mini-game record does not stop
 * the others from loading. Nearly all keys are required, even where the code gives an initial
 * value.
 */
#pragma once
// Section Environments of the configuration asset: one record per mini-game.
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/common/Color.h"
#include "framework/motion/AnimationCurve.h"
#include "framework/motion/DefaultTween.h"

struct PubVars {
    DefaultTween PubBottleMoveTween;
    float PubBottleLiquidDropDuration = 0.8f;
    // Must be a whole number in the JSON: 3 is read, while 3.0 is reported and the member keeps
    // its initial 3.
    int TargetBottleAmount = 3;
    DefaultTween GlassShakeTween;
    float GlassShakeDuration = 0.5f;
    DefaultTween PipeMoveTween;
    DefaultTweenDelay GlassMoveTween;
    float DrinkDuration = 1.5f;
    float DelayAfterGlassMoved = 0.4f;
    float DelayForNotification = 0.4f;
    template <class R>
    void Fields(R& r) {
        r("PubBottleMoveTween", PubBottleMoveTween);
        r("PubBottleLiquidDropDuration", PubBottleLiquidDropDuration);
        r("TargetBottleAmount", TargetBottleAmount);
        r("GlassShakeTween", GlassShakeTween);
        r("GlassShakeDuration", GlassShakeDuration);
        r("PipeMoveTween", PipeMoveTween);
        r("GlassMoveTween", GlassMoveTween);
        r("DrinkDuration", DrinkDuration);
        // The two delays from here on are optional; an asset without them gets 0.4 for both and no
        // error.
        r.Optional("DelayAfterGlassMoved", DelayAfterGlassMoved);
        r.Optional("DelayForNotification", DelayForNotification);
    }
};

struct NailSalonVars {
    std::vector<std::string> Hands;  // sprites
    DefaultTweenFloat ShakeTween;
    // A loop count and so an int, unlike the float delay below it, which accepts 1 as well as 0.5.
    int ShakeLoopAmount = 4;
    float DelayAfterRasp = 0.5f;
    int RequiredNailToNext = 5;
    template <class R>
    void Fields(R& r) {
        r("Hands", Hands);
        r("ShakeTween", ShakeTween);
        r("ShakeLoopAmount", ShakeLoopAmount);
        r("DelayAfterRasp", DelayAfterRasp);
        r("RequiredNailToNext", RequiredNailToNext);
    }
};

struct PromNightVars {
    DefaultTween BoyMoveTween;
    // Required in spite of its initial value: an absent key is reported while 0.5 stays in use.
    float PopupDelayAfterBoyAppear = 0.5f;
    template <class R>
    void Fields(R& r) {
        r("BoyMoveTween", BoyMoveTween);
        r("PopupDelayAfterBoyAppear", PopupDelayAfterBoyAppear);
    }
};

struct HomeChillVars {
    float DelayDogJumpAfterFire = 1;
    // The same tween type as the dog's jump in VetVars, but a separate value; changing one leaves
    // the other as it was.
    DefaultTweenJump DogJumpTween;
    template <class R>
    void Fields(R& r) {
        r("DelayDogJumpAfterFire", DelayDogJumpAfterFire);
        r("DogJumpTween", DogJumpTween);
    }
};

struct RomanticDateVars {
    float DelayAfterCandleTap = 0.5f;
    float DelayAfterCandleLit = 1;
    template <class R>
    void Fields(R& r) {
        r("DelayAfterCandleTap", DelayAfterCandleTap);
        r("DelayAfterCandleLit", DelayAfterCandleLit);
    }
};

struct VetVars {
    // Exactly two numbers, lower bound in x and upper in y as in the initial 5 to 15. An array of
    // another length is reported and both bounds stay.
    glm::vec2 WeightRange{5, 15};
    float WeightingIncreasePeriod = 0.1f;
    DefaultTween VaccineTween;
    DefaultTweenJump DogJumpTween;
    template <class R>
    void Fields(R& r) {
        r("WeightRange", WeightRange);
        r.Optional("WeightingIncreasePeriod", WeightingIncreasePeriod);
        r("VaccineTween", VaccineTween);
        r("DogJumpTween", DogJumpTween);
    }
};

struct StreamerDinoGameVars {
    // The pair is taken over only when both entries are numbers, so a fault in one never mixes a
    // new bound with an old one.
    glm::vec2 BlockSpawnRange{1, 2};
    float BlockMoveDuration = 3;
    DefaultTweenJump PlayerJumpTween;
    // Names, Messages and Emojis are separate lists whose lengths are not compared, so an index
    // valid in one may be past the end of another.
    std::vector<std::string> Names;
    std::vector<std::string> Messages;
    std::vector<std::string> Emojis;  // sprites
    template <class R>
    void Fields(R& r) {
        r("BlockSpawnRange", BlockSpawnRange);
        r("BlockMoveDuration", BlockMoveDuration);
        r("PlayerJumpTween", PlayerJumpTween);
        r("Names", Names);
        r("Messages", Messages);
        r("Emojis", Emojis);
    }
};

struct RentSurfboardVars {
    std::vector<std::string> Surfboards;  // sprites
    std::string BeachClothesHandler;      // template
    template <class R>
    void Fields(R& r) {
        r("Surfboards", Surfboards);
        r("BeachClothesHandler", BeachClothesHandler);
    }
};

struct KissRobertVars {
    float ValueIncreasePerTap = 0.1f;
    float DelayAfterKiss = 1;
    template <class R>
    void Fields(R& r) {
        r("ValueIncreasePerTap", ValueIncreasePerTap);
        r("DelayAfterKiss", DelayAfterKiss);
    }
};

struct StreamerGame2Vars {
    // A curve where ArrowAmountPerLevel is one fixed number, so speed can vary while the arrow
    // count has a single setting.
    AnimationCurve RotationSpeedPerLevel;
    int ArrowAmountPerLevel = 6;
    std::vector<engine::Color> BackgroundColors;
    template <class R>
    void Fields(R& r) {
        r("RotationSpeedPerLevel", RotationSpeedPerLevel);
        r("ArrowAmountPerLevel", ArrowAmountPerLevel);
        r("BackgroundColors", BackgroundColors);
    }
};

struct AmusementParkVars {
    // 2 stands for 20 percent. A fraction such as 0.2 is refused as not a whole number, and the 2
    // stays.
    int BombProb = 2;  // chances out of 10
    float GameDuration = 20;
    // A faulty entry becomes 0 and keeps its place: [5, "x", 10] gives 5, 0, 10 and one error.
    std::vector<int> PointList;
    template <class R>
    void Fields(R& r) {
        r("BombProb", BombProb);
        r("GameDuration", GameDuration);
        r("PointList", PointList);
    }
};

struct IceCreamVars {
    // Crash and fade are separate tweens, each with its own required key.
    DefaultTween IceCreamCrashTween;
    DefaultTween IceCreamFadeTween;
    float GirlBucketDelay = 0.5f;
    template <class R>
    void Fields(R& r) {
        r("IceCreamCrashTween", IceCreamCrashTween);
        r("IceCreamFadeTween", IceCreamFadeTween);
        r("GirlBucketDelay", GirlBucketDelay);
    }
};

// A new mini-game needs a member here and a line in Fields; without the line it keeps its initial
// values and no error tells of it.
struct EnvironmentsVariablesEditor {
    std::string ShoppingItemsHandler;  // template
    PubVars Pub;
    NailSalonVars NailSalon;
    PromNightVars PromNight;
    HomeChillVars HomeChill;
    RomanticDateVars RomanticDate;
    VetVars Vet;
    StreamerDinoGameVars streamerDinoGame;
    RentSurfboardVars RentSurfboard;
    KissRobertVars KissRobert;
    StreamerGame2Vars StreamerGame2;
    AmusementParkVars AmusementPark;
    IceCreamVars IceCream;
    template <class R>
    void Fields(R& r) {
        r("ShoppingItemsHandler", ShoppingItemsHandler);
        r("Pub", Pub);
        r("NailSalon", NailSalon);
        r("PromNight", PromNight);
        r("HomeChill", HomeChill);
        r("RomanticDate", RomanticDate);
        r("Vet", Vet);
        // Keys are case-sensitive, and this one starts with a small letter, unlike its neighbours.
        // Changing it here alone would make the section count as missing.
        r("streamerDinoGame", streamerDinoGame);
        r("RentSurfboard", RentSurfboard);
        r("KissRobert", KissRobert);
        r("StreamerGame2", StreamerGame2);
        r("AmusementPark", AmusementPark);
        r("IceCream", IceCream);
    }
};
