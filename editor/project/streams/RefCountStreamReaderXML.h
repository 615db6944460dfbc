#ifndef REFCOUNTSTREAMREADERXML_H
#define REFCOUNTSTREAMREADERXML_H

#include "WorkspaceStreamReaderXML.h"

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
    RefCountStreamReaderXML();
    ~RefCountStreamReaderXML() override;

    ColorOrProperty_t ReadColor(const char* tag) override;
    int32_t ReadObjectID(const char* tag) override;
    int32_t ReadImageID(const char* tag) override;
    int32_t ReadTextID(const char* tag) override;
    int32_t ReadFontID(const char* tag) override;
    int32_t ReadSoundID(const char* tag) override;
    int32_t ReadGeneralResourceID(const char* tag) override;
    int32_t ReadPropertyID(const char* tag) override;

private:
    static int32_t Counted(IDManagerKind_t kind, int32_t id);
};

} // namespace qev

#endif
