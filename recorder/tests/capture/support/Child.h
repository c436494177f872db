#pragma once

#include <functional>

// Runs body in a forked child, which exits with body's result; returns the
// raw wait status. For what must not happen to the test process itself
// (resource limits, being killed).
int RunInChild(const std::function<int()>& body);
