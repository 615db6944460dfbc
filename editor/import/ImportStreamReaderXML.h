#ifndef IMPORTSTREAMREADERXML_H
#define IMPORTSTREAMREADERXML_H

#include "CGUIStreamReaderXML.h"

namespace qev
{

// Reads a dialog that another project exported as XML (every ID written as a
// number) and hands each object, image, text, font, sound, general-resource
// and animation-chain ID to the dialog import's importer of its kind, so
// that the loaded tree carries IDs of the open project. Property references
// are not imported (0); data-pool IDs keep their numbers. A chain that
// cannot come along is noted with the object being read, for the import's
// result. Like every reader it is the current one while it exists.
class ImportStreamReaderXML : public CGUIStreamReaderXML
{
public:
    ImportStreamReaderXML();
    ~ImportStreamReaderXML() override;

    int32_t ReadObjectID(const char* tag) override;
    int32_t ReadImageID(const char* tag) override;
    int32_t ReadTextID(const char* tag) override;
    int32_t ReadFontID(const char* tag) override;
    int32_t ReadSoundID(const char* tag) override;
    int32_t ReadGeneralResourceID(const char* tag) override;
    int32_t ReadPropertyID(const char* tag) override;
    int32_t ReadAnimationChainID(const char* tag) override;

    // Off, every ID is read as the number it is, nothing is brought in: for
    // what is read only to be passed over.
    void SetMapping(bool bMapping) { m_bMapping = bMapping; }

private:
    // The number under the tag, through the importer of the kind.
    int32_t ReadMapped(const char* tag, Qo_Int32 type);

    bool m_bMapping = true;
    // The project ID of the object whose block is being read (its own
    // "ObjectID", the last one read).
    int32_t m_ObjectID = 0;
};

} // namespace qev

#endif
