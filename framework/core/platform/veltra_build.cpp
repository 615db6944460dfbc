// Gives each build of the framework a symbol that names it, so that a program
// linked against the wrong build is easy to tell in a debugger or with nm.
#ifdef VELTRA_PLAYER_BUILD
extern "C" const char veltra_build_kind[] = "player";
#else
extern "C" const char veltra_build_kind[] = "editor";
#endif
