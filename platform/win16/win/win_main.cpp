// win: the launcher, which the session's shared object holds (launcher.cpp), so that win needs
// no library besides it and the C library.
#include "startup.h"

int main(int argc, char** argv) { return win16_launch(argc, argv); }
