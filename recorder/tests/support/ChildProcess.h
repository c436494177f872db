#pragma once
// Starts a program as a child process and collects how it ended.
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

class ChildProcess {
 public:
  // Runs the program with the test's environment plus the given NAME=VALUE entries.
  ChildProcess(const std::string& program, const std::vector<std::string>& extraEnvironment);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The exit status (128 + signal number when killed by a signal), or nothing if the child
  // is still running after the given seconds.
  std::optional<int> WaitForExit(double seconds);

 private:
  pid_t pid_ = -1;
};
