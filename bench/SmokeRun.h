#pragma once

// KESTROVA_BENCH_SMOKE=1 makes a run a smoke run, as CI's: every benchmark
// once, with no warm-up and on smaller databases, to see that each runs to
// its end; its figures measure nothing. The program then fails (exit
// status 1) when a benchmark reported an error.
#include <QtGlobal>

namespace bench {

inline bool smokeRun()
{
    static const bool smoke = qEnvironmentVariableIntValue("KESTROVA_BENCH_SMOKE") != 0;
    return smoke;
}

// The warm-up of a measured step, in seconds: none in a smoke run.
inline double warmUpSeconds()
{
    return smokeRun() ? 0.0 : 1.0;
}

// A measured step's least time, in seconds: the least there is in a smoke
// run (none is refused).
inline double leastSeconds(double seconds)
{
    return smokeRun() ? 1e-9 : seconds;
}

// `full` rows in a measured run, `smoke` in a smoke run.
inline int sized(int full, int smoke)
{
    return smokeRun() ? smoke : full;
}

}  // namespace bench
