#ifndef EXPORTSTREAMWRITERXML_H
#define EXPORTSTREAMWRITERXML_H

#include "CGUIStreamWriterXML.h"
#include "ExportIDStreamWriter.h"

namespace qev
{

// The framework's XML writer for the export of one dialog or resource list:
// IDs go out under their exported numbers (ExportIDStreamWriter), and fixed
// colours always with eight hexadecimal digits.
class ExportStreamWriterXML : public ExportIDStreamWriter<CGUIStreamWriterXML>
{
public:
    // Becomes the current writer; the name is the dialog's or the list's.
    explicit ExportStreamWriterXML(const Qo_String& name);
    ~ExportStreamWriterXML() override;

    // A property reference (kind 1) as its exported property ID in decimal,
    // any other kind's value as WriteHex; the kind itself is not written.
    void WriteColor(const ColorOrProperty_t& value, const char* tag) override;
};

} // namespace qev

#endif
