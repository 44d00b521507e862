/* Renaming a project inside the text of one makefile. */
#include <string.h>

#include "makeclone.h"

void copy_upper(char* destination, const char* source)
{
    while (*source != 0) {
        char c = *source++;
        if (c >= 'a' && c <= 'z') c = (char)(c - 'a' + 'A');
        *destination++ = c;
    }
    *destination = 0;
}

int matches_at(const char* position, const char* name, int n)
{
    int k;

    for (k = 0; k < n; k++)
        if (position[k] != name[k]) return 0;
    return 1;
}

/* The length that replace_all would give the text, or TEXT_SIZE once it would not fit the
   buffer; the caller refuses the pass then, rather than lose the end of the makefile. */
int replaced_length(const char* text, const char* old_name, const char* new_name)
{
    int n_old = (int)strlen(old_name);
    int n_new = (int)strlen(new_name);
    int length = 0;

    if (n_old == 0) return (int)strnlen(text, TEXT_SIZE);
    while (*text != 0 && length < TEXT_SIZE) {
        if (matches_at(text, old_name, n_old)) {
            length += n_new;
            text += n_old;
        } else {
            length++;
            text++;
        }
    }
    return length < TEXT_SIZE ? length : TEXT_SIZE;
}

void replace_all(char* text, const char* old_name, const char* new_name)
{
    char work_buf[TEXT_SIZE];
    int n_old = (int)strlen(old_name);
    int n_new = (int)strlen(new_name);
    int src = 0;
    int dst = 0;
    int k;

    /* An empty name would match everywhere without moving on: there is nothing to rename. */
    if (n_old == 0) return;

    memset(work_buf, 0, TEXT_SIZE);
    /* The last byte of work_buf stays zero, so a result that would not fit is cut, never
       written past the buffer; clone_makefile checks replaced_length first and never cuts. */
    while (text[src] != 0 && dst < TEXT_SIZE - 1) {
        if (matches_at(text + src, old_name, n_old)) {
            for (k = 0; k < n_new && dst < TEXT_SIZE - 1; k++) work_buf[dst++] = new_name[k];
            src += n_old;
        } else {
            work_buf[dst++] = text[src++];
        }
    }
    memcpy(text, work_buf, (size_t)dst + 1);
}
