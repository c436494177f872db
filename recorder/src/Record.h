#pragma once
// The recording run that Start sets going: device test, recording window, output file,
// capture stream, and a pump loop of its own that ends the process on Stop.
void Record();

// The Stop button's handler: raises the stop flag and nothing else.
void HandlerStop();
