// A module with a gateway loads only beside a textsink that has Korerror; the others
// need nothing of the host. Each load runs in a fresh process that has no textsink of its own.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "stub_modules.hpp"

extern char** environ;

namespace {

struct ProbeResult {
  int exit_status;
  std::string output;
};

// Runs the load probe on `library` with only `library_dir` (if any) on the library path.
ProbeResult run_probe(const std::string& library, const char* library_dir) {
  std::vector<std::string> env;
  for (char** var = environ; *var != nullptr; ++var)
    if (std::strncmp(*var, "LD_LIBRARY_PATH=", 16) != 0) env.emplace_back(*var);
  if (library_dir != nullptr) env.push_back(std::string("LD_LIBRARY_PATH=") + library_dir);
  std::vector<char*> envp;
  for (auto& var : env) envp.push_back(var.data());
  envp.push_back(nullptr);

  std::string probe = LOAD_PROBE, path = module_path(library);
  char* argv[] = {probe.data(), path.data(), nullptr};

  int out[2];
  if (pipe(out) != 0) return {-1, "no pipe"};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);

  ProbeResult result{-1, spawned == 0 ? "" : "cannot start the probe"};
  char buffer[512];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) result.output.append(buffer, n);
  close(out[0]);
  int status = 0;
  if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
    result.exit_status = WEXITSTATUS(status);
  return result;
}

struct LoadCase {
  std::string library;
  const char* textsink;          // what lies on the library path
  const char* textsink_dir;      // null: no textsink anywhere
  const char* failure_mentions;  // null: the module loads
};

std::ostream& operator<<(std::ostream& out, const LoadCase& c) {
  return out << c.library << " beside " << c.textsink;
}

std::vector<LoadCase> load_cases() {
  std::vector<LoadCase> cases;
  for (const std::string library : stub_libraries()) {
    if (has_gateway(library)) {
      cases.push_back({library, "Textsink", TEXTSINK_DIR, nullptr});
      cases.push_back({library, "TextsinkWithoutKorerror", TEXTSINK_WITHOUT_KORERROR_DIR, "Korerror"});
    }
    cases.push_back({library, "NoTextsink", nullptr, has_gateway(library) ? "libtextsink.so" : nullptr});
  }
  return cases;
}

class ModuleLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(ModuleLoad, SucceedsOnlyWithEveryImportAtHand) {
  const LoadCase& c = GetParam();
  const ProbeResult result = run_probe(c.library, c.textsink_dir);
  if (c.failure_mentions == nullptr) {
    EXPECT_EQ(result.exit_status, 0) << result.output;
  } else {
    EXPECT_EQ(result.exit_status, 1) << result.output;
    EXPECT_NE(result.output.find(c.failure_mentions), std::string::npos) << result.output;
  }
}

INSTANTIATE_TEST_SUITE_P(Stubs, ModuleLoad, ::testing::ValuesIn(load_cases()),
                         [](const auto& info) { return info.param.library + "_" + info.param.textsink; });

}  // namespace
