#include "CreateControlCmd.h"

#include "CGUI.h"
#include "MemFile.h"
#include "MyGUI.h"

qev::CreateControlCmd::CreateControlCmd(const Qo_String& templateName, std::shared_ptr<MemFile> pTemplateFile)
    : CGUICommand(0, 0, true), m_TemplateName(templateName), m_pTemplateFile(std::move(pTemplateFile))
{
}

qev::CreateControlCmd::~CreateControlCmd() = default;

void qev::CreateControlCmd::Do()
{
    auto* pEditor = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pEditor == nullptr || pEditor->FindWorkspace() == nullptr)
        return;
}
