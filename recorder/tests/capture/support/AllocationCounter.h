#pragma once

#include <cstddef>

// Counts heap allocations made while counting is on. Linking this in
// replaces the global operator new and, where no sanitizer owns the heap,
// malloc, calloc and realloc.
void StartCountingAllocations();
std::size_t StopCountingAllocations();
