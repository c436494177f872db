#pragma once
// The recording window "Aufnahme ..." with its status box and Stop button.
class QPlainTextEdit;
class QWidget;

extern QWidget* RecordWindow;
extern QPlainTextEdit* RecordTimeText;  // the status box; holds "TEXT" until the first status

// Builds, places and shows the recording window as a window of the main window.
void BuildRecordWindow();
