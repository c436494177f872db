// The little that the suite needs from the operating system, beside the library.
// One implementation file per system: platform_linux.cpp now, a Windows one beside it.
#pragma once

namespace support {

void pause_ms(unsigned milliseconds);

}  // namespace support
