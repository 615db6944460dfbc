#ifndef QEV_CREATECONTROLCMD_H
#define QEV_CREATECONTROLCMD_H

#include "CGUICommand.h"
#include "Qo_String.h"

#include <memory>

namespace qev
{

class MemFile;

// Creates a control from a control template: the template's name and the
// memory file that holds the streamed prototype. So far it returns without
// a project and places nothing otherwise; the placing comes with the
// editor's object commands.
class CreateControlCmd : public CGUICommand
{
public:
    CreateControlCmd(const Qo_String& templateName, std::shared_ptr<MemFile> pTemplateFile);
    ~CreateControlCmd() override;

    void Do() override;

    const Qo_String& GetTemplateName() const { return m_TemplateName; }
    MemFile* GetTemplateFile() const { return m_pTemplateFile.get(); }

private:
    Qo_String m_TemplateName;
    std::shared_ptr<MemFile> m_pTemplateFile;
};

} // namespace qev

#endif
