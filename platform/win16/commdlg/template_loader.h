// Where a common dialog's template comes from: the dialog's own, a DIALOG resource that the
// program names in its module, or a template the program put in a global block. One loader for
// every dialog, so that each refuses a template it cannot use with the same CDERR_ code.
#pragma once

#include <windows.h>

#include "dialog_template.h"

#include <optional>

namespace win16::commdlg {

struct TemplateSource {
    enum class From { own, resource, block };
    From from = From::own;
    HINSTANCE instance;     // the module holding the resource (From::resource)
    LPCSTR name = nullptr;  // the resource's name or MAKEINTRESOURCE number
    HGLOBAL block;          // the block holding the template (From::block)
};

// The source a record's flags choose: the block with its *ENABLETEMPLATEHANDLE flag (which wins
// over *ENABLETEMPLATE, as the block is then the template itself), the resource with its
// *ENABLETEMPLATE flag, else the dialog's own.
TemplateSource template_source(DWORD flags, DWORD by_name, DWORD by_handle, HINSTANCE instance, LPCSTR name,
                               HGLOBAL block);

// The template to make the dialog from: `own`, or the program's. A template that cannot be had
// gives nothing, with `error` saying why: CDERR_NOHINSTANCE (no module for the resource),
// CDERR_NOTEMPLATE (no name, or no block behind the handle), CDERR_FINDRESFAILURE (no such
// resource), CDERR_LOADRESFAILURE (what was found is no dialog template), CDERR_LOCKRESFAILURE
// (the block could not be locked: discarded).
std::optional<DialogTemplate> load_template(const DialogTemplate& own, const TemplateSource& source, DWORD& error);

// The instance a dialog's window belongs to, as in Windows 3.1: the module whose DIALOG resource
// it is made from, else COMMDLG's (its own templates, and a program's block).
HINSTANCE dialog_instance(const TemplateSource& source);
// COMMDLG's instance. The kernel runs none of COMMDLG, whose dialogs run on the calling program's
// task: the session gives its windows that program's instance.
HINSTANCE commdlg_instance();

}  // namespace win16::commdlg
