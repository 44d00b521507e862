// Fuzzer over what reads outside input at build and load time: the menu and dialog template
// readers (which USER runs on a module's resources), the .def reader, the .rc compiler (with the
// bytes after the script as the one file it may name, so that icon, cursor and bitmap files are
// fuzzed too), the --describe reader of every resource it makes and USER's reader of the bitmaps
// in its bitmap, icon and cursor resources. None may crash or hang, and
// every menu the .rc compiler makes must survive a read and write back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "dialog_template.h"
#include "input_error.h"
#include "menu_template.h"
#include "module_definition.h"
#include "module_descriptor.h"
#include "resource_description.h"
#include "resource_script.h"
#include "user/resource_bitmap.h"

namespace {

void compile_script(std::string_view input) {
    // "script \0 file": the file is what any name in the script reads.
    const std::size_t split = input.find('\0');
    const std::string_view script = input.substr(0, split);
    const std::string_view file = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
    modc::ResourceBuilder builder([file](const std::string&, const std::string&, int) {
        return std::vector<std::uint8_t>(file.begin(), file.end());
    });
    builder.add_script(script, "fuzz.rc");
    for (const modc::Resource& r : builder.finish()) {
        win16::describe_resource_contents(r.type, r.name.c_str(), r.data, 2);
        if (r.type == win16::RESTYPE_DIALOG) win16::parse_dialog_template(r.data);
        if (r.type == win16::RESTYPE_BITMAP) win16::read_bitmap(r.data);
        if (r.type == win16::RESTYPE_ICON) win16::read_masked_image(r.data);
        if (r.type == win16::RESTYPE_CURSOR && r.data.size() >= 4) win16::read_masked_image(std::span(r.data).subspan(4));
        if (r.type != win16::RESTYPE_MENU) continue;
        const auto items = win16::parse_menu_template(r.data);
        if (!items || win16::encode_menu_template(*items) != r.data) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    const std::string_view text(reinterpret_cast<const char*>(rest.data()), rest.size());
    try {
        switch (data[0] % 4) {
            case 0:
                if (const auto items = win16::parse_menu_template(rest)) {
                    if (win16::encode_menu_template(*items) != std::vector(rest.begin(), rest.end())) {
                        // Only a non-zero header size may make the bytes differ.
                        if (rest.size() < 4 || (rest[2] == 0 && rest[3] == 0)) std::abort();
                    }
                }
                break;
            case 1:
                modc::parse_module_definition(text, "fuzz.def");
                break;
            case 2:
                compile_script(text);
                break;
            default:
                // Resource bytes that no compiler made, as a module might carry them.
                for (std::uint16_t type = 1; type <= 14; ++type) win16::describe_resource_contents(type, "#1", rest, 0);
                win16::parse_dialog_template(rest);
        }
    } catch (const modc::InputError&) {
    }
    return 0;
}
