/*
 * Defines the shared recording state with the values it holds before a run.
 */
#include "RunState.h"

int Len = 15;
std::int64_t Counter = 0;
std::atomic<int> StopNow{0};
SNDFILE* MyFile = nullptr;
