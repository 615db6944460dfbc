/*
 * Writes colours without their kind: references and fixed values differ in notation only, property
 * 12 in decimal, other values through WriteHex.
 */
#include "ExportStreamWriterXML.h"

namespace qev
{

ExportStreamWriterXML::ExportStreamWriterXML(const Qo_String& name)
    : ExportIDStreamWriter<CGUIStreamWriterXML>(name, "': ")
{
}

ExportStreamWriterXML::~ExportStreamWriterXML() = default;

void ExportStreamWriterXML::WriteColor(const ColorOrProperty_t& value, const char* tag)
{
    if (value.kind == 1)
        WriteInt(ExportedPropertyID(value.value), tag);
    else
        WriteHex(value.value, tag);
}

} // namespace qev
