#include "RecCallBack.h"
#include "RecordFile.h"
#include "RunState.h"
#include "StatusHandOver.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr std::int64_t FramesPerMinute = 60LL * SampleRate;

// The output goes to tmpfs so the figures show the callback, not the disk.
std::string BenchFile() {
  const std::filesystem::path dir = std::filesystem::exists("/dev/shm")
                                        ? std::filesystem::path("/dev/shm")
                                        : std::filesystem::temp_directory_path();
  return (dir / ("capture-bench-" + std::to_string(::getpid()) + ".wav")).string();
}

std::vector<std::int16_t> NoisyBlock(std::size_t frames) {
  std::vector<std::int16_t> block(frames * 2);
  std::uint32_t state = 12345;
  for (auto& sample : block) {
    state = state * 1664525u + 1013904223u;
    sample = static_cast<std::int16_t>(state >> 16);
  }
  return block;
}

// A run as the recording sets it up; the file is removed when it ends.
class Run {
 public:
  explicit Run(int minutes) : path_(BenchFile()) {
    Len = minutes;
    MyFile = CreateRecordFile(path_);
    Counter = 0;
    StopNow = 0;
    ResetStatusText();
  }
  ~Run() {
    sf_close(MyFile);
    MyFile = nullptr;
    std::remove(path_.c_str());
  }
  bool Opened() const { return MyFile != nullptr; }

 private:
  std::string path_;
};

// Seconds of audio handled per second of wall time.
void SetRealTimeFactor(benchmark::State& state, std::size_t framesPerIteration) {
  const double audioSeconds =
      static_cast<double>(state.iterations()) * static_cast<double>(framesPerIteration) / SampleRate;
  state.counters["x_realtime"] = benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate);
}

long PeakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void BM_CallbackPerBlock(benchmark::State& state) {
  const auto frames = static_cast<unsigned long>(state.range(0));
  const std::vector<std::int16_t> block = NoisyBlock(frames);
  Run run(60);
  if (!run.Opened()) {
    state.SkipWithError("cannot create the output file");
    return;
  }
  for (auto _ : state) {
    RecCallBack(block.data(), nullptr, frames, nullptr, 0, nullptr);
    // Stay inside the set time so every call does the full work.
    if (Counter > 59 * FramesPerMinute) Counter = 0;
  }
  SetRealTimeFactor(state, frames);
}
BENCHMARK(BM_CallbackPerBlock)->Arg(64)->Arg(512)->Arg(4096);

// The kernel's own cost of appending one block's left channel to a tmpfs
// file, with no header kept: the floor under the callback's figure.
void BM_KernelAppendFloor(benchmark::State& state) {
  const auto frames = static_cast<std::size_t>(state.range(0));
  const std::vector<std::int16_t> left(frames, 1000);
  const std::string path = BenchFile();
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) {
    state.SkipWithError("cannot create the output file");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(::write(fd, left.data(), frames * sizeof(std::int16_t)));
  ::close(fd);
  std::remove(path.c_str());
  SetRealTimeFactor(state, frames);
}
BENCHMARK(BM_KernelAppendFloor)->Arg(64)->Arg(512)->Arg(4096);

// A whole recording of the given minutes in 512-frame blocks; the peak
// resident memory must stay flat however long it runs.
void BM_WholeRecording(benchmark::State& state) {
  constexpr unsigned long frames = 512;
  const std::vector<std::int16_t> block = NoisyBlock(frames);
  const int minutes = static_cast<int>(state.range(0));
  const long peakBefore = PeakResidentKiB();
  for (auto _ : state) {
    Run run(minutes);
    if (!run.Opened()) {
      state.SkipWithError("cannot create the output file");
      return;
    }
    while (Counter < minutes * FramesPerMinute)
      RecCallBack(block.data(), nullptr, frames, nullptr, 0, nullptr);
    if (StopNow != 0 || sf_seek(MyFile, 0, SEEK_CUR) != Counter)
      state.SkipWithError("recording stopped early or lost frames");
  }
  state.counters["frames"] = static_cast<double>(minutes * FramesPerMinute);
  state.counters["peak_rss_KiB"] = static_cast<double>(PeakResidentKiB());
  state.counters["rss_growth_KiB"] = static_cast<double>(PeakResidentKiB() - peakBefore);
}
BENCHMARK(BM_WholeRecording)
    ->Arg(1)
    ->Arg(10)
    ->Arg(60)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
