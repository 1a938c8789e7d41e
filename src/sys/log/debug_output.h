#pragma once

#include <string_view>

namespace sys {

// The debug-output channel (the model loader's log). Silent unless enabled (--debug).
void enableDebugOutput(bool on);
bool debugOutputEnabled();
void debugOutput(std::string_view text);

}  // namespace sys
