// LevelManager: the worn-piece lists of the girl, the boy and the second girl, their layering and
// conflict rules, and the girl's readiness rules per environment.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "framework/GameConfig.h"
#include "levelflow/LevelManager.h"
#include "stages/dressing/BoyClothPiece.h"
#include "stages/dressing/ClothPiece.h"
#include "stages/dressing/DogClothPiece.h"
#include "stages/dressing/DressingBookController.h"
#include "stages/dressing/ExtraGirlClothPiece.h"
#include "stages/dressing/ExtraGirlDressingBook.h"
#include "stages/dressing/WardrobeTargetPositions.h"

using engine::Handle;
using engine::Log;

namespace {

// Returns a pointer into the config's own table, not a copy. A missing config and a type without a
// record both give nullptr, so ScanConflicts handles them alike, by the plain same-slot rule.
const ClothTypeToRemoveData* RemovalEntry(eClothTypes type) {
    auto* config = TulvoSDK::GameConfig::Instance();
    if (!config) return nullptr;
    const auto& table = config->Assets.ClothTypeToRemoveDict;
    auto it = table.find(type);
    return it == table.end() ? nullptr : &it->second;
}

// A slot with a removal entry sends back its own slot and the listed ones, and never reports a worn
// piece of its slot; a slot without one sends back its own slot and reports it.
template <class Piece>
std::vector<Piece*> ScanConflicts(const std::vector<Handle<Piece>>& worn, eClothTypes type, bool& hasCloth) {
    // Example with Hair, Skateboard and FullBody worn, scanning for FullBody. If its entry listed
    // Skateboard, the result would be Skateboard and FullBody with hasCloth false. Without an
    // entry the result is FullBody alone with hasCloth true. The list itself is not changed here.
    hasCloth = false;
    const ClothTypeToRemoveData* entry = RemovalEntry(type);
    std::vector<Piece*> conflicting;
    for (const auto& handle : worn) {
        Piece* piece = handle.Get();
        // Handles that no longer resolve to a piece are skipped, but they stay in the worn list.
        if (!piece) continue;
        bool conflicts = false;
        if (entry) {
            const auto& also = entry->TypesToRemove;
            conflicts =
                piece->ClothType() == type || std::find(also.begin(), also.end(), piece->ClothType()) != also.end();
        } else if (piece->ClothType() == type) {
            conflicts = true;
            hasCloth = true;
        }
        if (conflicts) conflicting.push_back(piece);
    }
    return conflicting;
}

// Works from the separate conflict list, so erasing from the worn list cannot disturb either loop.
// All pieces are reset first and then dropped one by one; the search is repeated for each, and a
// piece that is no longer listed is simply passed over.
template <class Piece>
void SendBack(std::vector<Handle<Piece>>& worn, const std::vector<Piece*>& conflicting) {
    for (Piece* piece : conflicting) {
        piece->SetEnabled(true);
        piece->ResetPiece(false);
    }
    for (Piece* piece : conflicting) {
        auto it = std::find_if(worn.begin(), worn.end(), [piece](const Handle<Piece>& h) { return h.Get() == piece; });
        if (it != worn.end()) worn.erase(it);
    }
}

// Matches by slot, not by identity: the first live worn piece with the same ClothType goes, even
// if it is a different object from the one passed in. At most one entry is removed.
template <class Piece>
void RemoveFirstOfType(std::vector<Handle<Piece>>& worn, const Piece* piece) {
    if (!piece) return;
    auto it = std::find_if(worn.begin(), worn.end(),
                           [piece](const Handle<Piece>& h) { return h && h->ClothType() == piece->ClothType(); });
    if (it != worn.end()) worn.erase(it);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Conflict scans

void LevelManager::CheckClothType(eClothTypes clothTypes, bool& hasCloth, bool remove) {
    // hasCloth describes the list before anything is sent back. With remove false this is a plain
    // query that leaves the worn list alone.
    auto conflicting = ScanConflicts(wornClothes, clothTypes, hasCloth);
    if (remove) SendBack(wornClothes, conflicting);
}

void LevelManager::CheckClothTypeBoy(eClothTypes clothTypes, bool& hasCloth, bool remove) {
    auto conflicting = ScanConflicts(wornClothesBoy, clothTypes, hasCloth);
    if (remove) SendBack(wornClothesBoy, conflicting);
}

void LevelManager::CheckClothTypeGirl(eClothTypes clothTypes, bool& hasCloth, bool remove) {
    auto conflicting = ScanConflicts(wornClothesGirl, clothTypes, hasCloth);
    if (remove) SendBack(wornClothesGirl, conflicting);
}

// More than a query: it clears the slot for the incoming piece. It has to run before ClothPlaced
// adds that piece, because a piece already in the list would match its own type and be sent back.
// IsUnique also becomes true for slots with a removal entry, since those never set hasCloth.
bool LevelManager::IsClothTypeFilled(ClothPiece* piece) {
    if (!piece) return false;
    if (piece->ClothType() == eClothTypes::Hair) OnHairPlaced.Raise();
    bool hasCloth = false;
    CheckClothType(piece->ClothType(), hasCloth, true);
    if (piece->ClothType() == eClothTypes::Skateboard) SkateBoard = piece;
    IsUnique = !hasCloth;
    return hasCloth;
}

// Same clearing step for the boy; placing any hair also ends his default hair. IsUnique is not
// touched here.
bool LevelManager::IsClothTypeFilled(BoyClothPiece* piece) {
    if (!piece) return false;
    bool hasCloth = false;
    CheckClothTypeBoy(piece->ClothType(), hasCloth, true);
    if (piece->ClothType() == eClothTypes::Hair) BoyHasDefaultHair = false;
    return hasCloth;
}

bool LevelManager::IsClothTypeFilled(ExtraGirlClothPiece* piece) {
    if (!piece) return false;
    bool hasCloth = false;
    CheckClothTypeGirl(piece->ClothType(), hasCloth, true);
    return hasCloth;
}

// ---------------------------------------------------------------------------------------------------
// Placements

void LevelManager::ClothPlaced(ClothPiece* piece) {
    // Input is unlocked even without a piece, so a failed placement does not leave this lock
    // behind.
    if (!piece) {
        Log::Warning("[LevelManager] ClothPlaced without a piece");
        UnlockInput();
        return;
    }
    wornClothes.emplace_back(piece);
    size_t n = wornClothes.size();
    eEnvironments env = ActiveEnvironmentType;
    // Three listed pieces make the stage ready, except in Surfing, which has its own rule below,
    // and in Skiing, where a skateboard must be among them.
    if (n >= 3 && env != eEnvironments::Surfing) {
        if (env != eEnvironments::Skiing) {
            OnStageReadyToPass.Raise();
        } else {
            bool hasSkateboard = false;
            // Asked with remove false, so nothing is sent back. The answer can be true only while
            // Skateboard has no removal entry in the config.
            CheckClothType(eClothTypes::Skateboard, hasSkateboard, false);
            if (hasSkateboard) OnStageReadyToPass.Raise();
        }
    }
    // These environments are ready from the first piece. The checks add up, so listeners must
    // accept repeats: the third piece in Park2 raises the event here and above, and a FullBody
    // piece raises it once more.
    if (n >= 1) {
        if (env == eEnvironments::Surfing) OnStageReadyToPass.Raise();
        if (env == eEnvironments::Park2) OnStageReadyToPass.Raise();
        if (env == eEnvironments::IceCream) OnStageReadyToPass.Raise();
    }
    if (piece->ClothType() == eClothTypes::FullBody) OnStageReadyToPass.Raise();
    // Unlocked before OnClothPlaced is raised, so a lock taken by one of its listeners is not
    // undone here.
    UnlockInput();
    OnClothPlaced.Raise();
}

// A null piece is not listed, yet the readiness check, the unlock and the event still run, so
// listeners can receive null. The boy's book is ready from his third piece, whatever the
// environment.
void LevelManager::ClothPlaced(BoyClothPiece* piece) {
    if (piece) wornClothesBoy.emplace_back(piece);
    if (wornClothesBoy.size() > 2) DressingBookController::OnStageReadyToPass.Raise();
    UnlockInput();
    OnBoyClothPlaced.Raise(piece);
}

// The second girl's book is ready after every placement, with no minimum count.
void LevelManager::ClothPlaced(ExtraGirlClothPiece* piece) {
    if (piece) wornClothesGirl.emplace_back(piece);
    ExtraGirlDressingBook::OnStageReadyToPass.Raise();
    UnlockInput();
}

// The dog has no worn list here, so its pieces take no part in the conflict scans.
void LevelManager::ClothPlaced(DogClothPiece* piece) {
    UnlockInput();
    OnDogClothPlaced.Raise(piece);
}

void LevelManager::RemoveCloth(ClothPiece* piece) { RemoveFirstOfType(wornClothes, piece); }
void LevelManager::RemoveCloth(BoyClothPiece* piece) { RemoveFirstOfType(wornClothesBoy, piece); }
void LevelManager::RemoveCloth(ExtraGirlClothPiece* piece) { RemoveFirstOfType(wornClothesGirl, piece); }

// ---------------------------------------------------------------------------------------------------
// Makeup and wardrobes

void LevelManager::CleanWornClothes() { FadeFaceCovers(0); }

// Only pieces flagged HasFaceCover that have a sprite are faded; they remain in the worn list, so
// the counts and conflict rules still include them.
void LevelManager::FadeFaceCovers(float alpha) {
    for (auto& piece : wornClothes)
        if (piece && piece->HasFaceCover)
            if (auto* sprite = piece->ClothSprite()) engine::Tween::FadeTo(sprite, alpha, FaceCoverFadeSeconds);
}

// Returns copies in the order of IncludedWardrobes. A wardrobe without a record is logged and left
// out, so the result can be shorter than that list; without a config or an environment record it
// is empty.
std::vector<WardrobeData> LevelManager::GetWardrobeData() const {
    std::vector<WardrobeData> out;
    auto* config = TulvoSDK::GameConfig::Instance();
    if (!config) return out;
    auto env = config->Assets.Environments.find(ActiveEnvironmentType);
    if (env == config->Assets.Environments.end()) {
        Log::Error("[LevelManager] Assets.Environments has no record for " + EnumName(ActiveEnvironmentType));
        return out;
    }
    for (eWardrobes w : env->second.IncludedWardrobes) {
        auto it = config->Assets.Wardrobes.find(w);
        if (it == config->Assets.Wardrobes.end()) {
            Log::Error("[LevelManager] Assets.Wardrobes has no record for " + EnumName(w) + ": wardrobe skipped");
            continue;
        }
        out.push_back(it->second);
    }
    return out;
}

// The first live set with this wardrobe type wins, and the caller must handle nullptr when there
// is none.
WardrobeTargetPositions* LevelManager::GetWardrobeTargetPositions(eWardrobes wardrobe) const {
    for (const auto& set : targetPositionsList)
        if (set && set->WardrobeType == wardrobe) return set.Get();
    return nullptr;
}
