/* Provides one plain C function that returns the constant 1. */
int sample_answer(void) { return 1; }
