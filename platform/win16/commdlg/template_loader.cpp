// The common dialogs' templates: the dialog's own, or the program's from its resources or a
// block; and the instance the dialog made from one belongs to.
#include "template_loader.h"

#include <commdlg.h>

#include "far_pointers.h"
#include "kernel.h"
#include "resources.h"

namespace win16::commdlg {

namespace {

// Each step needs the one before it, so the error names the first that failed. The returns use the
// comma operator: the code is stored in error, then nothing is returned.
std::optional<DialogTemplate> from_resource(const TemplateSource& s, DWORD& error) {
    Instance* inst = Kernel::get().find_instance(s.instance);
    if (!inst) return error = CDERR_NOHINSTANCE, std::nullopt;
    // The name is tested before the lookup gets to use it.
    if (!s.name || !readable_names(s.name)) return error = CDERR_NOTEMPLATE, std::nullopt;
    const ResourceEntry* r = lookup_resource(*inst->module, MAKEINTRESOURCE(RESTYPE_DIALOG), s.name);
    if (!r) return error = CDERR_FINDRESFAILURE, std::nullopt;
    auto t = parse_dialog_template({r->data, r->size});
    if (!t) error = CDERR_LOADRESFAILURE;
    return t;
}

// A zero handle counts as no template, like one that is not valid.
std::optional<DialogTemplate> from_block(const TemplateSource& s, DWORD& error) {
    GlobalMemory& memory = Kernel::get().global();
    if (!s.block || !memory.valid(s.block)) return error = CDERR_NOTEMPLATE, std::nullopt;
    auto* bytes = static_cast<const std::uint8_t*>(memory.lock(s.block));
    if (!bytes) return error = CDERR_LOCKRESFAILURE, std::nullopt;
    // The parsing is done while the block is locked, and the unlock follows whether it succeeded
    // or not, so the lock count stays balanced.
    auto t = parse_dialog_template({bytes, memory.size(s.block)});
    memory.unlock(s.block);
    if (!t) error = CDERR_LOADRESFAILURE;
    return t;
}

}  // namespace

// The two flag bits are passed in because each common dialog has its own, such as
// PD_ENABLEPRINTTEMPLATE for Print.
TemplateSource template_source(DWORD flags, DWORD by_name, DWORD by_handle, HINSTANCE instance, LPCSTR name,
                               HGLOBAL block) {
    if (flags & by_handle) return {TemplateSource::From::block, instance, nullptr, block};
    if (flags & by_name) return {TemplateSource::From::resource, instance, name, {}};
    return {};
}

// On success error is left untouched, so the result tells whether there is a template, not the
// code.
std::optional<DialogTemplate> load_template(const DialogTemplate& own, const TemplateSource& source, DWORD& error) {
    switch (source.from) {
        case TemplateSource::From::resource: return from_resource(source, error);
        case TemplateSource::From::block: return from_block(source, error);
        case TemplateSource::From::own: break;
    }
    return own;
}

HINSTANCE dialog_instance(const TemplateSource& source) {
    return source.from == TemplateSource::From::resource ? source.instance : commdlg_instance();
}

// Asked anew on each call, as the answer follows the current task; without a task or its instance
// it is a null handle.
HINSTANCE commdlg_instance() {
    Task* task = Kernel::get().current_task();
    return task && task->instance ? task->instance->handle : HINSTANCE{};
}

}  // namespace win16::commdlg
