// nuri-assetgen: writes every resource the game loads into a resource folder.
//
//   nuri-assetgen images ROOT          the picture sheets (card atlas included)
//   nuri-assetgen sounds ROOT [JOBS]   the sound effects, voices and music
//   nuri-assetgen font ROOT            the game font
//   nuri-assetgen contact ROOT OUT.png one picture of every sheet with its cells outlined
//   nuri-assetgen all ROOT             all of the above, the contact sheet beside ROOT
//   nuri-assetgen manifest             the sheet and cell list, one line each, for the tests

#include <cairo.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "base/Log.h"
#include "tools/assetgen/draw/Canvas.h"
#include "tools/assetgen/draw/FontBook.h"
#include "tools/assetgen/draw/Painter.h"
#include "tools/assetgen/manifest/Manifest.h"
#include "tools/assetgen/sheets/ContactSheet.h"
#include "tools/assetgen/sheets/SheetList.h"
#ifdef NURI_HAVE_CARD_ART
#include "tools/assetgen/cards/CardArt.h"
#endif
#ifdef NURI_HAVE_SOUNDS
#include "tools/assetgen/sounds/SoundGen.h"
#endif

namespace {

using namespace assetgen;

constexpr int kJpegQuality = 90;
constexpr int kDefaultJobs = 2;

bool EndsWith(const std::string& s, const char* tail) {
    size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

bool DrawOne(const SheetDrawer& d, const FontBook& fonts, const std::string& root) {
    const Sheet& s = *d.sheet;
    Canvas canvas(s.width, s.height, s.opaque);
    Painter painter(canvas.cr(), fonts);
    d.draw(painter, s);
    if (cairo_status(canvas.cr()) != CAIRO_STATUS_SUCCESS) {
        NuriLog("assetgen: drawing %s failed: %s", s.file,
                cairo_status_to_string(cairo_status(canvas.cr())));
        return false;
    }
    std::string path = root + "/" + s.folder + s.file;
    return EndsWith(path, ".jpg") ? canvas.WriteJpeg(path, kJpegQuality) : canvas.WritePng(path);
}

// The sheets are independent, so workers take them one by one; the card atlas is one more job.
bool WriteImages(const std::string& root, int jobs) {
    int count = 0;
    const SheetDrawer* drawers = AllDrawers(&count);
    int total = count;
#ifdef NURI_HAVE_CARD_ART
    total += 1;
#endif
    std::atomic<int> next{0};
    std::atomic<bool> ok{true};
    auto work = [&] {
        FontBook fonts;
        for (int i = next++; i < total; i = next++) {
            bool done = true;
            if (i < count) {
                done = DrawOne(drawers[i], fonts, root);
            } else {
#ifdef NURI_HAVE_CARD_ART
                done = WriteCardSheet(root);
#endif
            }
            if (!done) ok = false;
        }
    };
    std::vector<std::thread> workers;
    for (int j = 1; j < jobs; ++j) workers.emplace_back(work);
    work();
    for (auto& t : workers) t.join();
    return ok;
}

bool WriteSoundFiles(const std::string& root, int jobs) {
#ifdef NURI_HAVE_SOUNDS
    return WriteSounds(root, jobs);
#else
    (void)root;
    (void)jobs;
    NuriLog("assetgen: this build has no sounds to write");
    return true;
#endif
}

bool WriteFontFile(const std::string& root) {
#ifdef NURI_HAVE_SOUNDS
    return WriteFont(root);
#else
    (void)root;
    NuriLog("assetgen: this build has no font to write");
    return true;
#endif
}

void PrintManifest() {
    int count = 0;
    const Sheet* const* sheets = AllSheets(&count);
    for (int i = 0; i < count; ++i) {
        const Sheet& s = *sheets[i];
        std::printf("sheet %s%s %d %d %s %d\n", s.folder, s.file, s.width, s.height,
                    s.opaque ? "opaque" : "alpha", s.cellCount);
        for (int c = 0; c < s.cellCount; ++c) {
            const Cell& cell = s.cells[c];
            std::printf("cell %s %d %d %d %d\n", cell.name, cell.rect.x, cell.rect.y, cell.rect.w,
                        cell.rect.h);
        }
    }
}

int Usage() {
    std::fprintf(stderr,
                 "usage: nuri-assetgen images|sounds|font|all ROOT [JOBS]\n"
                 "       nuri-assetgen contact ROOT OUT.png\n"
                 "       nuri-assetgen manifest\n");
    return 2;
}

int Run(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string cmd = argv[1];
    if (cmd == "manifest") {
        PrintManifest();
        return 0;
    }
    if (argc < 3) return Usage();
    std::string root = argv[2];
    int jobs = kDefaultJobs;
    if (cmd != "contact" && argc >= 4) {
        jobs = std::atoi(argv[3]);
        if (jobs < 1 || jobs > 64) {
            NuriLog("assetgen: jobs '%s' is not a count from 1 to 64; using %d", argv[3],
                    kDefaultJobs);
            jobs = kDefaultJobs;
        }
    }
    if (cmd == "images") return WriteImages(root, jobs) ? 0 : 1;
    if (cmd == "sounds") return WriteSoundFiles(root, jobs) ? 0 : 1;
    if (cmd == "font") return WriteFontFile(root) ? 0 : 1;
    if (cmd == "contact") {
        if (argc < 4) return Usage();
        return WriteContactSheet(root, argv[3]) ? 0 : 1;
    }
    if (cmd == "all") {
        bool ok = WriteImages(root, jobs);
        ok = WriteSoundFiles(root, jobs) && ok;
        ok = WriteFontFile(root) && ok;
        ok = WriteContactSheet(root, root + "/../contact_sheet.png") && ok;
        return ok ? 0 : 1;
    }
    NuriLog("assetgen: unknown command '%s'", cmd.c_str());
    return Usage();
}

}  // namespace

int main(int argc, char** argv) {
    int rc = Run(argc, argv);
    // Lets cairo drop its font and glyph caches so leak checkers see a clean exit.
    cairo_debug_reset_static_data();
    return rc;
}
