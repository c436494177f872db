#include "Record.h"

#include "AudioDevices.h"
#include "MainWindow.h"
#include "MinutesText.h"
#include "RecCallBack.h"
#include "RecordFile.h"
#include "RecordWindow.h"
#include "RunState.h"
#include "StatusHandOver.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>

#include <cstdlib>

namespace {

PaStream* Stream = nullptr;
bool Running = false;  // a second Start during a run is ignored: two streams would garble one file

// Closing either window during a run ends it through Stop, so nothing captured is lost.
class CloseEndsRun : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Close) return false;
    HandlerStop();
    event->ignore();
    return true;
  }
};

// The name at the drop-down's position; typed text that names no entry is taken as typed,
// so the test fails for a device nobody has instead of recording from another one.
std::string ChosenDeviceName() {
  const int position = SelectedPosition();
  if (position < 0) return Select->currentText().toStdString();
  return SelectList[static_cast<std::size_t>(position)];
}

[[noreturn]] void RefuseDevice(const std::string& name) {
  QMessageBox::information(
      Frame, QStringLiteral("Fehler"),
      "'" + QString::fromStdString(name) + QString::fromUtf8("' unterstützt keine 48 kHz stereo Aufnahme!"));
  std::exit(EXIT_SUCCESS);
}

[[noreturn]] void Stop() {
  Pa_StopStream(Stream);  // lets a block in hand finish
  Pa_CloseStream(Stream);
  sf_write_sync(MyFile);
  sf_close(MyFile);
  QCoreApplication::exit(0);
  std::exit(EXIT_SUCCESS);
}

[[noreturn]] void PumpLoop() {
  for (;;) {
    QCoreApplication::sendPostedEvents();  // pending layout and redraw requests
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (auto text = TakeStatusText()) RecordTimeText->setPlainText(QString::fromStdString(*text));
    if (StopNow.load() != 0) Stop();
  }
}

}  // namespace

void HandlerStop() { StopNow.store(1); }

void Record() {
  if (Running || SelectList.empty()) return;

  const std::string device = ChosenDeviceName();
  if (!TestAndSetDefaultDevice(device)) RefuseDevice(device);

  const auto minutes = RecordMinutes(RecordTime->text().toStdString());
  if (!minutes) return;
  Len = *minutes;
  Running = true;

  BuildRecordWindow();

  // The main loop must not run again once a run has begun; if setting up fails below,
  // the Start handler returns and the program ends. Unlike quit(), exit() closes no window.
  QCoreApplication::exit(0);

  MyFile = CreateRecordFile(FileName->text().toStdString());
  if (MyFile == nullptr) return;

  Counter = 0;
  StopNow.store(0);
  ResetStatusText();

  Stream = OpenDefaultCaptureStream(RecCallBack);
  if (Stream == nullptr || Pa_StartStream(Stream) != paNoError) {
    if (Stream != nullptr) Pa_CloseStream(Stream);
    sf_close(MyFile);  // leaves a valid WAV file without samples
    return;
  }
  static CloseEndsRun closeEndsRun;
  Frame->installEventFilter(&closeEndsRun);
  RecordWindow->installEventFilter(&closeEndsRun);
  PumpLoop();
}
