#ifndef QEV_SEARCHDIALOGSTREAMREADER_H
#define QEV_SEARCHDIALOGSTREAMREADER_H

#include "CSafeGUIObjectPtr.h"
#include "Qo_String.h"
#include "Qo_Types.h"
#include "WorkspaceStreamReaderXML.h"

#include <vector>

class CGUIObject;

namespace qev
{

// The project's XML reader that also compares every value an object reads
// while a dialog is loaded from its memory file, and notes the object and
// the tag of each value that meets the criterion: an attribute name, an ID
// of one of eight kinds, or an integer, float, string or bool value, the
// latter optionally only under one attribute name. The search does not walk
// live objects; it re-reads each dialog through this reader, which is
// current while it exists.
class SearchDialogStreamReader : public WorkspaceStreamReaderXML
{
public:
    // The modes the criterion setters choose.
    enum SearchMode_t
    {
        MODE_INT = 2,
        MODE_FLOAT = 7,
        MODE_BOOL = 8,
        MODE_STRING = 9,
        MODE_OBJECT_ID = 10,
        MODE_IMAGE_ID = 11,
        MODE_TEXT_ID = 12,
        MODE_FONT_ID = 13,
        MODE_SOUND_ID = 14,
        MODE_GENERAL_RESOURCE_ID = 15,
        MODE_DATAPOOL_ID = 16,
        MODE_ATTRIBUTE_NAME = 17,
        MODE_PROPERTY_ID = 20
    };

    // One match while one dialog is read.
    struct FoundObject_t
    {
        // Not owned; null once the object is gone (a load that fails frees
        // what it read).
        CSafeGUIObjectPtr pObject;
        Qo_String attribute;
        bool operator==(const FoundObject_t& other) const
        {
            return pObject.Get() == other.pObject.Get() && attribute == other.attribute;
        }
    };
    // One hit, kept after the dialog's objects are gone: the path holds the
    // child indices from the dialog's root down to the object, outermost
    // first; empty for the root itself.
    struct SearchResult_t
    {
        Qo_String dialogName;
        Qo_String attribute;
        int iObjectID;
        std::vector<Qo_UInt32> path;
    };

    SearchDialogStreamReader();
    ~SearchDialogStreamReader() override;

    // Each sets the mode and its criterion; the filter is the one attribute
    // name a match must have, empty for any. The other criteria keep their
    // values.
    void SetAttributeNameCriterion(const Qo_String& name);
    void SetObjectIDCriterion(int iID, const Qo_String& filter);
    void SetImageIDCriterion(int iID, const Qo_String& filter);
    void SetTextIDCriterion(int iID, const Qo_String& filter);
    void SetFontIDCriterion(int iID, const Qo_String& filter);
    void SetSoundIDCriterion(int iID, const Qo_String& filter);
    void SetGeneralResourceIDCriterion(int iID, const Qo_String& filter);
    void SetDatapoolIDCriterion(int iID, const Qo_String& filter);
    void SetPropertyIDCriterion(int iID, const Qo_String& filter);
    void SetIntCriterion(int iValue, const Qo_String& filter);
    void SetFloatCriterion(float fValue, const Qo_String& filter);
    void SetStringCriterion(const Qo_String& value, const Qo_String& filter);
    void SetBoolCriterion(bool bValue, const Qo_String& filter);
    int GetSearchMode() const { return m_iSearchMode; }
    const Qo_String& GetSearchText() const { return m_SearchText; }

    // Reads the project's dialog of that name from its memory file and
    // appends its hits to the results; true when it found anything. An
    // unknown name, an empty memory file and a dialog that does not load
    // find nothing; objects the load read and dropped again give no hits.
    bool SearchDialog(const Qo_String& dialogName, std::vector<SearchResult_t>& results);

    // What the base reads, compared with the criterion on the way; the
    // caller gets the value unchanged.
    Qo_UByte ReadUByte(const char* tag) override;
    int8_t ReadByte(const char* tag) override;
    uint32_t ReadUInt(const char* tag) override;
    int32_t ReadInt(const char* tag) override;
    uint32_t ReadHex(const char* tag) override;
    ColorOrProperty_t ReadColor(const char* tag) override;
    float ReadFloat(const char* tag) override;
    Qo_String ReadString(const char* tag) override;
    uint16_t ReadUShort(const char* tag) override;
    int16_t ReadShort(const char* tag) override;
    bool ReadBool(const char* tag) override;
    int32_t ReadObjectID(const char* tag) override;
    int32_t ReadImageID(const char* tag) override;
    int32_t ReadTextID(const char* tag) override;
    int32_t ReadFontID(const char* tag) override;
    int32_t ReadSoundID(const char* tag) override;
    int32_t ReadGeneralResourceID(const char* tag) override;
    int32_t ReadDatapoolID(const char* tag) override;
    int32_t ReadPropertyID(const char* tag) override;
    // Read as the base reads them, and never a match, also not through the
    // reads they are made of.
    int32_t ReadAnimationChainID(const char* tag) override;
    UUID_t ReadUUID(const char* tag) override;
    int32_t ReadStreamingFileHeader() override;

    // Notes the object being read under the tag, unless a filter names
    // another tag. A value read before its object exists (the class ID that
    // makes it) waits for the object's own ID.
    void RecordHit(const char* tag);

private:
    class ReadScope;
    // The base's read, during which the reads it is made of are not
    // compared.
    template <typename Read_t>
    auto ReadOuter(Read_t read);
    // The base's read of one value, compared in the mode with the
    // criterion; the caller gets the value unchanged.
    template <typename Read_t, typename Criterion_t>
    auto ReadCompared(const char* tag, int iMode, const Criterion_t& criterion, Read_t read);
    void SetCriterion(int iMode, const Qo_String& filter);
    void SetCriterion(int iMode, const Qo_String& filter, int& iCriterion, int iValue);
    // A match in the mode, or in the attribute-name mode by tag alone.
    void Compare(const char* tag, int iMode, bool bEqual);
    void AddFound(CGUIObject* pObject, const Qo_String& attribute);

    int m_iSearchMode = MODE_INT;
    Qo_String m_SearchText;
    int m_iObjectID = 0;
    int m_iImageID = 0;
    int m_iTextID = 0;
    int m_iFontID = 0;
    int m_iSoundID = 0;
    int m_iGeneralResourceID = 0;
    int m_iDatapoolID = 0;
    int m_iPropertyID = 0;
    int m_iIntValue = 0;
    float m_fFloatValue = 0.0f;
    Qo_String m_StringValue;
    bool m_bBoolValue = false;
    std::vector<FoundObject_t> m_FoundObjects;
    unsigned m_uiReadDepth = 0;
    bool m_bPendingHit = false;
    Qo_String m_PendingAttribute;
};

} // namespace qev

#endif
