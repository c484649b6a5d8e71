#pragma once

// Where the game's own flow begins.
namespace tessaly::Launcher {

// Adds the configuration tables and the game-server client, and starts the launch. To be called once, when the
// framework's systems have been initialized.
void Start();

// Returning from the background may have changed the frame rate; this sets it again.
void OnAppResume();

}  // namespace tessaly::Launcher
