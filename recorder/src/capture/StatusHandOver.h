#pragma once

#include <optional>
#include <string>
#include <string_view>

// The one place through which the newest status text passes from the audio
// thread to the GUI thread. Three fixed buffers swapped by atomic exchange:
// neither side ever waits for the other, and posting never allocates.

// Empties the hand-over; call before the capture stream opens.
void ResetStatusText();

// Audio thread: replaces any text not yet taken.
void PostStatusText(std::string_view text);

// GUI thread: the newest text since the last take, or nothing.
std::optional<std::string> TakeStatusText();
