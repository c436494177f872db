#pragma once

// The host's output-stream module: reports the printf-style text as host error `number`.
extern "C" int Korerror(int number, const char* format, ...);
