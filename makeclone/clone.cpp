/* Cloning one makefile of the family: read it, rename the project twice, write the new one. */
#include <string.h>

#include <dos/console.h>
#include <dos/input_file.h>
#include <dos/output_file.h>

#include "makeclone.h"

static void cannot_open(const char* path)
{
    dos::Console& con = dos::console();

    con.write("Cannot open file ");
    con.write(path);
    con.write("\n");
    con.flush();
}

/* Refused before the output is opened, so the makefiles of earlier suffixes stay complete. */
static void too_large(const char* out_path)
{
    dos::Console& con = dos::console();

    con.write("Output file too large: ");
    con.write(out_path);
    con.write("\n");
    con.exit(1);
}

/* A zero byte would end the text there and silently drop the rest of the makefile. */
static void holds_nul(const char* in_path)
{
    dos::Console& con = dos::console();

    con.write("Input file holds a NUL byte: ");
    con.write(in_path);
    con.write("\n");
    con.exit(1);
}

void clone_makefile(const char* old_name, const char* new_name, const char* suffix)
{
    dos::Console& con = dos::console();
    char in_path[PATH_SIZE];
    char out_path[PATH_SIZE];
    char text_buf[TEXT_SIZE];
    char old_upper[PATH_SIZE];
    char new_upper[PATH_SIZE];
    int i;
    int c;

    strcpy(in_path, old_name);
    strcat(in_path, suffix);
    strcpy(out_path, new_name);
    strcat(out_path, suffix);

    dos::InputFile in(in_path);
    if (!in.is_open()) {
        cannot_open(in_path);
        return;
    }
    memset(text_buf, 0, TEXT_SIZE);
    i = 0;
    while ((c = in.get()) != dos::END) {
        if (c == 0) holds_nul(in_path);
        text_buf[i] = (char)c;
        i++;
        if (i == TEXT_SIZE) {
            con.write("Input file too large?\n");
            con.exit(1);
        }
    }
    /* An I/O fault: never clone half a makefile. */
    if (in.failed()) {
        in.close();
        cannot_open(in_path);
        return;
    }
    in.close();

    if (replaced_length(text_buf, old_name, new_name) >= TEXT_SIZE) too_large(out_path);
    replace_all(text_buf, old_name, new_name);
    copy_upper(old_upper, old_name);
    copy_upper(new_upper, new_name);
    if (replaced_length(text_buf, old_upper, new_upper) >= TEXT_SIZE) too_large(out_path);
    replace_all(text_buf, old_upper, new_upper);

    dos::OutputFile out(out_path);
    if (!out.is_open()) {
        cannot_open(out_path);
        con.exit(1);
    }
    for (i = 0; text_buf[i] != 0; i++) out.put(text_buf[i]);
    if (!out.close()) {
        con.write("Cannot write file ");
        con.write(out_path);
        con.write("\n");
        con.exit(1);
    }
}
