/*
 * Defines the enums that key the configuration tables, each paired with an EnumNames
 * specialization that lists its names as text. The names are written in the order of the enum's
 * numbers, so enum and table must be edited together. The configuration file uses these names as
 * keys, and renaming a string therefore changes what the file has to contain.
 * GameConfig::CheckReferences counts through eEnvironments and eRooms from 0 and casts each number
 * back, which needs numbering without gaps.
 */
#pragma once
// The game's shared enumerations: environments (which are also the levels and diary memories), stage
// kinds, cloth slots, wardrobe books and dollhouse rooms.
#include "framework/config/EnumNames.h"

// The environment number: the level, the diary memory's index and the key of its configuration record.
enum class eEnvironments {
    College = 0,
    Cafe = 1,
    Summer = 2,
    PromNight = 3,
    Cinema = 4,
    Skiing = 5,
    Halloween = 6,
    Vetrin = 7,
    Shelter = 8,
    Park = 9,
    Pub = 10,
    NailSalon = 11,
    RomanticDinner = 12,
    Home = 13,
    BirthdayParty = 14,
    Vet = 15,
    StreamerHome = 16,
    StreamerPhoto = 17,
    PubSharon = 18,
    HomeDepression = 19,
    RentSurfboard = 20,
    Surfing = 21,
    FoamParty = 22,
    KissRobert = 23,
    Shopping = 24,
    Park2 = 25,
    StreamerHome2 = 26,
    IceCream = 27,
    AmusementPark = 28,
    FortuneTeller = 29,
    MarriageProposal = 30,
};
// The position in the table equals the enum's number: College stands at 0 and Shopping at 24. A
// new environment goes at the end of both lists; inserting one in the middle would shift the
// number of every later level.
template <>
struct EnumNames<eEnvironments> {
    static constexpr auto Names = NameTable(
        "College", "Cafe", "Summer", "PromNight", "Cinema", "Skiing", "Halloween", "Vetrin", "Shelter", "Park", "Pub",
        "NailSalon", "RomanticDinner", "Home", "BirthdayParty", "Vet", "StreamerHome", "StreamerPhoto", "PubSharon",
        "HomeDepression", "RentSurfboard", "Surfing", "FoamParty", "KissRobert", "Shopping", "Park2", "StreamerHome2",
        "IceCream", "AmusementPark", "FortuneTeller", "MarriageProposal");
};

// The kinds that an environment's EnvironmentStages list is made of. Each kind used there needs a
// template in Assets.Stages.
enum class eStages {
    DollSelection = 0,
    Dressing = 1,
    // CheckReferences wants this kind exactly once in an environment's list.
    Environment = 2,
    Makeup = 3,
    DogSelection = 4,
    DogDressing = 5,
    Idle = 6
};
template <>
struct EnumNames<eStages> {
    static constexpr auto Names =
        NameTable("DollSelection", "Dressing", "Environment", "Makeup", "DogSelection", "DogDressing", "Idle");
};

enum class eClothTypes {
    Hair = 0,
    Top = 1,
    Jacket = 2,
    Bottom = 3,
    Shoe = 4,
    Bag = 5,
    Accessory1 = 6,
    Accessory2 = 7,
    FullBody = 8,
    HeadHair = 9,
    HeadNoHair = 10,
    // CheckReferences reports an entry for this slot in Assets.ClothTypeToRemoveDict.
    Skateboard = 11,
    FullTop = 12,
    FullSetBesideShoes = 13,
    Glasses = 14,
    Socks = 15,
};
template <>
struct EnumNames<eClothTypes> {
    static constexpr auto Names =
        NameTable("Hair", "Top", "Jacket", "Bottom", "Shoe", "Bag", "Accessory1", "Accessory2", "FullBody", "HeadHair",
                  "HeadNoHair", "Skateboard", "FullTop", "FullSetBesideShoes", "Glasses", "Socks");
};

// The girl's wardrobe books, numbered 0 to 34.
enum class eWardrobes {
    // Without written values the numbers follow from position, so the order here is what makes
    // Wardrobe12 equal 12.
    Wardrobe0,
    Wardrobe1,
    Wardrobe2,
    Wardrobe3,
    Wardrobe4,
    Wardrobe5,
    Wardrobe6,
    Wardrobe7,
    Wardrobe8,
    Wardrobe9,
    Wardrobe10,
    Wardrobe11,
    Wardrobe12,
    Wardrobe13,
    Wardrobe14,
    Wardrobe15,
    Wardrobe16,
    Wardrobe17,
    Wardrobe18,
    Wardrobe19,
    Wardrobe20,
    Wardrobe21,
    Wardrobe22,
    Wardrobe23,
    Wardrobe24,
    Wardrobe25,
    Wardrobe26,
    Wardrobe27,
    Wardrobe28,
    Wardrobe29,
    Wardrobe30,
    Wardrobe31,
    Wardrobe32,
    Wardrobe33,
    Wardrobe34,
};
template <>
struct EnumNames<eWardrobes> {
    static constexpr auto Names =
        NameTable("Wardrobe0", "Wardrobe1", "Wardrobe2", "Wardrobe3", "Wardrobe4", "Wardrobe5", "Wardrobe6",
                  "Wardrobe7", "Wardrobe8", "Wardrobe9", "Wardrobe10", "Wardrobe11", "Wardrobe12", "Wardrobe13",
                  "Wardrobe14", "Wardrobe15", "Wardrobe16", "Wardrobe17", "Wardrobe18", "Wardrobe19", "Wardrobe20",
                  "Wardrobe21", "Wardrobe22", "Wardrobe23", "Wardrobe24", "Wardrobe25", "Wardrobe26", "Wardrobe27",
                  "Wardrobe28", "Wardrobe29", "Wardrobe30", "Wardrobe31", "Wardrobe32", "Wardrobe33", "Wardrobe34");
};

// Scoped enums let Casual1 appear here and in eDogWardrobes; the two are separate types with
// separate name tables and cannot be mixed up.
enum class eBoyWardrobes { Casual1 = 0, Casual2 = 1, Formal = 2 };
template <>
struct EnumNames<eBoyWardrobes> {
    static constexpr auto Names = NameTable("Casual1", "Casual2", "Formal");
};

enum class eDogClothTypes { Head = 0, Top = 1, Shoes = 2, Extra1 = 3 };
template <>
struct EnumNames<eDogClothTypes> {
    static constexpr auto Names = NameTable("Head", "Top", "Shoes", "Extra1");
};

enum class eDogWardrobes { Casual1 = 0, Casual2 = 1 };
template <>
struct EnumNames<eDogWardrobes> {
    static constexpr auto Names = NameTable("Casual1", "Casual2");
};

// Each room needs an entry in DollHouse.RoomsDict, so adding one here makes CheckReferences ask
// for its record.
enum class eRooms { LivingRoom = 0, Bedroom = 1, Kitchen = 2, Bathroom = 3 };
template <>
struct EnumNames<eRooms> {
    static constexpr auto Names = NameTable("LivingRoom", "Bedroom", "Kitchen", "Bathroom");
};
