#pragma once

// Moves the process into a mount namespace of its own whose mounts do not
// propagate to the system's, so that a test may mount and nothing stays
// mounted if it dies. False when the process may not.
bool EnterPrivateMounts();
