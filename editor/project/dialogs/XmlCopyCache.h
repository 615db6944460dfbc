#ifndef XMLCOPYCACHE_H
#define XMLCOPYCACHE_H

#include "AttributeReceiver.h"
#include "AttributeRecord.h"

#include <functional>
#include <string>

namespace qev
{

// The common part of the editor's copy buffers: something written through
// the current stream writer is kept as XML text, without line breaks, and
// read back from it through the current stream reader as often as asked.
// The writing is done twice: once through an editor stream writer, whose
// records (kept here) tell how large the text will be, and once through an
// XML writer into a memory file that grows as needed. Failures are logged
// with the owner's class name and never thrown. GUI thread only.
class XmlCopyCache : public AttributeReceiver
{
public:
    XmlCopyCache(const XmlCopyCache&) = delete;
    XmlCopyCache& operator=(const XmlCopyCache&) = delete;
    ~XmlCopyCache() override;

    // Appends a record (index -1) of the editor stream writer.
    void SetAttribute(const Qo_String& tag, const Qo_String& value, int type) override;

    const std::string& GetText() const { return m_Text; }
    const AttributeVector& GetRecords() const { return m_Records; }
    // Bytes of XML the records make, each one line: its tag twice, its value
    // and six more.
    static unsigned EstimateTextSize(const AttributeVector& records);

protected:
    // The owner's class name begins the log lines.
    explicit XmlCopyCache(const char* pcOwnerName);

    // The text becomes what write() writes; what could not be written is
    // logged and the text holds what was.
    void Store(const std::function<void()>& write);
    // read() runs with a reader on the text; false, without a call, when
    // nothing is stored, and false (logged) when it throws.
    bool Load(const std::function<void()>& read) const;

private:
    void LogFailure(const char* pcWhat) const;

    std::string m_OwnerName;
    AttributeVector m_Records;
    std::string m_Text;
};

} // namespace qev

#endif
