#pragma once

// The value types that the stream interfaces carry besides numbers and text.
#include "ColorOrProperty_t.h"
#include "UUID_t.h"
