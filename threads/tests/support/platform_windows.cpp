/*
 * Provides the suite's pause through Sleep, which also takes milliseconds.
 */
#include <windows.h>

#include "platform.h"

namespace support {

void pause_ms(unsigned milliseconds) { Sleep(milliseconds); }

}  // namespace support
