#pragma once

// The program's first step: the embedded bundle, the game window's layout,
// then the second window's, then the application icon, each registered once.
// Comes before the application object is initialised.
void RegisterResources();
