#pragma once
// Process-wide state of the shell (first-call flags, the ad facade's flags, task numbering) goes back
// to its start values. Only tests call this; Engine::ResetForTests runs it once the shell was used.
namespace Kesh {

void ResetShellForTests();
void EnsureShellResetHook();  // registers ResetShellForTests with Engine::AddResetHook, once

}  // namespace Kesh
