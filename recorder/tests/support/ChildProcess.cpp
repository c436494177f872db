/*
 * Spawns a program with an adjusted environment, polls for its end and kills it if the owning
 * object goes first. pid_ links these steps: the spawn sets it, a successful wait puts it back to
 * -1, and the destructor signals and reaps only a positive value, so it does not hit a process
 * that has since been given the same number.
 */
#include "ChildProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& extraEnvironment) {
  std::vector<std::string> entries(extraEnvironment);
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry(*e);
    const std::string name = entry.substr(0, entry.find('='));
    bool overridden = false;
    // Only the names are compared, so an extra "A=2" displaces an inherited "A=1".
    for (const auto& extra : extraEnvironment) overridden |= extra.substr(0, extra.find('=')) == name;
    if (!overridden) entries.push_back(entry);
  }
  std::vector<char*> env;
  // env points into the strings of entries, which must not grow from here on, as that could move
  // them.
  for (auto& entry : entries) env.push_back(entry.data());
  env.push_back(nullptr);
  std::string path = program;
  char* argv[] = {path.data(), nullptr};
  if (posix_spawn(&pid_, path.c_str(), nullptr, nullptr, argv, env.data()) != 0)
    throw std::runtime_error("cannot start " + program);
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

std::optional<int> ChildProcess::WaitForExit(double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      // A child killed by SIGKILL, signal 9, gives 137.
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}
