// Checking one answer of a placeholder export, alike for every system's loader.
#pragma once

#include "host_call.hpp"
#include "stub_modules.hpp"

// Calls the export once with `args` (its slot argument replaced by a guarded slot) and
// checks that it gives `answer`.
void expect_answer(Answer answer, void* entry, HostArgs args);
