/*
 * Passes the stored object ID to ShowPicker under the name "ObjectID", which keeps it apart from
 * an attribute target, sent as "Index".
 */
#include "ShowColorSelectionForObjectCmd.h"

qev::ShowColorSelectionForObjectCmd::ShowColorSelectionForObjectCmd(const Qo_Int32& objectID,
                                                                    const Qo_Int32& dialogID)
    : ShowColorSelectionCmd(dialogID, 0, 4),
      m_ObjectID(objectID)
{
}

qev::ShowColorSelectionForObjectCmd::~ShowColorSelectionForObjectCmd() = default;

void qev::ShowColorSelectionForObjectCmd::Do()
{
    ShowPicker("ObjectID", DialogValue_t(m_ObjectID));
}
