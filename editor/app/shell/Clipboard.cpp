#include "Clipboard.h"

#include "CGUIClipboard.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "ClipboardObserver.h"
#include "CommonHelpers.h"
#include "MemFile.h"
#include "MessageBoxCmd.h"
#include "ObjectDuplicator.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{
constexpr const char* CLIPBOARD_FILE_NAME = "clipboard_contents";
constexpr int CLIPBOARD_ERROR_TITLE_TEXT = 750;
constexpr int CLIPBOARD_UNREADABLE_TEXT = 920;

CGUIClipboard* SystemClipboard()
{
    return CGUIComponentRegistry::GetInstance()->GetClipboard();
}
} // namespace

qev::Clipboard::Clipboard() : CGUICompositeObject(nullptr, 0.0f, 0.0f, 0.0f, 0.0f, ObjectHandle_t(0))
{
}

qev::Clipboard::~Clipboard()
{
    m_Observers.clear();
    DeleteChildren();
}

void qev::Clipboard::AddObserver(ClipboardObserver* pObserver)
{
    if (pObserver == nullptr || std::find(m_Observers.begin(), m_Observers.end(), pObserver) != m_Observers.end())
        return;
    m_Observers.push_back(pObserver);
}

void qev::Clipboard::NotifyObservers()
{
    // The application asks on every redraw; without observers the system
    // clipboard is not read at all.
    if (m_Observers.empty())
        return;
    const bool bHasContent = !SystemClipboard()->GetText().IsEmpty();
    for (ClipboardObserver* pObserver : m_Observers)
        pObserver->OnClipboardChanged(bHasContent);
}

void qev::Clipboard::Copy(const std::vector<CGUIObject*>& objects)
{
    if (objects.empty())
        return;
    DeleteChildren();
    NotifyObservers();
    ObjectDuplicator duplicator;
    for (CGUIObject* pObject : objects)
        if (CGUIObject* pCopy = duplicator.Duplicate(pObject))
            AddObject(pCopy);
    MemFile file{Qo_String(CLIPBOARD_FILE_NAME)};
    {
        CGUIStreamWriterXML writer;
        writer.SetStreamingFile(&file);
        try
        {
            WriteToStream(false);
        }
        catch (...)
        {
            CommonHelpers::LogError(Qo_String("ClipBoard::Copy: could not copy to clipboard\n"));
        }
    }
    // One character per byte: the reading side turns them back into bytes.
    const auto* pBytes = static_cast<const char*>(file.GetDataPtr());
    const unsigned size = pBytes != nullptr ? file.GetFileSize() : 0;
    SystemClipboard()->SetText(size > 0 ? Qo_String(pBytes, size, Qo_String::ENCODING_8BIT) : Qo_String());
    NotifyObservers();
}

bool qev::Clipboard::ReadStreamText(const char* pText)
{
    // Read into a composite of its own: a text that breaks off half-way
    // must not cost the objects of the last copy.
    Clipboard read;
    try
    {
        MemFile file{Qo_String(CLIPBOARD_FILE_NAME)};
        // The 8-bit copy's own bytes and its terminating zero: characters
        // from 256 up were dropped, so it may be shorter than the text.
        const unsigned length = static_cast<unsigned>(std::strlen(pText)) + 1;
        if (file.Write(pText, length) != length || !file.Rewind())
            return false;
        CGUIStreamReaderXML reader;
        reader.SetStreamingFile(&file);
        read.ReadFromStream();
    }
    catch (...)
    {
        CommonHelpers::LogError(Qo_String("ClipBoard::GetObjects: the clipboard holds no objects\n"));
        return false;
    }
    DeleteChildren();
    while (read.GetChildCount() > 0)
        read.GetChild(0)->SetParent(this);
    return true;
}

void qev::Clipboard::GetObjects(std::vector<CGUIObject*>& objects)
{
    objects.clear();
    const std::unique_ptr<char[]> pText(SystemClipboard()->GetText().ToLatin1Copy());
    const bool bRead = pText != nullptr && pText[0] == '<' && ReadStreamText(pText.get());
    if (!bRead)
    {
        MessageBoxCmd::Queue(MessageBoxCmd::ERROR_ICON, MessageBoxCmd::Text(CLIPBOARD_ERROR_TITLE_TEXT),
                             MessageBoxCmd::Text(CLIPBOARD_UNREADABLE_TEXT));
    }
    ObjectDuplicator duplicator;
    for (Qo_UInt32 ui = 0; ui < GetChildCount(); ++ui)
        if (CGUIObject* pCopy = duplicator.Duplicate(GetChild(ui)))
            objects.push_back(pCopy);
}
