#!/usr/bin/env bash
# Installs every package the tests need, builds everything, then runs every test. Window tests use Qt's
# offscreen platform; a test that needs a real X server starts its own.
#
# The stages are told in order, but the sanitizer build, the longest of them, is made from the start,
# beside the plain build, the plain suite and the install test, and the fuzz programs while the
# sanitizer suite runs: the tests leave cores idle (the end-to-end scripts wait for their X servers),
# and each build's output is shown once it is needed.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

zq_install_missing_packages "${zq_test_packages[@]}"
ZQ_SANITIZE_BUILD=${ZQ_SANITIZE_BUILD:-$ZQ_BUILD-asan}
ZQ_FUZZ_BUILD=${ZQ_FUZZ_BUILD:-$ZQ_BUILD-fuzz}
fuzz_targets=(decode_program read_rtf decode_bitmap str_to_int read_level_text read_game_container)

# zq_build_fuzz_programs TARGET...: the libFuzzer programs, built with clang and the sanitizers, without
# the tests.
zq_build_fuzz_programs() {
  if [ ! -f "$ZQ_FUZZ_BUILD/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S "$ZQ_ROOT" -B "$ZQ_FUZZ_BUILD" -G Ninja -DZQ_SANITIZE=ON -DBUILD_TESTING=OFF
  fi
  cmake --build "$ZQ_FUZZ_BUILD" --target "${@/#/fuzz_}"
}

# zq_build_beside NAME FUNCTION [ARGUMENT...]: runs a build function in the background, in a process group
# of its own, its output kept for zq_wait_beside NAME, which shows it and fails when the build failed.
# A build still going when a stage fails ends with the script.
logs=$(mktemp -d)
declare -A beside=()
trap 'for pid in "${beside[@]}"; do kill -TERM -- "-$pid" 2>/dev/null || true; done; rm -rf "$logs"' EXIT
export ZQ_ROOT ZQ_FUZZ_BUILD
export -f zq_configure zq_configure_and_build zq_build_fuzz_programs
zq_build_beside() {
  local name=$1; shift
  setsid --wait bash -c 'set -euo pipefail; "$@"' zq-build "$@" >"$logs/$name" 2>&1 </dev/null &
  beside[$name]=$!
}
zq_wait_beside() {
  local status=0
  wait "${beside[$1]}" || status=$?
  unset "beside[$1]"
  cat "$logs/$1"
  return "$status"
}

zq_build_beside sanitize zq_configure_and_build "$ZQ_SANITIZE_BUILD" -DZQ_SANITIZE=ON

# With the benchmarks, which the tests run once each as a smoke test (bench/CMakeLists.txt).
zq_configure_and_build "$ZQ_BUILD" -DZQ_BENCHMARKS=ON

# As many tests at a time as the machine has cores (each end-to-end script has an X server of its own);
# CTEST_PARALLEL_LEVEL chooses another number.
export QT_QPA_PLATFORM=offscreen
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
ctest --test-dir "$ZQ_BUILD" --output-on-failure --timeout 600

# The Debian package made from that build and installed for real, checked from outside and removed
# again (as root only, and only where no package of ours is installed; the stage says when it skips).
bash "$ZQ_ROOT/tests/packaging/deb_install_test.sh" "$ZQ_BUILD"

# The whole suite once more, built with AddressSanitizer and UndefinedBehaviorSanitizer, leaks reported.
# Qt itself is not instrumented: the suppressions name leaks inside system libraries only. The sanitizer
# runtime needs file descriptors of its own (its type check probes memory through a pipe), so the two
# tests that use up every descriptor on purpose run in the plain build only.
zq_wait_beside sanitize
zq_build_beside fuzz zq_build_fuzz_programs "${fuzz_targets[@]}"
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
LSAN_OPTIONS=suppressions=$ZQ_ROOT/scripts/lsan-qt.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$ZQ_SANITIZE_BUILD" --output-on-failure --timeout 900 \
    -E '^(BinaryFileTest\.TooManyOpenFiles|ProgramFileFailureTest\.LoadFailuresOfTheHostChangeNothing)$'

# The libFuzzer programs (clang, with the sanitizers), each run once over its committed corpus, so that
# they keep building; fuzzing itself is run by hand (docs/fuzzing.md).
zq_wait_beside fuzz
for target in "${fuzz_targets[@]}"; do
  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$ZQ_ROOT/scripts/lsan-qt.supp \
    "$ZQ_FUZZ_BUILD/bin/fuzz_$target" -runs=0 "$ZQ_ROOT/fuzz/corpus/$target"
done
