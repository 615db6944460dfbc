#pragma once

// The part stream helpers together with the object tests' stream support.

#include "PartStream.h"
#include "streaming/StreamTestSupport.h"
