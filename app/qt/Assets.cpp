#include "app/qt/Assets.h"

#include <QFile>
#include <QResource>
#include <stdexcept>

// The assets as one uncompressed Qt resource bundle: the animation is read from the program's
// mapped pages as it plays, never copied whole into memory. The bundle is built by rcc and
// included here by the assembler, which is far quicker to build than rcc's C++ array.
asm(".pushsection .rodata\n"
    ".balign 16\n"
    ".globl mojitally_assets_rcc\n"
    ".hidden mojitally_assets_rcc\n"
    "mojitally_assets_rcc:\n"
    ".incbin \"" MOJITALLY_ASSETS_RCC
    "\"\n"
    ".popsection\n");
extern "C" const unsigned char mojitally_assets_rcc[];

namespace mojitally::Assets {

void Register() {
    static const bool registered = QResource::registerResource(mojitally_assets_rcc);
    if (!registered) throw std::runtime_error("The program's assets could not be registered");
}

QByteArray IconFont() {
    QFile file(":/MojitallyIcons.ttf");
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("The icon font is missing");
    return file.readAll();
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QString(":/icons/%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace mojitally::Assets
