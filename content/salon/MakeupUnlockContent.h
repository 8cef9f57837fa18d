#pragma once
// The unlock reveal's template, "UnlockScreen": a full-screen canvas with the chest, the makeup book
// spread (or the clothing card) that rises out of it, the lock overlays and the result text.
namespace MakeupUnlockContent {
void Register();
}
