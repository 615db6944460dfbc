#ifndef OBJECTHANDLE_T_H
#define OBJECTHANDLE_T_H

#include <cstdint>

// The ID of a GUI object in dialogs and streams; 0 means "no ID". Negative
// values belong to the framework's own objects.
typedef int32_t ObjectHandle_t;

#endif // OBJECTHANDLE_T_H
