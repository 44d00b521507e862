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

/* An empty name (the input ended) would make the paths the bare suffixes, files of no project. */
static void no_name_given()
{
    dos::Console& con = dos::console();

    con.write("No name given\n");
    con.exit(1);
}

int main()
{
    dos::Console& con = dos::console();
    char old_name[NAME_SIZE];
    char new_name[NAME_SIZE];
    int i;

    con.write("Enter old name (e.g. inp): ");
    if (con.read_word(old_name, sizeof old_name) >= sizeof old_name) name_too_long();
    con.write("Enter new name (e.g. bm): ");
    if (con.read_word(new_name, sizeof new_name) >= sizeof new_name) name_too_long();

    if (old_name[0] == 0 || new_name[0] == 0) no_name_given();

    check_families_apart(old_name, new_name);
    for (i = 0; i < SUFFIX_COUNT; i++) clone_makefile(old_name, new_name, SUFFIXES[i]);
    return 0;
}
