#pragma once
// Registers the builder of the loading scene "LodingScene", where the game starts.
void RegisterLodingScene();
