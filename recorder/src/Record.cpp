#include "Record.h"

void Record() {}
