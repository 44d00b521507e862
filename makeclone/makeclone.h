/* makeclone: derives the makefiles of a new project from those of an old one. */
#pragma once

constexpr int NAME_SIZE = 20;   /* a name of at most 19 characters and its zero byte */
constexpr int PATH_SIZE = 30;   /* a path, and the upper-case copy of a name */
constexpr int TEXT_SIZE = 1000; /* a makefile of at most 999 characters and its zero byte */

/* A project's family of makefiles: its name followed by each suffix, in the order of cloning. */
constexpr int SUFFIX_COUNT = 4;
extern const char* const SUFFIXES[SUFFIX_COUNT];

/* Name substitution over zero-terminated strings. */
void copy_upper(char* destination, const char* source);
int matches_at(const char* position, const char* name, int n);
void replace_all(char* text, const char* old_name, const char* new_name);
int replaced_length(const char* text, const char* old_name, const char* new_name);

/* Ends the program before anything is written when a new makefile is one of the old project's
   makefiles under another suffix, which the cloning would overwrite or read back changed. */
void check_families_apart(const char* old_name, const char* new_name);

/* One makefile of the family: old_name + suffix is read, new_name + suffix is written.
   Each name has at most NAME_SIZE - 1 characters. Ends the program on a fatal failure. */
void clone_makefile(const char* old_name, const char* new_name, const char* suffix);
