#pragma once

namespace tessaly::LaunchCover {

// The loading screen's picture, put up in the first frame while the host is still starting, as a phone's host shows
// a picture of the game until the game asks for it to be hidden. It lies under every window and goes when the loading
// screen itself opens over it. Without the window manager, or without its package, there is none.
void Show();
void Hide();

}  // namespace tessaly::LaunchCover
