#pragma once

#include <cstdint>

/// How many times this thread has called `operator new`.
std::uint64_t allocations_so_far();
