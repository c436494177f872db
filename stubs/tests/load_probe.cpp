// Loads one module as a host would, binding lazily, and prints why a load failed.
#include <dlfcn.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  if (dlopen(argv[1], RTLD_LAZY | RTLD_LOCAL) == nullptr) {
    std::puts(dlerror());
    return 1;
  }
  return 0;
}
