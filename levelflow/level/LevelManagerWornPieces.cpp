// LevelManager: the worn-piece lists of the girl, the boy and the second girl, their layering and
// conflict rules, and the girl's readiness rules per environment.
#include <algorithm>

#include "engine/core/common/Log.h"
#include "engine/tween/Tween.h"
#include "framework/config/GameConfig.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/level/StageEvents.h"
#include "levelflow/level/WornPiece.h"

using engine::Handle;
using engine::Log;

namespace {

// Returns a pointer into the configuration's own table, not a copy. Null covers both a missing
// configuration and a slot without an entry, so without a configuration every slot falls back to
// the plain same-slot rule in ScanConflicts.
const ClothTypeToRemoveData* RemovalEntry(eClothTypes type) {
    auto* config = TulvoSDK::GameConfig::Instance();
    if (!config) return nullptr;
    const auto& table = config->Assets.ClothTypeToRemoveDict;
    auto it = table.find(type);
    return it == table.end() ? nullptr : &it->second;
}

// A slot with a removal entry sends back its own slot and the listed ones, and never reports a worn
// piece of its slot; a slot without one sends back its own slot and reports it.
std::vector<WornPiece*> ScanConflicts(const std::vector<Handle<WornPiece>>& worn, eClothTypes type, bool& hasCloth) {
    hasCloth = false;
    const ClothTypeToRemoveData* entry = RemovalEntry(type);
    std::vector<WornPiece*> conflicting;
    for (const auto& handle : worn) {
        WornPiece* piece = handle.Get();
        // Entries whose piece no longer exists stay in the list and are passed over here.
        if (!piece) continue;
        bool conflicts = false;
        // Example: if the entry for slot A lists B, and A, B and C are worn, the pieces in A and B
        // are returned and hasCloth stays false. Without an entry only the piece in A is returned,
        // and hasCloth becomes true.
        if (entry) {
            const auto& also = entry->TypesToRemove;
            conflicts =
                piece->SlotType() == type || std::find(also.begin(), also.end(), piece->SlotType()) != also.end();
        } else if (piece->SlotType() == type) {
            conflicts = true;
            hasCloth = true;
        }
        if (conflicts) conflicting.push_back(piece);
    }
    return conflicting;
}

// Works from the list ScanConflicts gathered, so nothing is erased from worn while it is being
// scanned. Every piece is enabled and reset before the first one is erased.
void SendBack(std::vector<Handle<WornPiece>>& worn, const std::vector<WornPiece*>& conflicting) {
    for (WornPiece* piece : conflicting) {
        piece->SetEnabled(true);
        piece->ResetPiece(false);
    }
    for (WornPiece* piece : conflicting) {
        // The position is looked up afresh by identity for each piece, because every erase shifts
        // the later entries. A piece that is no longer listed is simply skipped.
        auto it =
            std::find_if(worn.begin(), worn.end(), [piece](const Handle<WornPiece>& h) { return h.Get() == piece; });
        if (it != worn.end()) worn.erase(it);
    }
}

// Erases at most one entry, the first live one in the same slot, which need not be the piece
// passed in.
void RemoveFirstOfType(std::vector<Handle<WornPiece>>& worn, const WornPiece* piece) {
    if (!piece) return;
    auto it = std::find_if(worn.begin(), worn.end(),
                           [piece](const Handle<WornPiece>& h) { return h && h->SlotType() == piece->SlotType(); });
    if (it != worn.end()) worn.erase(it);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Conflict scans

void LevelManager::CheckClothType(eClothTypes clothTypes, bool& hasCloth, bool remove) {
    // With remove false this is a pure query: hasCloth is filled in and the list stays as it was.
    // GirlClothPlaced uses it that way.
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

// Clears the slot for a piece about to be worn, so it must run before ClothPlaced adds that piece
// to its list. Afterwards the scan would find the new piece in its own slot and send it back too.
bool LevelManager::IsClothTypeFilled(WornPiece* piece) {
    if (!piece) return false;
    bool hasCloth = false;
    switch (piece->Wearer()) {
        case eWearer::Girl:
            if (piece->SlotType() == eClothTypes::Hair) OnHairPlaced.Raise();
            CheckClothType(piece->SlotType(), hasCloth, true);
            if (piece->SlotType() == eClothTypes::Skateboard) SkateBoard = piece;
            // A slot with a removal entry leaves hasCloth false, so IsUnique becomes true there
            // even when worn pieces were just sent back. Only the girl's pieces change this flag.
            IsUnique = !hasCloth;
            break;
        case eWearer::Boy:
            CheckClothTypeBoy(piece->SlotType(), hasCloth, true);
            if (piece->SlotType() == eClothTypes::Hair) BoyHasDefaultHair = false;
            break;
        case eWearer::GirlFriend:
            CheckClothTypeGirl(piece->SlotType(), hasCloth, true);
            break;
        case eWearer::None:
            break;
    }
    return hasCloth;
}

// ---------------------------------------------------------------------------------------------------
// Placements

void LevelManager::ClothPlaced(WornPiece* piece) {
    if (!piece) {
        Log::Warning("[LevelManager] ClothPlaced without a piece");
        // The input lock is released on this path as well, so a placement without a piece cannot
        // leave the player locked out.
        UnlockInput();
        return;
    }
    switch (piece->Wearer()) {
        case eWearer::Girl:
            GirlClothPlaced(piece);
            break;
        case eWearer::Boy:
            wornClothesBoy.emplace_back(piece);
            // First raised with the third piece on the boy's list, and again with each later
            // placement while the list holds three or more.
            if (wornClothesBoy.size() > 2) StageEvents::OnBoyStageReadyToPass.Raise();
            UnlockInput();
            OnBoyClothPlaced.Raise(piece);
            break;
        case eWearer::GirlFriend:
            wornClothesGirl.emplace_back(piece);
            StageEvents::OnGirlStageReadyToPass.Raise();
            UnlockInput();
            break;
        case eWearer::None:
            UnlockInput();
            break;
    }
}

// Adds the piece first, so the counts and the skateboard scan below include it. One placement can
// raise OnStageReadyToPass several times: a FullBody piece placed third in Park2 meets three of
// the conditions, so listeners must accept repeats.
void LevelManager::GirlClothPlaced(WornPiece* piece) {
    wornClothes.emplace_back(piece);
    size_t n = wornClothes.size();
    eEnvironments env = ActiveEnvironmentType;
    // Surfing is left out because a single piece is enough there, which the block below handles.
    if (n >= 3 && env != eEnvironments::Surfing) {
        if (env != eEnvironments::Skiing) {
            OnStageReadyToPass.Raise();
        } else {
            bool hasSkateboard = false;
            // Skiing needs a skateboard among its three or more pieces, in whatever order they
            // were placed. The answer relies on the Skateboard slot having no removal entry, since
            // a slot with one never reports a worn piece.
            CheckClothType(eClothTypes::Skateboard, hasSkateboard, false);
            if (hasSkateboard) OnStageReadyToPass.Raise();
        }
    }
    if (n >= 1) {
        if (env == eEnvironments::Surfing) OnStageReadyToPass.Raise();
        if (env == eEnvironments::Park2) OnStageReadyToPass.Raise();
        if (env == eEnvironments::IceCream) OnStageReadyToPass.Raise();
    }
    // A full-body piece is enough by itself in every environment, including Skiing without a
    // skateboard.
    if (piece->SlotType() == eClothTypes::FullBody) OnStageReadyToPass.Raise();
    UnlockInput();
    OnClothPlaced.Raise();
}

void LevelManager::ClothPlaced(DogClothPiece* piece) {
    UnlockInput();
    OnDogClothPlaced.Raise(piece);
}

void LevelManager::RemoveCloth(WornPiece* piece) {
    if (!piece) return;
    switch (piece->Wearer()) {
        case eWearer::Girl:
            RemoveFirstOfType(wornClothes, piece);
            break;
        case eWearer::Boy:
            RemoveFirstOfType(wornClothesBoy, piece);
            break;
        case eWearer::GirlFriend:
            RemoveFirstOfType(wornClothesGirl, piece);
            break;
        case eWearer::None:
            break;
    }
}

// ---------------------------------------------------------------------------------------------------
// Makeup and wardrobes

void LevelManager::CleanWornClothes() { FadeFaceCovers(0); }

// Changes only the sprites' alpha: the pieces stay on the girl's list and still count in conflict
// scans. The other wearers' lists are not touched.
void LevelManager::FadeFaceCovers(float alpha) {
    for (auto& piece : wornClothes)
        if (piece && piece->FaceCovered())
            if (auto* sprite = piece->PieceSprite()) engine::Tween::FadeTo(sprite, alpha, FaceCoverFadeSeconds);
}

// Returns copies of the records in the order of IncludedWardrobes. Skipped wardrobes leave no gap,
// so positions may not match that list: with three wardrobes and no record for the second, the
// third ends up at index 1.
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

WardrobeTargetPositions* LevelManager::GetWardrobeTargetPositions(eWardrobes wardrobe) const {
    // The first entry with a live set wins; one whose set is gone is passed over, so a later entry
    // for the same wardrobe can still answer.
    for (const auto& set : targetPositionsList)
        if (set.Set && set.Wardrobe == wardrobe) return set.Set.Get();
    return nullptr;
}
