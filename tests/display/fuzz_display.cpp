// Fuzzer over the painters and the PNG reader: any boxes, texts and states that USER might pass,
// and any bytes in a PNG file, must stay inside the framebuffer and never crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "drivers/display/png_file.h"
#include "user/look.h"

namespace {

using namespace win16;

// A cursor over the fuzzer's bytes: the other readers all draw on byte(), so the same input
// replays the same drawing. It only borrows data, which must outlive it.
struct Input {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;

    // Past the end this gives 0 and leaves at alone, so no reader can fail: coord() then gives
    // -64, text() an empty string and flag() false.
    int byte() { return at < size ? data[at++] : 0; }
    // Coordinates around the small screen, often off it on either side, sometimes far off.
    int coord() {
        const int b = byte();
        // 255 is an escape to two more bytes, 0..65535 shifted to -32768..32767; the other values
        // give -64..190.
        if (b == 255) return (byte() << 8 | byte()) - 32768;
        return b - 64;
    }
    Box box() {
        const int l = coord(), t = coord();
        // Right and bottom are offsets from left and top and may be negative: bytes 74, 84, 164,
        // 54 give {10, 20, 110, 10}, whose bottom lies above its top.
        return {l, t, l + coord(), t + coord()};
    }
    std::string text() {
        const int n = byte() % 40;
        std::string s;
        for (int i = 0; i < n; ++i) s += static_cast<char>(byte());
        return s;
    }
    bool flag() { return byte() & 1; }
};

void paint(Input& in) {
    Framebuffer fb(96, 64, scheme::desktop);
    // Uniting and then subtracting can leave a clip of several boxes, or an empty one.
    Region clip(in.box());
    clip.unite(in.box());
    clip.subtract(in.box());
    // Stopping at the end of the input matters because exhausted input reads as 0, which would
    // repeat case 0 with blank arguments.
    for (int step = 0; step < 8 && in.at < in.size; ++step) {
        switch (in.byte() % 13) {
            case 0: {
                look::FrameStyle s{in.flag(), in.flag(), in.flag(), in.flag(), in.flag(), in.flag(), in.flag(), in.flag()};
                std::vector<std::string> items(static_cast<std::size_t>(in.byte() % 4), in.text());
                look::FrameLook l = look::make_frame_look(in.box(), s, in.flag(), in.text(), items);
                // -1..4 against at most three items, so both no item and an index past the last
                // are tried.
                l.highlighted_item = in.byte() % 6 - 1;
                l.maximized = in.flag();
                look::paint_window_frame(fb, clip, l);
                break;
            }
            case 1: {
                std::vector<look::PopupItem> items;
                for (int i = in.byte() % 5; i > 0; --i) items.push_back({in.text(), in.flag(), in.flag(), in.flag()});
                const Box b = look::popup_menu_box(in.coord(), in.coord(), items);
                // Again beyond the list on both sides: -1..5 for at most four items.
                look::paint_popup_menu(fb, clip, b, items, in.byte() % 7 - 1);
                break;
            }
            case 2: look::paint_push_button(fb, clip, in.box(), in.text(), in.flag(), in.flag(), in.flag()); break;
            case 3: look::paint_static_text(fb, clip, in.box(), in.text(), static_cast<look::Align>(in.byte() % 3), in.flag()); break;
            case 4: look::paint_edit_field(fb, clip, in.box(), in.text(), in.coord(), in.coord(), in.flag()); break;
            case 5: {
                std::vector<std::string> items(static_cast<std::size_t>(in.byte() % 6), in.text());
                look::paint_list_box(fb, clip, in.box(), items, in.coord(), in.coord(), in.flag());
                break;
            }
            case 6: look::paint_icon_title(fb, clip, in.coord(), in.coord(), in.text(), in.flag()); break;
            case 7: look::paint_check_box(fb, clip, in.box(), in.text(), in.flag(), in.flag(), in.flag()); break;
            case 8: look::paint_radio_button(fb, clip, in.box(), in.text(), in.flag(), in.flag(), in.flag()); break;
            case 9: look::paint_group_box(fb, clip, in.box(), in.text()); break;
            case 10: look::paint_combo_box(fb, clip, in.box(), in.text(), in.flag(), in.flag()); break;
            case 11: look::paint_scroll_bar(fb, clip, in.box(), in.flag(), {in.coord(), in.coord(), in.coord()}); break;
            default: {
                // Each in.box() reads new bytes, so the saved, dotted and inverted boxes usually
                // differ; restore then goes through the clip, which save did not.
                const PixelBlock saved = fb.save(in.box());
                fb.focus_rect(in.box(), clip);
                fb.invert(in.box(), clip);
                Font::system().draw_mnemonic_text(fb, in.coord(), in.coord(), in.text(), vga::black, vga::white, clip);
                fb.restore(saved, clip);
                break;
            }
        }
    }
}

const std::string& scratch_path() {
    // The process id keeps fuzzers running side by side from overwriting each other's file.
    static const std::string path = "/tmp/display_fuzz_" + std::to_string(getpid()) + ".png";
    return path;
}

void read_back(const std::uint8_t* data, std::size_t size) {
    const std::string& path = scratch_path();
    // The static registers the removal once per process. scratch_path() has to run before it: the
    // string is then built before the handler is registered, and so destroyed only after the
    // handler has used it.
    static const bool cleaned_up = std::atexit([] { unlink(scratch_path().c_str()); }) == 0;
    (void)cleaned_up;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fwrite(data, 1, size, f);
    // Closing flushes the buffered bytes, so read_png finds the whole input on disk.
    std::fclose(f);
    std::string error;
    (void)read_png(path, error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Input that looks like a PNG goes to the reader; anything else drives the painters.
    if (size >= 8 && data[0] == 0x89 && data[1] == 'P') {
        // Two matching bytes are enough, so damaged signatures reach the reader too.
        read_back(data, size);
        return 0;
    }
    Input in{data, size};
    paint(in);
    return 0;
}
