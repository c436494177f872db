/*
 * Puts the recorder's shared run state into the condition of a fresh run, and closes the output
 * file before reading it back.
 */
#include "Recording.h"

#include "RecordFile.h"
#include "RunState.h"
#include "StatusHandOver.h"

void Recording::SetUp() { Start(15); }

void Recording::TearDown() {
  if (MyFile != nullptr) sf_close(MyFile);
  MyFile = nullptr;
}

void Recording::Start(int minutes) {
  // SetUp has already started a recording, so a test calling Start again needs that file closed
  // first.
  TearDown();
  Len = minutes;
  MyFile = CreateRecordFile(path_.string());
  ASSERT_NE(MyFile, nullptr);
  Counter = 0;
  StopNow = 0;
  ResetStatusText();
}

WavContents Recording::Finish() {
  TearDown();
  return ReadWav(path_);
}
