#ifndef EXPORTIDSTREAMWRITER_H
#define EXPORTIDSTREAMWRITER_H

#include "IDManagerKind_t.h"
#include "Qo_String.h"

#include <cstdint>

namespace qev
{

class ExportConfiguration;

// What the export's XML and binary stream writers share over their framework
// writer TBase: every ID an object writes goes out under its exported number
// (ExportedIDNumber), animation chains excepted, whose IDs the player takes
// as they are. A standard font, image, sound or general resource whose kind
// the active export configuration does not export would be missing on the
// target: it is written as the kind's dummy ID 0, with an error line naming
// the writer. The two writers' lines differ in what stands between the
// writer's name and the dummy's name.
template <class TBase>
class ExportIDStreamWriter : public TBase
{
public:
    ~ExportIDStreamWriter() override;

    void WriteObjectID(int32_t id, const char* tag) override;
    void WriteImageID(int32_t id, const char* tag) override;
    void WriteTextID(int32_t id, const char* tag) override;
    void WriteFontID(int32_t id, const char* tag) override;
    void WriteSoundID(int32_t id, const char* tag) override;
    void WriteGeneralResourceID(int32_t id, const char* tag) override;
    void WriteDatapoolID(int32_t id, const char* tag) override;
    void WritePropertyID(int32_t id, const char* tag) override;

    // The exported dialog's name or the resource list's.
    const Qo_String& GetName() const { return m_Name; }

protected:
    ExportIDStreamWriter(const Qo_String& name, const char* dummySeparator);

    // A colour's property reference as exported.
    static int32_t ExportedPropertyID(uint32_t id);

private:
    using ExportMode_t = int32_t (ExportConfiguration::*)() const;

    void WriteResourceID(IDManagerKind_t kind, ExportMode_t exportMode, const char* dummyName, int32_t id,
                         const char* tag);

    Qo_String m_Name;
    const char* m_DummySeparator;
};

} // namespace qev

#endif
