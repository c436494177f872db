// Every routine is exported a second time without its trailing underscore, as the same symbol.
#pragma once

#define LINKERN_ALIAS(second_name, target) \
  extern "C" LINKERN_EXPORT decltype(target) second_name __attribute__((alias(#target)));

#define LINKERN_ALSO_WITHOUT_UNDERSCORE(name) LINKERN_ALIAS(name, name##_)
