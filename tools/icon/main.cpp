#include "IcoWriter.h"

#include <filesystem>
#include <fstream>
#include <iostream>

// Writes drelvo.ico into the resources folder given as the argument (by default the source
// tree's resources/).
int main(int argc, char **argv)
{
    const std::filesystem::path resources = argc > 1 ? argv[1] : DRELVO_RESOURCES_DIR;
    const std::filesystem::path file = resources / "drelvo.ico";

    IcoWriter writer;
    for (const IconLayout &layout : iconLayouts)
        writer.add(IconPicture(layout));
    const std::vector<std::uint8_t> bytes = writer.bytes();

    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    if (!out) {
        std::cerr << "make_icon: cannot write " << file << '\n';
        return 1;
    }
    return 0;
}
