/*
 * Renders each entry of faceGlyphs in memory and writes it to its own file. The first failure ends
 * the run with exit code 1, leaving the faces already written in place.
 */
#include "ButtonFace.h"

#include <filesystem>
#include <fstream>
#include <iostream>

// Writes faces/first.bmp, previous.bmp, next.bmp and last.bmp under the resources folder given
// as the argument (by default the source tree's resources/).
int main(int argc, char **argv)
{
    const std::filesystem::path resources = argc > 1 ? argv[1] : DRELVO_RESOURCES_DIR;
    const std::filesystem::path folder = resources / "faces";
    std::error_code error;
    // A folder that already exists is not an error here.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "make_button_faces: cannot create " << folder << ": " << error.message()
                  << '\n';
        return 1;
    }
    for (const FaceGlyph &glyph : faceGlyphs) {
        const std::filesystem::path file = folder / (std::string(glyph.name) + ".bmp");
        const std::vector<std::uint8_t> bytes = ButtonFace(glyph).bmpBytes();
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
        // Closing flushes the buffer, so a late write failure also shows in the stream state
        // tested next.
        out.close();
        if (!out) {
            std::cerr << "make_button_faces: cannot write " << file << '\n';
            return 1;
        }
    }
    return 0;
}
