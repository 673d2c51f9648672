// quarn_art: draws every image of the game into an assets folder and, when
// asked, a contact sheet for review.
//   quarn_art_tool <assets folder> [<contact sheet png>]
#include <cstdio>
#include <string>

#include "tools/art/contact_sheet.h"
#include "tools/art/inventory.h"
#include "tools/art/png_io.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <assets folder> [<contact sheet png>]\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    std::vector<art::ImageSpec> images = art::Inventory();
    std::vector<art::DrawnImage> drawn;
    for (const art::ImageSpec& entry : images) {
        art::Canvas image = entry.draw();
        if (!art::WritePng(dir + "/" + entry.name, image)) {
            std::fprintf(stderr, "quarn_art: cannot write %s/%s\n", dir.c_str(),
                         entry.name.c_str());
            return 1;
        }
        drawn.push_back({&entry, std::move(image)});
    }
    if (argc >= 3 && !art::WriteContactSheet(argv[2], drawn)) {
        std::fprintf(stderr, "quarn_art: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
