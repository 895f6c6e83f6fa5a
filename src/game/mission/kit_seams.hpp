#pragma once
// Connects the kits' calls into the game (analytics, audio, the device check) once, before a mission scene
// runs.
namespace salvo {

void installKitSeams();

}  // namespace salvo
