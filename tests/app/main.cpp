#include <QApplication>
#include <gmock/gmock.h>

// Qt paints large areas on threads of its own, whose locks the thread sanitizer cannot see.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libQt6Core.so\ncalled_from_lib:libQt6Gui.so\n";
}

// The tests need neither a display nor a sound card.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_NO_GLIB", "1");
    qputenv("SDL_AUDIODRIVER", "dummy");
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
