/* The family of makefiles: its suffixes, and the check that the new family never writes over
   an old makefile that is still to be read or that belongs to the old project. */
#include <string.h>

#include <dos/console.h>
#include <dos/same_file.h>

#include "makeclone.h"

const char* const SUFFIXES[SUFFIX_COUNT] = {".mak", "b.mak", "mfc.mak", "owl.mak"};

static void make_path(char* path, const char* name, const char* suffix)
{
    strcpy(path, name);
    strcat(path, suffix);
}

void check_families_apart(const char* old_name, const char* new_name)
{
    dos::Console& con = dos::console();
    char out_path[PATH_SIZE];
    char in_path[PATH_SIZE];
    int i;
    int j;

    /* Equal names rewrite each makefile in place, and each is read whole before it is written. */
    if (strcmp(old_name, new_name) == 0) return;

    for (i = 0; i < SUFFIX_COUNT; i++) {
        make_path(out_path, new_name, SUFFIXES[i]);
        /* The same suffix is the makefile's own rewrite: read whole, then written. */
        for (j = 0; j < SUFFIX_COUNT; j++) {
            if (j == i) continue;
            make_path(in_path, old_name, SUFFIXES[j]);
            if (dos::same_file(out_path, in_path)) {
                con.write("Cannot write file ");
                con.write(out_path);
                con.write(": it is one of the old makefiles\n");
                con.exit(1);
            }
        }
    }
}
