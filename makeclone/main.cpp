/* makeclone: asks for an old and a new project name and clones the old project's makefiles,
   renaming the project inside them, as typed and in upper case. */
#include <dos/console.h>

#include "makeclone.h"

static void name_too_long()
{
    dos::Console& con = dos::console();

    con.write("Name too long: at most 19 characters\n");
    con.exit(1);
}

int main()
{
    dos::Console& con = dos::console();
    char old_name[NAME_SIZE];
    char new_name[NAME_SIZE];

    con.write("Enter old name (e.g. inp): ");
    if (con.read_word(old_name, sizeof old_name) >= sizeof old_name) name_too_long();
    con.write("Enter new name (e.g. bm): ");
    if (con.read_word(new_name, sizeof new_name) >= sizeof new_name) name_too_long();

    clone_makefile(old_name, new_name, ".mak");
    clone_makefile(old_name, new_name, "b.mak");
    clone_makefile(old_name, new_name, "mfc.mak");
    clone_makefile(old_name, new_name, "owl.mak");
    return 0;
}
