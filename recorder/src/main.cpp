// The recorder: lists the audio devices once, shows the main window and runs its event loop.
#include "AudioDevices.h"
#include "MainWindow.h"

#include <QApplication>

int main() {
  // The program takes no command-line arguments; Qt still wants an argument vector.
  static int argc = 1;
  static char name[] = "recorder";
  static char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  BuildMainWindow(ListDeviceNames());
  app.exec();
  return 0;
}
