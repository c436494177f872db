/*
 * Forks and waits for the child, which leaves through _exit so that it does not run the parent's
 * exit handlers.
 */
#include "Child.h"

#include <sys/wait.h>
#include <unistd.h>

int RunInChild(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(body());
  int status = -1;
  ::waitpid(pid, &status, 0);
  return status;
}
