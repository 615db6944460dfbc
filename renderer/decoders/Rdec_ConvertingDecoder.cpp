/*
 * Supplies fallback answers that a derived decoder overrides where its format differs.
 */
#include "decoders/Rdec_ConvertingDecoder.h"

void Rdec_ConvertingDecoder::Close()
{
}

bool Rdec_ConvertingDecoder::HasAlpha() const
{
    return false;
}

bool Rdec_ConvertingDecoder::CreateBitmaps(Pexl_Screen*, Pexl_ImageRecord*)
{
    return false;
}
