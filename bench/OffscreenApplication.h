// One offscreen Qt application shared by the benchmarks that build widgets.
#pragma once

#include <QApplication>

namespace bench_support {

// Makes the application on first call; the benchmark's main has none. Left to the end of the
// process on purpose: Qt wants it to outlive every widget.
inline void EnsureApplication() {
    if (QApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kelvane_bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

}  // namespace bench_support
