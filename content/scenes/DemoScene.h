#pragma once
// A scene that shows the engine's presentation at a glance: sprites in several sorting layers, a UI
// panel with Chinese text and a particle burst. "Main" falls back to it until the game's own main
// scene is registered.
namespace DemoScene {
void Build();
}
