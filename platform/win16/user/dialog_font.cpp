// The font a dialog template names (DS_SETFONT): made as the dialog is, in points at the
// display's 96 dots per inch and bold, as the dialog manager of Windows 3.1 makes it; its
// average character width and height are the dialog's base units. The dialog deletes it when it
// goes.
#include "dialog_manager.h"

#include "device_context.h"

#include <cstring>

namespace win16 {

DialogFont make_dialog_font(const DialogTemplate& t) {
    if (!(t.style & DS_SETFONT)) return {HFONT{}, dialog_base_units()};
    LOGFONT request{};
    request.lfHeight = short(-((t.point_size * 96 + 36) / 72));  // the em, rounded
    request.lfWeight = FW_BOLD;
    request.lfCharSet = ANSI_CHARSET;
    std::strncpy(request.lfFaceName, t.face.c_str(), LF_FACESIZE - 1);
    Gdi& gdi = Gdi::get();
    HFONT font = gdi.create_font(request);
    // With no room for another font the dialog keeps the system font, though it hears of it.
    if (!font) return {HFONT(gdi.stock(SYSTEM_FONT).value), dialog_base_units()};
    const RealizedFont realized = gdi.display_font(HGDIOBJ(font.value));
    return {font, {realized.average_width(), realized.height()}};
}

void delete_dialog_font(HFONT font) {
    // A stock font is refused, and stays.
    if (font) Gdi::get().delete_object(HGDIOBJ(font.value));
}

}  // namespace win16
