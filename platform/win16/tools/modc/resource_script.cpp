// The statement level of a resource script: each resource's name, type and memory options, then
// its body to the reader of its type; duplicates, string table blocks and image numbering.
#include "resource_script.h"

#include <set>

#include "input_error.h"
#include "module_descriptor.h"
#include "rc_readers.h"

namespace modc {

namespace {

// Turns a script's tokens into entries of a ResourceBuilder in one forward pass. add_script makes
// a ScriptReader, whose read loop sends string tables to the builder's map of strings and anything
// else through read_resource: name, type, memory options, then a body in that type's form. The
// builder holds what outlasts one script: finished resources, strings by id and the next image
// number. finish belongs after the last add_script, since a block of strings can be cut only once
// the strings of every script are in; it works on a copy and leaves the builder unchanged.
constexpr std::uint16_t kPureDiscardable = win16::RES_MOVEABLE | win16::RES_PURE | win16::RES_DISCARDABLE;
constexpr std::uint16_t kPure = win16::RES_MOVEABLE | win16::RES_PURE;

struct TypeInfo {
    const char* word;
    std::uint16_t type;
    std::uint16_t default_flags;  // the resource compiler's, before the options change them
};

// ICON and CURSOR map to the group types: the statement's name goes to the group, and read_images
// stores the single images under numbers. A word missing from this table becomes a user-defined
// type unless read_resource refuses it.
constexpr TypeInfo kTypes[] = {
    {"MENU", win16::RESTYPE_MENU, kPureDiscardable},
    {"DIALOG", win16::RESTYPE_DIALOG, kPureDiscardable},
    {"ACCELERATORS", win16::RESTYPE_ACCELERATOR, kPure},
    {"RCDATA", win16::RESTYPE_RCDATA, kPure},
    {"ICON", win16::RESTYPE_GROUP_ICON, kPureDiscardable},
    {"CURSOR", win16::RESTYPE_GROUP_CURSOR, kPureDiscardable},
    {"BITMAP", win16::RESTYPE_BITMAP, kPure},
};

// A number token passes when its text has a dot, so a plain 12 is refused where a file name is
// expected.
bool is_file_token(const Token& t) {
    return t.kind == Kind::word || t.kind == Kind::string ||
           (t.kind == Kind::number && t.text.find('.') != std::string::npos);
}

}  // namespace

// Stays outside the unnamed namespace because ResourceBuilder's friend declaration names
// modc::ScriptReader; moved inside, it would lose access to the builder's private members.
class ScriptReader {
public:
    // The cursor keeps a reference to script.files, so the script has to outlive the reader.
    ScriptReader(ResourceBuilder& builder, const ScriptText& script)
        : builder_(builder), in_(tokenize(script), script.files) {}

    void read() {
        while (in_.peek().kind != Kind::eof) {
            if (in_.at_word("STRINGTABLE")) {
                in_.take();
                read_string_table(memory_options(kPureDiscardable));
            } else {
                read_resource();
            }
        }
    }

private:
    // Name, type and options are read in script order, since each step starts at the token where
    // the one before stopped. A null info from here on means a user-defined type, named by a word
    // or by a number.
    void read_resource() {
        const Token& name_token = in_.peek();
        Resource r;
        r.name = name_token.kind == Kind::string ? upper(in_.take().text) : in_.name("a resource name or STRINGTABLE");
        if (r.name.empty()) in_.fail(name_token, "a resource name cannot be empty");
        const Token& type_token = in_.peek();
        const TypeInfo* info = nullptr;
        if (type_token.kind == Kind::word) {
            const std::string word = upper(type_token.text);
            for (const TypeInfo& t : kTypes) {
                if (word == t.word) info = &t;
            }
            // Refused before the fallback below, which would otherwise take these words as the
            // names of user-defined types.
            if (word == "FONT" || word == "MENUEX" || word == "DIALOGEX" || word == "VERSIONINFO") {
                in_.fail(type_token, "resource type " + word + " is not supported");
            }
            if (!info) r.type_name = word;
        } else if (type_token.kind == Kind::number || type_token.kind == Kind::open) {
            // 1 to 255 are the predefined types, each written with its own statement.
            r.type = in_.word_expression("a resource type");
            // The lowest number accepted is 256. A negative one arrives as its 16-bit value, so -1
            // is 65535 and passes.
            if (r.type <= 255) in_.fail(type_token, "a resource type given by number is above 255 (" + std::to_string(r.type) + " is reserved)");
        } else {
            in_.fail(type_token, "expected a resource type after " + r.name + ", found " + TokenCursor::shown(type_token));
        }
        // A type word has only been peeked at and is taken here; a numeric type was already
        // consumed by word_expression.
        if (info) {
            in_.take();
            r.type = info->type;
        } else if (!r.type_name.empty()) {
            in_.take();
        }
        r.flags = memory_options(info ? info->default_flags : kPure);
        const std::string what = info ? info->word : r.type_name.empty() ? "type " + std::to_string(r.type) : r.type_name;
        check_unique(r, type_token, what);

        // One icon or cursor statement yields several resources, so read_images adds them all
        // itself and the single push_back below is skipped.
        if (info && (info->type == win16::RESTYPE_GROUP_ICON || info->type == win16::RESTYPE_GROUP_CURSOR)) {
            read_images(std::move(r), info->type == win16::RESTYPE_GROUP_CURSOR);
            return;
        }
        if (info && info->type == win16::RESTYPE_MENU) r.data = read_menu(in_);
        else if (info && info->type == win16::RESTYPE_DIALOG) r.data = read_dialog(in_);
        else if (info && info->type == win16::RESTYPE_ACCELERATOR) r.data = read_accelerators(in_);
        else if (info && info->type == win16::RESTYPE_BITMAP) r.data = from_file(bitmap_file_resource);
        else if (in_.peek().kind == Kind::begin) r.data = read_raw_data(in_);
        else if (info) in_.fail(in_.peek(), "expected BEGIN, found " + TokenCursor::shown(in_.peek()));
        else r.data = from_file([](const Bytes& b) { return b; });
        builder_.resources_.push_back(std::move(r));
    }

    // The key joins type, type name and resource name, so a MENU and a DIALOG may share a name
    // while two MENUs may not. A user-defined type named by a word has type 0 and is told apart by
    // its type name.
    void check_unique(const Resource& r, const Token& at, const std::string& what) {
        if (!keys_.insert(std::to_string(r.type) + " " + r.type_name + " " + r.name).second) {
            in_.fail(at, "a " + what + " named " + r.name + " is already defined");
        }
    }

    // The file named next, read through the builder's loader and turned into the resource.
    template <typename Convert>
    Bytes from_file(Convert convert) {
        const Token& t = in_.peek();
        if (!is_file_token(t)) in_.fail(t, "expected a file name, found " + TokenCursor::shown(t));
        in_.take();
        if (!builder_.load_) in_.fail(t, "cannot open " + t.text + ": no files can be read here");
        const Bytes file = builder_.load_(t.text, in_.file_of(t), t.line);
        // A converter reports bad contents by throwing a plain string; it is turned here into an
        // error at the file name's token. Errors of the loader are raised before this block and
        // pass through unchanged.
        try {
            return convert(file);
        } catch (const std::string& why) {
            in_.fail(t, t.text + ": " + why);
        }
    }

    void read_images(Resource group, bool cursor) {
        // The group is built with image numbers counted from first, and the loop below hands out
        // the same run, so nothing may advance the counter in between. With first at 4 and three
        // images, they become #4, #5 and #6, and the next file starts at 7.
        std::uint16_t first = builder_.next_image_ordinal_;
        const Token& at = in_.peek();
        ImageGroup images;
        group.data = from_file([&](const Bytes& file) {
            images = icon_file_resources(file, cursor, first);
            return images.group;
        });
        // Keeps the 16-bit counter from wrapping: with first at 1, at most 65534 images fit, which
        // leaves the counter at 65535.
        if (images.images.size() > std::size_t{0xFFFF} - first) in_.fail(at, "too many icon and cursor images");
        for (Bytes& image : images.images) {
            Resource r;
            r.type = cursor ? win16::RESTYPE_CURSOR : win16::RESTYPE_ICON;
            r.name = "#" + std::to_string(builder_.next_image_ordinal_++);
            r.flags = group.flags;
            r.data = std::move(image);
            keys_.insert(std::to_string(r.type) + "  " + r.name);
            builder_.resources_.push_back(std::move(r));
        }
        builder_.resources_.push_back(std::move(group));
    }

    // Each option changes the type's defaults in the order written; a fixed block cannot be
    // discarded, and a discardable one is moveable.
    std::uint16_t memory_options(std::uint16_t defaults) {
        unsigned flags = defaults;
        for (;;) {
            // A token that is not a word gives an empty string, which matches no option and ends
            // the loop with the token still unread.
            const std::string word = in_.peek().kind == Kind::word ? upper(in_.peek().text) : "";
            if (word == "PRELOAD") flags |= win16::RES_PRELOAD;
            else if (word == "LOADONCALL") flags &= ~unsigned{win16::RES_PRELOAD};
            else if (word == "MOVEABLE") flags |= win16::RES_MOVEABLE;
            else if (word == "FIXED") flags &= ~unsigned{win16::RES_MOVEABLE | win16::RES_DISCARDABLE};
            else if (word == "PURE") flags |= win16::RES_PURE;
            else if (word == "IMPURE") flags &= ~unsigned{win16::RES_PURE};
            else if (word == "DISCARDABLE") flags |= win16::RES_DISCARDABLE | win16::RES_MOVEABLE;
            else return static_cast<std::uint16_t>(flags);
            in_.take();
        }
    }

    // id[,] "text", to END; the ids of one block of 16 share a resource, made in finish().
    void read_string_table(std::uint16_t flags) {
        in_.expect(Kind::begin, "BEGIN");
        while (!in_.take_if(Kind::end)) {
            const Token& at = in_.peek();
            if (at.kind == Kind::eof) in_.fail(at, "expected END, found end of file");
            const std::uint16_t id = in_.word_expression("a string id");
            in_.take_if(Kind::comma);
            const Token& text = in_.expect(Kind::string, "the string's text");
            // The length is stored in one byte, so 255 is the most it can express.
            if (text.text.size() > 255) in_.fail(text, "a string of a string table holds at most 255 characters");
            // The map belongs to the builder, so an id already used by an earlier script is caught
            // too.
            if (!builder_.strings_.emplace(id, ResourceBuilder::TableString{text.text, flags}).second) {
                in_.fail(at, "string " + std::to_string(id) + " is already defined");
            }
        }
    }

    ResourceBuilder& builder_;
    TokenCursor in_;
    std::set<std::string> keys_;
};

void ResourceBuilder::add_script(const ScriptText& script) { ScriptReader(*this, script).read(); }

std::vector<Resource> ResourceBuilder::finish() const {
    std::vector<Resource> out = resources_;
    // Block n holds the strings n*16-16 .. n*16-1 (the resource named n+1 in 1-based count),
    // each stored as a length byte and the characters, an absent string as length 0.
    for (auto it = strings_.begin(); it != strings_.end();) {
        // Id 33 falls in block 2, which covers ids 32 to 47 and is named #3.
        const unsigned block = it->first / 16u;
        Resource r;
        r.type = win16::RESTYPE_STRING;
        r.name = "#" + std::to_string(block + 1);
        // The iterator stands at the block's lowest defined id, so that string's flags decide for
        // the whole block.
        r.flags = it->second.flags;
        for (unsigned id = block * 16; id < block * 16 + 16; ++id) {
            const auto found = strings_.find(static_cast<std::uint16_t>(id));
            const std::string text = found == strings_.end() ? "" : found->second.text;
            r.data.push_back(static_cast<std::uint8_t>(text.size()));
            r.data.insert(r.data.end(), text.begin(), text.end());
        }
        out.push_back(std::move(r));
        // Jumps to the first string past this block, so blocks without strings produce no
        // resource.
        it = strings_.lower_bound(static_cast<std::uint16_t>(std::min(0xFFFFu, block * 16 + 16)));
        // The last block ends at 65536, which the line above clamps to 65535; without this break,
        // a string with id 65535 would be found again and the loop would not end.
        if (block * 16 + 16 > 0xFFFF) break;
    }
    return out;
}

}  // namespace modc
