#ifndef BASERESOURCEPROPERTIES_H
#define BASERESOURCEPROPERTIES_H

namespace qev
{

// One ID's record in one resource set. Records live by value in the sets and
// are copied in and out, so the class has no virtual destructor; the kinds
// add their fields and their streaming.
class BaseResourceProperties
{
public:
    // Reads the fields from the current stream reader; the version is the
    // record class version the kind's file carries.
    virtual void ReadFromStream(int version);
    // Writes the fields to the current stream writer.
    virtual void WriteToStream();
    // The export format of the resource; 0 unless the kind has one.
    virtual int GetExportFormat();
    // The font size of font records; 0 for all others.
    virtual unsigned GetFontSize();

protected:
    BaseResourceProperties() = default;
    BaseResourceProperties(const BaseResourceProperties&) = default;
    BaseResourceProperties& operator=(const BaseResourceProperties&) = default;
    ~BaseResourceProperties() = default;
};

} // namespace qev

#endif
