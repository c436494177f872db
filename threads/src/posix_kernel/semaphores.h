// Waiting on a POSIX semaphore through the signals that suspension uses.
#pragma once

#include <semaphore.h>

#include <cerrno>

namespace posix_kernel {

inline void wait_for(sem_t &semaphore) {
  while (sem_wait(&semaphore) != 0 && errno == EINTR) {
  }
}

}  // namespace posix_kernel
