/*
 * Builds one ID name for each selected path, writes the joined names into the ID field and then
 * leaves the rest to the base class, which got the target field's ID in the constructor.
 */
#include "ChooseResourceFromFileDialogActionCmd.h"

#include "CGUI.h"
#include "CGUIBaseInputField.h"
#include "CGUIException.h"
#include "CGUIFileSysWrapWin.h"
#include "CommonHelpers.h"

qev::ChooseResourceFromFileDialogActionCmd::ChooseResourceFromFileDialogActionCmd(Qo_Int32 targetFieldID,
                                                                                  Qo_Int32 idFieldID,
                                                                                  const Qo_String& prefix)
    : FileDialogActionCmd(targetFieldID, 0, NSmartPtr::SharedPtr<CGUICommand>()),
      m_IDFieldID(idFieldID),
      m_Prefix(prefix)
{
    SetTagName(Qo_String("ChooseResourceFromFileDialogActionCmd"));
}

qev::ChooseResourceFromFileDialogActionCmd::~ChooseResourceFromFileDialogActionCmd() = default;

void qev::ChooseResourceFromFileDialogActionCmd::Do()
{
    CGUI* pRoot = CGUI::GetInstance();
    if (pRoot == nullptr)
        throw CGUIException();
    // Looked up before the loop, so that a missing ID field stops the command before either field
    // is written.
    CGUIObject* pIDObject = pRoot->GetAndCheckObjectByID(m_IDFieldID, Qo_String("ID input field"));
    Qo_String ids;
    const std::vector<Qo_String>& paths = GetSelectedPaths();
    for (size_t i = 0; i < paths.size(); ++i)
    {
        const Qo_String name = CommonHelpers::CreateValidIDName(
            m_Prefix, CGUIFileSysWrapWin::GetInstance()->GetFileNameWithoutExtension(paths[i]));
        // The first name gets no separator: names A, B and C grow as "A", "A;B", "A;B;C".
        ids = i == 0 ? name : ids + ";" + name;
    }
    auto* pIDField = dynamic_cast<CGUIBaseInputField*>(pIDObject);
    if (pIDField != nullptr && !pIDField->IsGrayedOut())
    {
        pIDField->SetText(ids);
        pIDField->InvalidateArea();
    }
    // Runs also when the ID field was grayed out and kept its text.
    FileDialogActionCmd::Do();
}
