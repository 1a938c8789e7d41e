#pragma once

#include <cstdint>

// The damage of the hero's blow: level against floor, doubled power from ten coins on.
int32_t attackDamage(int32_t level, int32_t floor, int32_t coins);
