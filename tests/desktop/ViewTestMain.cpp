// The view tests' entry point: one QApplication for every test (offscreen in CTest).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

// In a sanitizer build: the leak check at exit must not read the threads' dynamic thread-local
// blocks. The plug-ins Qt loads at run time leave entries there that the leak check
// misreads, and its scan then dies with "Tracer caught signal 11" after every test has passed,
// depending only on how the build happened to lay out memory. Leaks are still found on the heap.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

int main(int argc, char** argv) {
    // Test discovery runs this program outside CTest's environment, where there may be no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings Qt keeps for itself (the colour dialog's custom colours) go to a folder of the run,
    // never to the user's.
    QTemporaryDir config;
    if (config.isValid()) qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kelvane"));
    QApplication::setApplicationName(QStringLiteral("kelvane_view_tests"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
