#pragma once

#include <cstdint>
#include <string>

namespace sys {

// A keyboard place by name, as a US keyboard labels it ("Z", "Space", "LShift", "Up",
// "Numpad7", "Semicolon"...), case not minded; 0 for a name it does not know.
uint8_t dikFromName(const std::string& name);

// The name of a place, or nullptr for a place without one.
const char* nameOfDik(uint8_t code);

}  // namespace sys
