#pragma once

#include <QtGlobal>
#include <sys/resource.h>

namespace pluvarin::testing {

// The CPU time and the peak memory of the test process so far, for the budgets
// that hostile-input tests assert.
struct ResourceUse {
    double cpuSeconds = 0;
    qint64 peakBytes = 0;

    static ResourceUse now() {
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        const auto seconds = [](const timeval &t) {
            return double(t.tv_sec) + t.tv_usec / 1e6;
        };
        return {seconds(usage.ru_utime) + seconds(usage.ru_stime), qint64(usage.ru_maxrss) * 1024};
    }
};

} // namespace pluvarin::testing
