#ifndef EXPORTSTREAMWRITERBINARY_H
#define EXPORTSTREAMWRITERBINARY_H

#include "CGUIStreamWriterBinary.h"
#include "ExportIDStreamWriter.h"

namespace qev
{

// The framework's binary writer for the export of one dialog or resource
// list: IDs go out under their exported numbers (ExportIDStreamWriter). Byte
// order and alignment are set through the base writer's setters.
class ExportStreamWriterBinary : public ExportIDStreamWriter<CGUIStreamWriterBinary>
{
public:
    // Becomes the current writer; the name is the dialog's or the list's.
    explicit ExportStreamWriterBinary(const Qo_String& name);
    ~ExportStreamWriterBinary() override;

    // The kind as WriteInt, then for a property reference (kind 1) its
    // exported property ID as WriteInt, for any other kind the colour as
    // WriteUInt.
    void WriteColor(const ColorOrProperty_t& value, const char* tag) override;
};

} // namespace qev

#endif
