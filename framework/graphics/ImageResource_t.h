#ifndef IMAGERESOURCE_T_H
#define IMAGERESOURCE_T_H

#include "Qo_Types.h"

// Image IDs: negative IDs are the framework's standard images, 0 is no image.
typedef Qo_Int32 ImageResource_t;

#endif
