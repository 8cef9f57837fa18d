/*
 * Looks up the saved doll or boy on each enable and swaps the sprites; a null entry leaves them as
 * they are, and _isHiRes counts only for the doll.
 */
#include "stages/selection/DollSkinSwitcher.h"

#include "stages/selection/DollAssets.h"

void DollSkinSwitcher::OnEnable() {
    if (_isBoy) {
        const DollData* boy = DollAssets::SelectedBoy();
        if (!boy) return;
        if (_dollSprite) _dollSprite->SetSprite(boy->Doll);
        if (_dollHairSprite) _dollHairSprite->SetSprite(boy->DollHair);
        return;
    }
    const DollData* doll = DollAssets::SelectedDoll();
    if (doll && _dollSprite) _dollSprite->SetSprite(_isHiRes ? doll->DollHiRes : doll->Doll);
}
