#!/usr/bin/env python3
"""Runs shell commands in turn, ROUNDS times each, and prints the medians of their wall times and of the
processor time (user and system) they used: taking turns, a busy machine slows all alike.

Usage: bench/alternate.py ROUNDS LABEL=COMMAND [LABEL=COMMAND...]
"""
import resource
import statistics
import subprocess
import sys
import time


def main():
    if len(sys.argv) < 3 or any("=" not in argument for argument in sys.argv[2:]):
        sys.exit(__doc__)
    rounds = int(sys.argv[1])
    commands = [argument.split("=", 1) for argument in sys.argv[2:]]
    times = {label: ([], []) for label, _ in commands}
    for _ in range(rounds):
        for label, command in commands:
            before = resource.getrusage(resource.RUSAGE_CHILDREN)
            start = time.perf_counter()
            subprocess.run(command, shell=True, check=True, stdout=subprocess.DEVNULL)
            wall = time.perf_counter() - start
            after = resource.getrusage(resource.RUSAGE_CHILDREN)
            processor = after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime
            times[label][0].append(wall * 1000)
            times[label][1].append(processor * 1000)
    for label, (walls, processors) in times.items():
        print(f"{label}: wall {statistics.median(walls):.1f} ms, processor {statistics.median(processors):.1f} ms"
              f" (medians of {rounds})")


if __name__ == "__main__":
    main()
