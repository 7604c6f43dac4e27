#!/usr/bin/env bash
# Installs every package the tests need, builds everything, then runs every test. Window tests use Qt's
# offscreen platform; a test that needs a real X server starts its own.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

zq_install_missing_packages "${zq_test_packages[@]}"
# With the benchmarks, which the tests run once each as a smoke test (bench/CMakeLists.txt).
zq_configure_and_build "$ZQ_BUILD" -DZQ_BENCHMARKS=ON

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$ZQ_BUILD" --output-on-failure --timeout 600

# The Debian package made from that build and installed for real, checked from outside and removed
# again (as root only, and only where no package of ours is installed; the stage says when it skips).
bash "$ZQ_ROOT/tests/packaging/deb_install_test.sh" "$ZQ_BUILD"

# The whole suite once more, built with AddressSanitizer and UndefinedBehaviorSanitizer, leaks reported.
# Qt itself is not instrumented: the suppressions name leaks inside system libraries only. The sanitizer
# runtime needs file descriptors of its own (its type check probes memory through a pipe), so the two
# tests that use up every descriptor on purpose run in the plain build only.
ZQ_SANITIZE_BUILD=${ZQ_SANITIZE_BUILD:-$ZQ_BUILD-asan}
zq_configure_and_build "$ZQ_SANITIZE_BUILD" -DZQ_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
LSAN_OPTIONS=suppressions=$ZQ_ROOT/scripts/lsan-qt.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$ZQ_SANITIZE_BUILD" --output-on-failure --timeout 900 \
    -E '^(BinaryFileTest\.TooManyOpenFiles|ProgramFileFailureTest\.LoadFailuresOfTheHostChangeNothing)$'

# The libFuzzer programs (clang, with the sanitizers), each run once over its committed corpus, so that
# they keep building; fuzzing itself is run by hand (docs/fuzzing.md).
ZQ_FUZZ_BUILD=${ZQ_FUZZ_BUILD:-$ZQ_BUILD-fuzz}
if [ ! -f "$ZQ_FUZZ_BUILD/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$ZQ_ROOT" -B "$ZQ_FUZZ_BUILD" -G Ninja -DZQ_SANITIZE=ON -DBUILD_TESTING=OFF
fi
for target in decode_program read_rtf decode_bitmap str_to_int read_level_text read_game_container; do
  cmake --build "$ZQ_FUZZ_BUILD" --target "fuzz_$target"
  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$ZQ_ROOT/scripts/lsan-qt.supp \
    "$ZQ_FUZZ_BUILD/bin/fuzz_$target" -runs=0 "$ZQ_ROOT/fuzz/corpus/$target"
done
