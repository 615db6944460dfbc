/*
 * Plays the sound file whose path stands in an input field; the field is looked up by its ID when
 * the command runs, so the path is the one it holds then.
 */
#include "PlaySoundPreviewCmd.h"

#include "CGUI.h"
#include "CGUIBaseInputField.h"
#include "SoundPreview.h"

qev::PlaySoundPreviewCmd::PlaySoundPreviewCmd(Qo_Int32 fieldID) : CGUICommand(0, 0, true), m_FieldID(fieldID)
{
    SetTagName(Qo_String("PlaySoundPreviewCmd"));
}

qev::PlaySoundPreviewCmd::~PlaySoundPreviewCmd() = default;

void qev::PlaySoundPreviewCmd::Do()
{
    CGUI* pRoot = CGUI::GetInstance();
    auto* pField =
        pRoot != nullptr ? dynamic_cast<CGUIBaseInputField*>(pRoot->GetObjectByID(m_FieldID, false)) : nullptr;
    if (pField != nullptr)
        SoundPreview::PlayFile(pField->GetText());
}
