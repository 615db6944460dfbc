/*
 * Adapts colours for the binary stream: the kind goes out first, since the number after it does
 * not tell a property ID from a colour.
 */
#include "ExportStreamWriterBinary.h"

namespace qev
{

ExportStreamWriterBinary::ExportStreamWriterBinary(const Qo_String& name)
    : ExportIDStreamWriter<CGUIStreamWriterBinary>(name, "'\n")
{
}

ExportStreamWriterBinary::~ExportStreamWriterBinary() = default;

void ExportStreamWriterBinary::WriteColor(const ColorOrProperty_t& value, const char* tag)
{
    WriteInt(static_cast<int32_t>(value.kind), tag);
    if (value.kind == 1)
        WriteInt(ExportedPropertyID(value.value), tag);
    else
        WriteUInt(value.value, tag);
}

} // namespace qev
