#include "MessageBoxCmd.h"

#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUILocalisationHandler.h"
#include "CGUITrace.h"
#include "CGfxEnv.h"
#include "Qo_MessageBox.h"

#include <memory>

namespace
{
// The button of every box that only informs.
constexpr int BUTTON_TEXT_ID = 6;

qev::MessageBoxCmd::Presenter_t& MessageBoxPresenter()
{
    static qev::MessageBoxCmd::Presenter_t presenter;
    return presenter;
}
} // namespace

void qev::MessageBoxCmd::SetPresenter(Presenter_t presenter)
{
    MessageBoxPresenter() = std::move(presenter);
}

void qev::MessageBoxCmd::ResetPresenter()
{
    MessageBoxPresenter() = nullptr;
}

bool qev::MessageBoxCmd::CanAsk()
{
    if (MessageBoxPresenter())
        return true;
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    return pRegistry->HasGfxEnv() && pRegistry->GetGfxEnv()->GetWindowHandle() != nullptr;
}

void qev::MessageBoxCmd::Queue(Qo_Int32 iIconImageID, const Qo_String& title, const Qo_String& message)
{
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(
        new MessageBoxCmd(iIconImageID, title, message, Text(BUTTON_TEXT_ID), NSmartPtr::SharedPtr<CGUICommand>())));
}

Qo_String qev::MessageBoxCmd::Text(int iTextID)
{
    return CGUIComponentRegistry::GetInstance()->GetLocalisationHandler()->GetText(iTextID);
}

qev::MessageBoxCmd::MessageBoxCmd(Qo_Int32 iIconImageID, const Qo_String& title, const Qo_String& message,
                                  const Qo_String& buttonText, NSmartPtr::SharedPtr<CGUICommand> pButtonCommand)
    : CGUICommand(0, 0, true),
      m_iIconImageID(iIconImageID),
      m_Title(title),
      m_Message(message),
      m_ButtonText(buttonText),
      m_pButtonCommand(pButtonCommand)
{
    SetTagName(Qo_String("MessageBoxCmd"));
}

qev::MessageBoxCmd::MessageBoxCmd(Qo_Int32 iIconImageID, Qo_Int32 iTitleTextID, Qo_Int32 iMessageTextID,
                                  const std::vector<Button_t>& buttons)
    : MessageBoxCmd(iIconImageID, iTitleTextID, Text(iMessageTextID), buttons)
{
}

qev::MessageBoxCmd::MessageBoxCmd(Qo_Int32 iIconImageID, Qo_Int32 iTitleTextID, const Qo_String& message,
                                  const std::vector<Button_t>& buttons)
    : CGUICommand(0, 0, true),
      m_iIconImageID(iIconImageID),
      m_Title(Text(iTitleTextID)),
      m_Message(message),
      m_ButtonText(buttons.empty() ? Qo_String() : Text(buttons.front().iTextID)),
      m_pButtonCommand(),
      m_Buttons(buttons)
{
    SetTagName(Qo_String("MessageBoxCmd"));
}

qev::MessageBoxCmd::~MessageBoxCmd() = default;

int qev::MessageBoxCmd::ShowSystemBox(const MessageBoxCmd& box)
{
    const std::unique_ptr<char[]> pTitle(box.m_Title.ToUTF8Copy());
    const std::unique_ptr<char[]> pMessage(box.m_Message.ToUTF8Copy());
    if (box.m_Buttons.empty())
    {
        if (!Qo_ShowMessageBox(pTitle ? pTitle.get() : "", pMessage ? pMessage.get() : ""))
            CGUIComponentRegistry::GetInstance()->GetTrace()->Log("INFO: ", box.m_Title + ": " + box.m_Message + "\n",
                                                                  "", "");
        // A box that only informs counts as read.
        return 0;
    }
    std::vector<std::unique_ptr<char[]>> texts;
    std::vector<const char*> buttonTexts;
    for (const Button_t& button : box.m_Buttons)
    {
        texts.emplace_back(Text(button.iTextID).ToUTF8Copy());
        buttonTexts.push_back(texts.back() ? texts.back().get() : "");
    }
    const int iChosen = Qo_ShowMessageBoxChoice(pTitle ? pTitle.get() : "", pMessage ? pMessage.get() : "",
                                                buttonTexts.data(), static_cast<int>(buttonTexts.size()));
    if (iChosen < 0)
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log("INFO: ", box.m_Title + ": " + box.m_Message + "\n", "",
                                                              "");
    return iChosen;
}

void qev::MessageBoxCmd::Do()
{
    const Presenter_t& presenter = MessageBoxPresenter();
    const int iChosen = presenter ? presenter(*this) : ShowSystemBox(*this);
    m_bShown = true;
    m_iChosenButton = iChosen;
    NSmartPtr::SharedPtr<CGUICommand> pCommand;
    if (m_Buttons.empty())
        pCommand = iChosen == 0 ? m_pButtonCommand : NSmartPtr::SharedPtr<CGUICommand>();
    else if (iChosen >= 0 && static_cast<size_t>(iChosen) < m_Buttons.size())
        pCommand = m_Buttons[static_cast<size_t>(iChosen)].pCommand;
    if (pCommand.Get() != nullptr)
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(pCommand);
}
