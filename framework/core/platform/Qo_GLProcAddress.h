#ifndef QO_GLPROCADDRESS_H
#define QO_GLPROCADDRESS_H

// Entry points of the current OpenGL context beyond OpenGL 1.1 (shaders,
// buffer objects, frame-buffer objects) are looked up at run time by name,
// as the desktop system's context API hands them out.

// The address of the named function of the current context's driver; null
// when the driver does not offer it or no context exists.
void* Qo_GLGetProcAddress(const char* pName);

#endif
