// The trace's names and records for the list and combo box messages.
#pragma once

namespace win16 {

void register_list_messages();

}  // namespace win16
