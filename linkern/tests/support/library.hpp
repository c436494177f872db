// Opens a shared library by path, kept local to itself, and looks up its routines by name.
#pragma once

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace linkern_test {

class Library {
 public:
  // Never closed: the libraries stay loaded until the process ends, as a host keeps them.
  explicit Library(const std::string& path) : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (handle_ == nullptr) throw std::runtime_error(dlerror());
  }

  template <class Function>
  Function* routine(const std::string& name) const {
    void* address = dlsym(handle_, name.c_str());
    if (address == nullptr) throw std::runtime_error("no routine " + name);
    return reinterpret_cast<Function*>(address);
  }

 private:
  void* handle_;
};

}  // namespace linkern_test
