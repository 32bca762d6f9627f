// library_probe PATH: whether the run-time library at PATH loads, with every
// symbol resolved now, as the program would load it. The program asks this
// in a child process so that a library it may never use (the speech engine
// and the audio libraries under it) is not mapped into it at start-up.
// Exit status 0 when it loads, 1 when it does not, 2 when PATH is missing
// or not absolute (a library is never looked for along the search order).
#include <dlfcn.h>

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] != '/') return 2;
  return ::dlopen(argv[1], RTLD_NOW | RTLD_LOCAL) != nullptr ? 0 : 1;
}
