// Fuzzer over what reads outside input at build and load time: the menu template reader (which
// USER runs on a module's resources) and the .def and .rc readers. None may crash or hang, and
// every menu they accept must survive a write and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "input_error.h"
#include "menu_template.h"
#include "module_definition.h"
#include "resource_script.h"

namespace {

void check_round_trip(const std::vector<win16::MenuTemplateItem>& items) {
    const auto bytes = win16::encode_menu_template(items);
    const auto again = win16::parse_menu_template(bytes);
    if (!again || win16::encode_menu_template(*again) != bytes) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    const std::string_view text(reinterpret_cast<const char*>(rest.data()), rest.size());
    try {
        switch (data[0] % 3) {
            case 0:
                if (const auto items = win16::parse_menu_template(rest)) {
                    if (win16::encode_menu_template(*items) != std::vector(rest.begin(), rest.end())) {
                        // Only a non-zero header size may make the bytes differ.
                        if (rest.size() < 4 || (rest[2] == 0 && rest[3] == 0)) std::abort();
                    }
                    check_round_trip(*items);
                }
                break;
            case 1:
                modc::parse_module_definition(text, "fuzz.def");
                break;
            default:
                for (const modc::MenuResource& menu : modc::parse_resource_script(text, "fuzz.rc")) {
                    check_round_trip(menu.items);
                }
        }
    } catch (const modc::InputError&) {
    }
    return 0;
}
