#include "Window.h"

#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"

namespace
{
constexpr Qo_UInt32 SETTINGS_VERSION = 2;
constexpr Qo_UInt32 OLDEST_SETTINGS_VERSION = 0; // every older version is read
// Size states: only the normal one exists so far.
constexpr Qo_Int32 SIZE_STATE_NORMAL = 0;
} // namespace

qev::Window::Window(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                    const float& fHeight, const Qo_String& title, Qo_UInt32 uiFlags, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID), m_Title(title), m_uiFlags(uiFlags)
{
    SetTagName(Qo_String("Window"));
}

qev::Window::~Window() = default;

void qev::Window::ReadSettings(Qo_Int32 /*iFileVersion*/)
{
    const Qo_UInt32 uiVersion = ReadAndCheckClassVersion(SETTINGS_VERSION, OLDEST_SETTINGS_VERSION);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const float fX = pReader->ReadFloat("XPos");
    const float fY = pReader->ReadFloat("YPos");
    const float fWidth = pReader->ReadFloat("Width");
    const float fHeight = pReader->ReadFloat("Height");
    // Whole pixels: the values pass float to int and back.
    SetXPos(static_cast<float>(static_cast<Qo_Int32>(fX)));
    SetYPos(static_cast<float>(static_cast<Qo_Int32>(fY)));
    SetWidth(static_cast<float>(static_cast<Qo_Int32>(fWidth)));
    SetHeight(static_cast<float>(static_cast<Qo_Int32>(fHeight)));
    SetInvisible(pReader->ReadBool("Invisible"));
    // Minimised and maximised windows come with the docking frames; the
    // stored state is consumed.
    pReader->ReadInt("SizeState");
    if (uiVersion >= 2)
        pReader->ReadBool("Locked");
}

void qev::Window::WriteSettings(Qo_Int32 /*iFileVersion*/, bool bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", 0, SETTINGS_VERSION);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteFloat(GetXPos(), "XPos");
    pWriter->WriteFloat(GetYPos(), "YPos");
    pWriter->WriteFloat(GetWidth(), "Width");
    pWriter->WriteFloat(GetHeight(), "Height");
    pWriter->WriteBool(IsInvisible(), "Invisible");
    pWriter->WriteInt(SIZE_STATE_NORMAL, "SizeState");
    pWriter->WriteBool(false, "Locked");
    WriteClassFooter(bWriteClassID);
}
