#include "app/vorna_app.h"
#include "boards/factory.h"

int main(int argc, char** argv) {
    using namespace vorna;
    const bool ntOption = HasNtOption({argv, argv + argc}); // before Qt takes its own options out
    CVornaApp app(argc, argv);
    return app.InitInstance(CreateBoard, ntOption) ? CVornaApp::exec() : 0;
}
