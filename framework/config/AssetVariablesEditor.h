/*
 * Declares plain records that ConfigReader fills from JSON through their Fields templates. The
 * walk starts at AssetVariablesEditor and goes down through lists and keyed tables to the single
 * records. A string passed to r is the key looked up in the asset, so it has to match the asset's
 * spelling. A plain r call reports an absent key, while r.Optional accepts it and keeps the
 * member's initial value. A member that is not listed in Fields is never filled.
 */
#pragma once
// Section Assets of the configuration asset: the per-environment level data, dolls, stage templates,
// wardrobes, makeup colours and the cloth tables. Sprites, templates and clips are names.
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/common/Color.h"
#include "framework/config/GameEnums.h"
#include "framework/config/SerializedDictionary.h"

struct EnvironmentDatas {
    std::string RefImage;
    std::string WardrobeCoverImage;
    std::string Environment;                 // template
    // A list keeps its length when an entry is faulty. With three names of which the second is
    // unknown, the error path ends in "[1]", and the list still has three stages, the second with
    // the enum's value 0.
    std::vector<eStages> EnvironmentStages;  // the level's stages, in order
    std::vector<eWardrobes> IncludedWardrobes;
    std::string DiaryText;
    std::vector<std::string> TextAudios;  // clips
    template <class R>
    void Fields(R& r) {
        r("RefImage", RefImage);
        r("WardrobeCoverImage", WardrobeCoverImage);
        r("Environment", Environment);
        r("EnvironmentStages", EnvironmentStages);
        r("IncludedWardrobes", IncludedWardrobes);
        r("DiaryText", DiaryText);
        r("TextAudios", TextAudios);
    }
};

struct DollData {
    std::string Doll, DollBG, DollHair, DollHiRes;  // sprites
    template <class R>
    void Fields(R& r) {
        r("Doll", Doll);
        r("DollBG", DollBG);
        r("DollHair", DollHair);
        r("DollHiRes", DollHiRes);
    }
};

struct WardrobeData {
    std::string LeftPageImage, RightPageImage, MidPart;        // sprites
    std::string TargetPositions, RightWardrobe, LeftWardrobe;  // templates
    template <class R>
    void Fields(R& r) {
        r("LeftPageImage", LeftPageImage);
        r("RightPageImage", RightPageImage);
        r("MidPart", MidPart);
        r("TargetPositions", TargetPositions);
        r("RightWardrobe", RightWardrobe);
        r("LeftWardrobe", LeftWardrobe);
    }
};

// The two colours of an eyeshadow or a lipstick.
struct MakeupColorPair {
    // Both colours may be left out, so an empty object is a valid pair with every channel at 1.
    engine::Color MainColor{1, 1, 1, 1}, SecondaryColor{1, 1, 1, 1};
    template <class R>
    void Fields(R& r) {
        r.Optional("MainColor", MainColor);
        r.Optional("SecondaryColor", SecondaryColor);
    }
};
using EyeshadowColorData = MakeupColorPair;
// The single colour still sits in an object of its own. An entry that is a bare array is reported
// as "expected an object" and keeps the default colour.
struct BlusherData {
    engine::Color MainColor{1, 1, 1, 1};
    template <class R>
    void Fields(R& r) {
        r.Optional("MainColor", MainColor);
    }
};
struct LensData {
    std::string LensImage, LensOnEyeImage, LensImageBG;  // sprites
    template <class R>
    void Fields(R& r) {
        r("LensImage", LensImage);
        r("LensOnEyeImage", LensOnEyeImage);
        r("LensImageBG", LensImageBG);
    }
};
using LipstickData = MakeupColorPair;
struct EyelashData {
    engine::Color EyelashColor{1, 1, 1, 1};
    template <class R>
    void Fields(R& r) {
        r.Optional("EyelashColor", EyelashColor);
    }
};

// The five lists are read independently and their lengths are not compared. An empty list is
// accepted, an absent one is reported as missing.
struct MakeupData {
    std::vector<EyeshadowColorData> EyeshadowColors;
    std::vector<BlusherData> BlusherDatas;
    std::vector<LensData> LensDatas;
    std::vector<LipstickData> LipstickDatas;
    std::vector<EyelashData> EyelashDatas;
    template <class R>
    void Fields(R& r) {
        r("EyeshadowColors", EyeshadowColors);
        r("BlusherDatas", BlusherDatas);
        r("LensDatas", LensDatas);
        r("LipstickDatas", LipstickDatas);
        r("EyelashDatas", EyelashDatas);
    }
};

struct ClothData {
    std::string ObjSprite;
    // Needs exactly three numbers. [1, 2] is reported and the position stays at 0, 0, 0.
    glm::vec3 PosOnDoll{0};
    int SortingOrderOnDoll = 0;
    bool IsSmall = false;
    bool IsLocked = false;
    int Price = 0;  // coins, for a locked piece
    template <class R>
    void Fields(R& r) {
        // The sprite is the one required key; a piece that gives nothing else is unlocked, not
        // small, and has price and sorting order 0.
        r("ObjSprite", ObjSprite);
        r.Optional("PosOnDoll", PosOnDoll);
        r.Optional("SortingOrderOnDoll", SortingOrderOnDoll);
        r.Optional("IsSmall", IsSmall);
        r.Optional("IsLocked", IsLocked);
        r.Optional("Price", Price);
    }
};

// Wraps the list in a record, so a cloth type's entry in the asset is an object with a "Clothes"
// array and not the array itself.
struct ClothTypeData {
    std::vector<ClothData> Clothes;
    template <class R>
    void Fields(R& r) {
        r("Clothes", Clothes);
    }
};

struct ClothTypeToRemoveData {
    std::vector<eClothTypes> TypesToRemove;
    template <class R>
    void Fields(R& r) {
        r("TypesToRemove", TypesToRemove);
    }
};

struct AssetVariablesEditor {
    std::string EnvironmentSave;  // template of the snapshot object
    // Keys are parsed as enum names. An unknown key is reported and its entry left out, while the
    // remaining entries are still read. The table is built empty and then replaces the old one as
    // a whole.
    SerializedDictionary<eEnvironments, EnvironmentDatas> Environments;
    std::vector<DollData> Dolls;
    // Shares DollData with Dolls, so an entry here needs all four sprite keys too, DollHair and
    // DollHiRes included.
    std::vector<DollData> Boys;
    SerializedDictionary<eStages, std::string> Stages;  // stage templates
    SerializedDictionary<eWardrobes, WardrobeData> Wardrobes;
    MakeupData Makeup;
    std::vector<std::string> DogSkins;  // sprites
    SerializedDictionary<eClothTypes, ClothTypeData> ClothTypesDict;
    SerializedDictionary<eClothTypes, ClothTypeToRemoveData> ClothTypeToRemoveDict;
    template <class R>
    void Fields(R& r) {
        r("EnvironmentSave", EnvironmentSave);
        r("Environments", Environments);
        r("Dolls", Dolls);
        r("Boys", Boys);
        r("Stages", Stages);
        r("Wardrobes", Wardrobes);
        r("Makeup", Makeup);
        r("DogSkins", DogSkins);
        r("ClothTypesDict", ClothTypesDict);
        r("ClothTypeToRemoveDict", ClothTypeToRemoveDict);
    }
};
