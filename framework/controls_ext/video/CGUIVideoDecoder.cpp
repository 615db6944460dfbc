/*
 * Defines the decoder interface's destructor out of line, with default behaviour.
 */
#include "CGUIVideoDecoder.h"

CGUIVideoDecoder::~CGUIVideoDecoder() = default;
