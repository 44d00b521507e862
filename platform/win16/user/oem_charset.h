// The OEM character set of an MS-DOS PC (code page 437) and the Windows character set: each
// character the other has, else the nearest that it has (box drawing as + - |, an accented
// letter without its accent).
#pragma once

namespace win16 {

unsigned char oem_to_ansi(unsigned char c);
unsigned char ansi_to_oem(unsigned char c);

}  // namespace win16
