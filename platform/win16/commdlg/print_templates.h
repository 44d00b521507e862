// The Print, Print Setup and Print To File dialogs as dialog templates in dialog units, with the
// control ids that a program's own template for them uses too.
#pragma once

#include <windows.h>

#include "dialog_template.h"

namespace win16::print_ids {

inline constexpr WORD setup_button = 0x0400;  // psh1: Setup... (Print), Options... (Print Setup)
inline constexpr WORD help = 0x040E;          // pshHelp
inline constexpr WORD print_to_file = 0x0410;  // chx1
inline constexpr WORD collate = 0x0411;        // chx2
inline constexpr WORD all = 0x0420;            // rad1 (Print); Portrait in Print Setup
inline constexpr WORD selection = 0x0421;      // rad2 (Print); Landscape in Print Setup
inline constexpr WORD pages = 0x0422;          // rad3 (Print); Default Printer in Print Setup
inline constexpr WORD portrait = 0x0420;
inline constexpr WORD landscape = 0x0421;
inline constexpr WORD default_printer = 0x0422;
inline constexpr WORD specific_printer = 0x0423;  // rad4
inline constexpr WORD range_group = 0x0430;       // grp1; Orientation in Print Setup
inline constexpr WORD paper_group = 0x0431;       // grp2
inline constexpr WORD printer_group = 0x0432;     // grp3
inline constexpr WORD orientation_picture = 0x043C;  // ico1
inline constexpr WORD printer_name = 0x0440;  // stc1: the printer line; the default printer's name
inline constexpr WORD from_label = 0x0441;    // stc2; Size: in Print Setup
inline constexpr WORD to_label = 0x0442;      // stc3; Source: in Print Setup
inline constexpr WORD quality_label = 0x0443;  // stc4
inline constexpr WORD copies_label = 0x0444;   // stc5
inline constexpr WORD printer_label = 0x0445;  // stc6
inline constexpr WORD quality = 0x0470;        // cmb1 (Print); the printers in Print Setup
inline constexpr WORD printers = 0x0470;
inline constexpr WORD paper_size = 0x0471;     // cmb2
inline constexpr WORD paper_source = 0x0472;   // cmb3
inline constexpr WORD from = 0x0480;           // edt1; the file name in Print To File
inline constexpr WORD to = 0x0481;             // edt2
inline constexpr WORD copies = 0x0482;         // edt3
inline constexpr WORD file_name = 0x0480;

}  // namespace win16::print_ids

namespace win16 {

DialogTemplate print_template();
DialogTemplate print_setup_template();
DialogTemplate print_to_file_template();

// The orientation picture's box in dialog units, upright or turned, within the Orientation group.
struct UnitBox {
    int x, y, cx, cy;
};
UnitBox orientation_picture_box(bool turned);

}  // namespace win16
