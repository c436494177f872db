// Whole recording runs: the real windows on an Xvfb screen, PortAudio capturing from the
// virtual ALSA devices, libsndfile writing the file. Every run ends its process, so each
// one runs in a child process and the test reads what it left behind.
#include "AudioDevices.h"
#include "ButtonIn.h"
#include "MainWindow.h"
#include "RecordWindow.h"
#include "RunState.h"
#include "Wav.h"
#include "alsa_fixture/portaudio_session.hpp"
#include "alsa_fixture/virtual_alsa.hpp"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using alsa_fixture::counting_stereo;

constexpr int kRate = 48000;

// Exit codes by which a child reports what went wrong inside it.
enum ChildFailure {
  // These codes stay clear of 1 to 60, which MinutesAreClampedToOneHour uses to report Len.
  kHung = 90,
  kWrongStatusText = 91,
  kWrongBox = 92,
  kNoBox = 93,
  kWindowGone = 94,
  kWrongWindow = 95
};

struct Settings {
  std::string device;
  std::string minutes = "15";
  std::string file;
  // Actions on the GUI thread, each after the given delay from pressing Start.
  std::vector<std::pair<std::chrono::milliseconds, std::function<void()>>> actions;
};

// What the program's entry does, with the settings typed in and Start pressed.
[[noreturn]] void RecordInThisProcess(const Settings& run) {
  // Watchdog: a child that hangs ends with kHung after 60 seconds and does not block the test.
  // _Exit skips destructors and exit handlers, which must not run while the GUI thread is still
  // working.
  std::thread([] {
    std::this_thread::sleep_for(60s);
    std::_Exit(kHung);
  }).detach();
  // QApplication keeps using argc and argv for its whole life, so they must not go away before it
  // does.
  static int argc = 1;
  static char name[] = "recorder";
  static char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  BuildMainWindow(ListDeviceNames());
  Select->setEditText(QString::fromStdString(run.device));
  RecordTime->setText(QString::fromStdString(run.minutes));
  FileName->setText(QString::fromStdString(run.file));
  // Timers fire only once an event loop runs. Those due during a recording are served by the pump
  // loop inside Record, because the Start click does not return while the run lasts.
  for (const auto& [delay, action] : run.actions) QTimer::singleShot(delay, action);
  QTimer::singleShot(0, [] { ButtonIn(Frame, "Start")->click(); });
  app.exec();
  // EXPECT_EXIT needs a statement that ends the process, so a plain return from the event loop is
  // turned into exit code 0.
  std::exit(0);
}

class RecordingTest : public testing::Test {
 protected:
  // The fast style forks and runs the statement straight away, so the child inherits the fixture,
  // the captured lambdas and the devices already applied. The threadsafe style would start the
  // test program anew.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "fast"); }

  // Must come before EXPECT_EXIT, since the child takes over the device setup as it stands at the
  // fork.
  void UseSource(std::size_t frames) {
    source_ = counting_stereo(frames);
    devices_.emplace(dir_.Path(), source_);
    devices_->apply_to_this_process();
  }

  std::string File(const char* name) const { return (dir_.Path() / name).string(); }

  // The source's left channel from its start, as many samples as the file holds.
  void ExpectLeftChannelOfSource(const WavContents& wav) const {
    ASSERT_TRUE(wav.opened);
    EXPECT_TRUE(IsRecordFormat(wav));
    // The source interleaves left and right, so file sample i stands at 2 * i. This check also
    // keeps the loop below from reading past the source.
    ASSERT_LE(wav.samples.size() * 2, source_.size());
    for (std::size_t i = 0; i < wav.samples.size(); ++i)
      ASSERT_EQ(wav.samples[i], source_[2 * i]) << "sample " << i;
  }

  TempDir dir_;
  std::vector<std::int16_t> source_;
  std::optional<alsa_fixture::VirtualAlsa> devices_;
};

// Both windows stay open during the run, and the status box shows the capture's status text.
void ExpectRecordingWindow() {
  // Problems are reported through exit codes, because a failed EXPECT inside the child would not
  // count in the parent.
  if (!Frame->isVisible() || !RecordWindow->isVisible()) std::_Exit(kWindowGone);
  if (RecordWindow->windowTitle() != "Aufnahme ..." || RecordTimeText->isReadOnly() ||
      ButtonIn(RecordWindow, "Stop - Beenden") == nullptr)
    std::_Exit(kWrongWindow);
  const QStringList lines = RecordTimeText->toPlainText().split('\n');
  if (lines.size() != 4 || !lines[0].startsWith("Zeit in Sekunden: ") ||
      !lines[1].startsWith("Zeit in Minuten: ") || !lines[2].startsWith("Gesamt: ") ||
      !lines[2].endsWith(" %") || !lines[3].startsWith("Signal: "))
    std::_Exit(kWrongStatusText);
  if (const char* shot = std::getenv("SCREENSHOT"))
    QGuiApplication::primaryScreen()->grabWindow(RecordWindow->winId()).save(shot);
}

TEST_F(RecordingTest, StopEndsARealTimeRecordingWithEverySampleOfTheLeftChannel) {
  UseSource(10 * kRate);
  // All three ways of stopping must give exit code 0 and a complete file. The runs share one file
  // name, so each replaces the file before it.
  const std::pair<const char*, std::function<void()>> stops[] = {
      {"the Stop button", [] { ButtonIn(RecordWindow, "Stop - Beenden")->click(); }},
      {"closing the recording window", [] { RecordWindow->close(); }},
      {"closing the main window", [] { Frame->close(); }},
  };
  for (const auto& [how, stop] : stops) {
    SCOPED_TRACE(how);
    const std::string file = File("aufnahme.wav");
    Settings run{alsa_fixture::kLiveDevice, "15", file, {}};
    run.actions.emplace_back(300ms, [] { ButtonIn(Frame, "Start")->click(); });  // ignored during a run
    // The init-capture copies the function; C++17 does not allow capturing a structured binding by
    // its plain name.
    run.actions.emplace_back(1500ms, [stop = stop] {
      ExpectRecordingWindow();
      stop();
    });
    EXPECT_EXIT(RecordInThisProcess(run), testing::ExitedWithCode(0), "");
    const WavContents wav = ReadWav(file);
    ExpectLeftChannelOfSource(wav);
    // Stopping 1.5 seconds after Start would give at most about 72000 samples; the bound of 48000
    // leaves half a second for opening the stream.
    EXPECT_GE(wav.samples.size(), static_cast<std::size_t>(kRate)) << "well over a second was recorded";
  }
}

TEST_F(RecordingTest, TimeLimitEndsTheRunAfterOneMorePassingBlock) {
  // Two seconds more than the limit, so the run ends because of the set time and not for lack of
  // data. The watchdog also requires the device to deliver this minute faster than real time.
  UseSource(62 * kRate);
  const std::string file = File("eine Minute.wav");
  EXPECT_EXIT(RecordInThisProcess({alsa_fixture::kFastDevice, "1", file, {}}), testing::ExitedWithCode(0),
              "");
  const WavContents wav = ReadWav(file);
  ExpectLeftChannelOfSource(wav);
  // The callback stops only when the minutes exceed Len. At exactly 2880000 frames the value is
  // 1.0 and the run goes on, so one more block is written before StopNow is raised.
  EXPECT_GT(wav.samples.size(), static_cast<std::size_t>(60 * kRate));
  EXPECT_LE(wav.samples.size(), static_cast<std::size_t>(60 * kRate + 8192))
      << "at most one block past the limit";
}

TEST_F(RecordingTest, MinutesAreClampedToOneHour) {
  UseSource(kRate);
  const std::pair<const char*, int> cases[] = {
      {"0", 1},     {"-7", 1}, {"61", 60}, {"123456789012345678901234567890", 60},
      {" 15 ", 15}, {"+5", 5}, {"007", 7}};
  for (const auto& [text, minutes] : cases) {
    Settings run{alsa_fixture::kLiveDevice, text, File("x.wav"), {}};
    // By now the run has set Len, and the exit code carries it to the parent; values from 1 to 60
    // fit.
    run.actions.emplace_back(200ms, [] { std::_Exit(Len); });
    EXPECT_EXIT(RecordInThisProcess(run), testing::ExitedWithCode(minutes), "") << '"' << text << '"';
  }
}

TEST_F(RecordingTest, MinutesThatAreNoWholeNumberStartNothing) {
  UseSource(kRate);
  for (const char* text : {"", "15.5", "zehn"}) {
    Settings run{alsa_fixture::kFastDevice, text, File("nie.wav"), {}};
    // A null RecordWindow shows that no run began. The action must end the child itself, as the
    // main window would otherwise stay open until the watchdog fires.
    run.actions.emplace_back(200ms, [] { std::_Exit(RecordWindow == nullptr ? 0 : 1); });
    EXPECT_EXIT(RecordInThisProcess(run), testing::ExitedWithCode(0), "") << '"' << text << '"';
    EXPECT_FALSE(std::filesystem::exists(File("nie.wav")));
  }
}

TEST_F(RecordingTest, DeviceThatCannotRecordStereoAt48kHzIsNamedInABoxThenTheProgramEnds) {
  UseSource(kRate);
  // Three different reasons to refuse: too few channels, no capture at all, and a name that no
  // device has. The message must be the same for each.
  for (const std::string device :
       {alsa_fixture::kMonoDevice, alsa_fixture::kPlaybackOnlyDevice, "Gibt es nicht"}) {
    Settings run{device, "15", File("nie.wav"), {}};
    run.actions.emplace_back(300ms, [device] {
      // The timer fires inside the message box's own event loop, where the box is the active modal
      // widget.
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) std::_Exit(kNoBox);
      const QString expected = "'" + QString::fromStdString(device) +
                               QString::fromUtf8("' unterstützt keine 48 kHz stereo Aufnahme!");
      // RecordWindow must still be null, because the device test comes before the recording window
      // is built.
      if (box->windowTitle() != "Fehler" || box->text() != expected || RecordWindow != nullptr)
        std::_Exit(kWrongBox);
      // Closing the box lets the run go on to its end, which must still be exit code 0.
      box->accept();
    });
    EXPECT_EXIT(RecordInThisProcess(run), testing::ExitedWithCode(0), "") << device;
    EXPECT_FALSE(std::filesystem::exists(File("nie.wav")));
  }
}

TEST_F(RecordingTest, FileThatCannotBeCreatedEndsTheProgramQuietly) {
  UseSource(kRate);
  // Creating a file does not create its directory, so CreateRecordFile returns null here and the
  // run must end with exit code 0.
  const std::string file = File("fehlt/aufnahme.wav");
  EXPECT_EXIT(RecordInThisProcess({alsa_fixture::kFastDevice, "15", file, {}}), testing::ExitedWithCode(0),
              "");
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
