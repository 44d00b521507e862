// Reading and writing Windows 3.1 menu templates (header version 0).
#include "menu_template.h"

#include <cstddef>

namespace win16 {
namespace {

// Walks the bytes; every read is checked against the end, so a short template fails cleanly.
class TemplateReader {
public:
    explicit TemplateReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool word(std::uint16_t& out) {
        // Comparing the bytes left, rather than pos_ + 2, cannot overflow; it relies on pos_ never
        // passing the end.
        if (bytes_.size() - pos_ < 2) return false;
        // The low byte comes first: 34 12 reads as 0x1234.
        out = static_cast<std::uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
        pos_ += 2;
        return true;
    }

    bool text(std::string& out) {
        // The position moves only once a NUL is found, to the byte after it. A lone NUL is a valid
        // empty text.
        for (std::size_t i = pos_; i < bytes_.size(); ++i) {
            if (bytes_[i] == 0) {
                out.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), i - pos_);
                pos_ = i + 1;
                return true;
            }
        }
        return false;
    }

    bool skip(std::size_t count) {
        if (bytes_.size() - pos_ < count) return false;
        pos_ += count;
        return true;
    }

    bool at_end() const { return pos_ == bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// Reads the items of one level up to and including the one marked MFT_END.
bool read_level(TemplateReader& in, int depth, std::vector<MenuTemplateItem>& out) {
    // The top level is depth 1, so eight levels are accepted and a ninth is refused.
    if (depth > kMaxMenuDepth) return false;
    // Each pass consumes at least three bytes (flags and a NUL) or fails, so the loop ends even if
    // MFT_END never comes.
    for (;;) {
        MenuTemplateItem item;
        if (!in.word(item.flags) || (item.flags & ~kMenuTemplateFlagMask) != 0) return false;
        // A pop-up stores no id; reading one would swallow the first two bytes of its text.
        if (!item.is_popup() && !in.word(item.id)) return false;
        if (!in.text(item.text)) return false;
        // The children follow the pop-up's text directly, so the whole subtree must be consumed
        // before the next item of this level can be read.
        if (item.is_popup() && !read_level(in, depth + 1, item.children)) return false;
        const bool last = (item.flags & MFT_END) != 0;
        out.push_back(std::move(item));
        if (last) return true;
    }
}

void put_word(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void write_level(const std::vector<MenuTemplateItem>& items, std::vector<std::uint8_t>& out) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MenuTemplateItem& item = items[i];
        // MFT_END is worked out from the position in the list, so items that were parsed and then
        // reordered or removed still encode correctly.
        std::uint16_t flags = static_cast<std::uint16_t>(item.flags & ~MFT_END);
        if (i + 1 == items.size()) flags = static_cast<std::uint16_t>(flags | MFT_END);
        put_word(out, flags);
        if (!item.is_popup()) put_word(out, item.id);
        out.insert(out.end(), item.text.begin(), item.text.end());
        out.push_back(0);
        if (item.is_popup()) write_level(item.children, out);
    }
}

}  // namespace

std::optional<std::vector<MenuTemplateItem>> parse_menu_template(std::span<const std::uint8_t> bytes, bool whole) {
    TemplateReader in(bytes);
    std::uint16_t version = 0;
    std::uint16_t header_size = 0;
    // The header's contents are skipped unread; its size only tells where the items begin.
    if (!in.word(version) || version != 0 || !in.word(header_size) || !in.skip(header_size)) {
        return std::nullopt;
    }
    std::vector<MenuTemplateItem> items;
    if (!read_level(in, 1, items) || (whole && !in.at_end())) return std::nullopt;
    return items;
}

// One item with id 100 and text "A" becomes 00 00 00 00 80 00 64 00 41 00: version, header size,
// MFT_END, id, then the text and its NUL.
std::vector<std::uint8_t> encode_menu_template(const std::vector<MenuTemplateItem>& items) {
    std::vector<std::uint8_t> out;
    put_word(out, 0);  // version
    put_word(out, 0);  // header size
    write_level(items, out);
    return out;
}

}  // namespace win16
