#ifndef REFCOUNTSTREAMREADERXML_H
#define REFCOUNTSTREAMREADERXML_H

#include "WorkspaceStreamReaderXML.h"

#include <vector>

namespace qev
{

// The workspace reader of the project's usage count: every object, image,
// text, font, sound, general-resource and property reference it resolves,
// fallbacks included, adds one to the usage counter of the resolved ID in
// its manager (nothing when the manager does not hold it). Data-pool and
// animation-chain references and properties read as integers are not
// counted.
class RefCountStreamReaderXML : public WorkspaceStreamReaderXML
{
public:
    // One reference the count adds one for.
    struct Reference_t
    {
        IDManagerKind_t kind;
        int32_t id;
    };

    RefCountStreamReaderXML();
    // Counts nothing: each reference it would count is appended to the list
    // (not owned) instead, so that a later count can add them up with Count
    // without reading the same bytes again.
    explicit RefCountStreamReaderXML(std::vector<Reference_t>* pNoted);
    ~RefCountStreamReaderXML() override;

    ColorOrProperty_t ReadColor(const char* tag) override;
    int32_t ReadObjectID(const char* tag) override;
    int32_t ReadImageID(const char* tag) override;
    int32_t ReadTextID(const char* tag) override;
    int32_t ReadFontID(const char* tag) override;
    int32_t ReadSoundID(const char* tag) override;
    int32_t ReadGeneralResourceID(const char* tag) override;
    int32_t ReadPropertyID(const char* tag) override;

    // Adds one for each reference, as reading the bytes they were noted from
    // would (a reader that notes appends them to its own list).
    void Count(const std::vector<Reference_t>& references);

private:
    int32_t Counted(IDManagerKind_t kind, int32_t id);

    std::vector<Reference_t>* m_pNoted = nullptr;
};

} // namespace qev

#endif
