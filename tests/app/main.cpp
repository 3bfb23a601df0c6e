#include <QApplication>
#include <gmock/gmock.h>

// The tests need neither a display nor a sound card.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_NO_GLIB", "1");
    qputenv("SDL_AUDIODRIVER", "dummy");
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
