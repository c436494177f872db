#include "RecordFile.h"

#include "RunState.h"

SNDFILE* CreateRecordFile(const std::string& name) {
  // libsndfile takes the bare name "-" for standard output; the user meant
  // a file of that name.
  const std::string path = name == "-" ? "./-" : name;

  SF_INFO info{};
  info.samplerate = SampleRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (file != nullptr) sf_command(file, SFC_SET_UPDATE_HEADER_AUTO, nullptr, SF_TRUE);
  return file;
}
