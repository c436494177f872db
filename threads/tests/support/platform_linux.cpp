/*
 * Sleeps for the whole time asked, going on with the remainder after a signal.
 */
#include <time.h>

#include "platform.h"

namespace support {

void pause_ms(unsigned milliseconds) {
  timespec time{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L};
  while (nanosleep(&time, &time) != 0) {
  }
}

}  // namespace support
