// The trace's names and records for the edit control's EM_ messages and the dialog's DM_ ones.
#pragma once

namespace win16 {

void register_edit_and_dialog_messages();

}  // namespace win16
