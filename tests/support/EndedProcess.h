#pragma once
#include <sys/types.h>

namespace zq::test {

// The number of a process that has ended, which names no running process until the number is reused.
pid_t EndedProcess();

} // namespace zq::test
