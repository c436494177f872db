// The kernel calls that the exports are written against.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include "posix_kernel/kernel.h"
#endif
