#ifndef CGUILOADDIALOGCMD_H
#define CGUILOADDIALOGCMD_H

#include "CGUICommand.h"
#include "CSafeGUIObjectPtr.h"
#include "ObjectHandle_t.h"
#include "Qo_String.h"

class CGUICompositeObject;

// Loads a dialog file, attaches the dialog to a parent (the application
// object unless an object ID names another one) and deletes an object (the
// dialog it replaces) afterwards.
class CGUILoadDialogCmd : public CGUICommand
{
public:
    CGUILoadDialogCmd();
    CGUILoadDialogCmd(const Qo_String& dialogFileName, const ObjectHandle_t& parentObjectID,
                      const ObjectHandle_t& deleteObjectID);
    ~CGUILoadDialogCmd() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // Problems are logged; every exception stays inside.
    void Do() override;

    const Qo_String& GetDialogFileName() const { return m_DialogFileName; }
    ObjectHandle_t GetParentObjectID() const { return m_ParentObjectID; }
    ObjectHandle_t GetDeleteObjectID() const { return m_DeleteObjectID; }
    // The dialog the last Do loaded; null when it loaded none or the dialog
    // is gone.
    CGUIObject* GetLoadedDialog() const { return m_LoadedDialog.Get(); }

private:
    // The composite the loaded dialog goes into.
    CGUICompositeObject* FindParent() const;

    Qo_String m_DialogFileName;
    ObjectHandle_t m_ParentObjectID;
    ObjectHandle_t m_DeleteObjectID;
    CSafeGUIObjectPtr m_LoadedDialog;
};

#endif // CGUILOADDIALOGCMD_H
