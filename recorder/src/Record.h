#pragma once
// The recording run that Start sets going.
void Record();
