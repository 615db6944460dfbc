/*
 * Streams the four border widths of a nine-patch image as a tagged block, in the order top,
 * bottom, left, right for both directions.
 */
#include "CGUINinePatch.h"

#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"

CGUINinePatch::CGUINinePatch(Qo_UInt32 uiTop, Qo_UInt32 uiBottom, Qo_UInt32 uiLeft, Qo_UInt32 uiRight)
    : top(uiTop), bottom(uiBottom), left(uiLeft), right(uiRight)
{
}

void CGUINinePatch::ReadFromStream()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("NinePatchBorders");
    // The values are collected in a local object and copied at the end, so a read that throws
    // midway cannot leave old and new borders mixed.
    CGUINinePatch read;
    read.top = pReader->ReadUInt("Top");
    read.bottom = pReader->ReadUInt("Bottom");
    read.left = pReader->ReadUInt("Left");
    read.right = pReader->ReadUInt("Right");
    pReader->DeleteCommentTag("/NinePatchBorders");
    *this = read;
}

void CGUINinePatch::WriteToStream() const
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("NinePatchBorders");
    pWriter->WriteUInt(top, "Top");
    pWriter->WriteUInt(bottom, "Bottom");
    pWriter->WriteUInt(left, "Left");
    pWriter->WriteUInt(right, "Right");
    pWriter->WriteCommentTag("/NinePatchBorders");
}
