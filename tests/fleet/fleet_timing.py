"""Wall time of the fleet playbook (backup and check of every device) against three kxdevice
instances on loopback, with forks 1 and forks 3: min/median/max of RUNS runs each (default 3).
Not a test: run it by hand (KX_BIN_DIR, KX_SOURCE_DIR as for the playbook test)."""

import os
import statistics
import sys
import time

import fleet_lab


def main():
    runs = int(os.environ.get('RUNS', '3'))
    lab = fleet_lab.FleetLab(count=3, differing=('Line1', 'Line3'))
    try:
        # The first backups are written once, so every timed run does the same work.
        warm = lab.playbook('zq.korvex.fleet')
        if warm.code != 0:
            print(warm)
            return 1
        for forks in (1, 3):
            times = []
            for _run in range(runs):
                start = time.monotonic()
                run = lab.playbook('zq.korvex.fleet', forks=forks)
                times.append(time.monotonic() - start)
                if run.code != 0:
                    print(run)
                    return 1
            print('forks %d: min %.2f s, median %.2f s, max %.2f s (%d runs)'
                  % (forks, min(times), statistics.median(times), max(times), runs))
    finally:
        lab.close()
    return 0


if __name__ == '__main__':
    sys.exit(main())
