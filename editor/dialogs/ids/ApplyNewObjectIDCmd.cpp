/*
 * Turns the typed name into a new object ID and stores it in the attribute; the checks all come
 * before AddObjectID, so a refused name or a missing manager changes nothing.
 */
#include "ApplyNewObjectIDCmd.h"

#include "CGUIException.h"
#include "CGUIServices.h"
#include "ObjectIDManager.h"

qev::ApplyNewObjectIDCmd::~ApplyNewObjectIDCmd() = default;

void qev::ApplyNewObjectIDCmd::Do()
{
    const Qo_String name = ReadField(NAME_FIELD_ID, "new object ID input field");
    CheckManagers("ApplyNewObjectIDCmd::Do");
    // The base class holds a plain IDManager, while AddObjectID is called on an ObjectIDManager.
    auto* pObjectIDs = dynamic_cast<ObjectIDManager*>(m_pObjectIDs);
    if (pObjectIDs == nullptr)
    {
        LogError(Qo_String("ApplyNewObjectIDCmd::Do: no object ID manager.\n"));
        throw CGUIException();
    }
    if (!AcceptsNewName(name))
        return;
    WriteIDIntoAttribute(pObjectIDs->AddObjectID(name, true));
    HideModalDialogCmd::Do();
}
