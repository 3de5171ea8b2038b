// Entry of every GUI test program: a real QApplication on the offscreen platform.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // The main window asks the update server at start: never the maker's from a test. A closed
    // loopback port answers at once; tests that want a server set their own.
    if (qgetenv("KX_UPDATE_URL").isEmpty())
        qputenv("KX_UPDATE_URL", "https://127.0.0.1:1");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
