#ifndef QEV_APPLYOBJECTIDCMD_H
#define QEV_APPLYOBJECTIDCMD_H

#include "AttributeIndex.h"
#include "HideModalDialogCmd.h"
#include "ObjectHandle_t.h"
#include "Qo_String.h"

namespace qev
{
class AttributeManager;
class IDManager;

// What the OK buttons of the new and the rename object-ID windows share:
// the attribute they write, its manager and the object ID manager (neither
// owned), the check of a new name and the writing of an ID into the
// attribute. Hiding is the window's, by its DialogID.
class ApplyObjectIDCmd : public HideModalDialogCmd
{
public:
    ApplyObjectIDCmd(const Qo_Int32& dialogID, AttributeManager* pAttributes, const AttributeIndex& attribute,
                     IDManager* pObjectIDs);
    ~ApplyObjectIDCmd() override;

    AttributeManager* GetAttributeManager() const { return m_pAttributes; }
    const AttributeIndex& GetAttribute() const { return m_Attribute; }
    IDManager* GetObjectIDManager() const { return m_pObjectIDs; }

protected:
    // The text of the application's input field; a missing one is logged
    // under the description and thrown as CGUIException.
    static Qo_String ReadField(ObjectHandle_t fieldID, const char* pDescription);
    // Both managers are there; otherwise logged under the caller's name and
    // thrown as CGUIException.
    void CheckManagers(const char* pCaller) const;
    // True for a C identifier that no object ID has yet; otherwise false
    // after the box that says why.
    bool AcceptsNewName(const Qo_String& name) const;
    // The attribute's value cell lists the names anew, then the attribute
    // takes the ID's number and the object reads it back, for undo.
    void WriteIDIntoAttribute(int iID) const;

    AttributeManager* m_pAttributes;
    AttributeIndex m_Attribute;
    IDManager* m_pObjectIDs;
};

} // namespace qev

#endif
