#pragma once
// Registers the builder of the scene "Main": the managers of the game as scene objects (game manager,
// save keys, level manager, menus, pools, cameras, sound, haptics, input, the ad layer, the progress
// bar), the level manager's anchors and the diary, plus the templates the level flow makes.
void RegisterMainScene();
