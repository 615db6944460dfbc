#ifndef RESOURCEMANAGERTESTSUPPORT_H
#define RESOURCEMANAGERTESTSUPPORT_H

// Back ends that record what the resource manager asks of them, and a
// fixture that gives every test a fresh manager over them.

#include "CFntWrap.h"
#include "CGUIComponentRegistry.h"
#include "CGUIGeneralResourceManager.h"
#include "CGUIResourceManager.h"
#include "CGUITrace.h"
#include "CSndWrap.h"
#include "LogCapture.h"
#include "RecordingGfxWrap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Images: the recording back end, which also grows its table when asked and
// notes unloads.
class CountingGfxWrap : public RecordingGfxWrap
{
public:
    bool SetImageCount(Qo_UInt32 uiCount) override
    {
        // Clearing the flag plays a back end whose table cannot grow; the old count then stays.
        if (!bAcceptCount)
            return false;
        m_uiImageCount = uiCount;
        return true;
    }
    void UnloadImg(const ImageResource_t& id) override
    {
        // Noted before the base class acts, so the request is on record whatever state the image
        // is in. The base call keeps the image table in step.
        calls.push_back("Unload " + std::to_string(id));
        RecordingGfxWrap::UnloadImg(id);
    }
    bool bAcceptCount = true;
};

class CountingFntWrap : public CFntWrap
{
public:
    void Text(const float&, const float&, const Qo_String&) override {}
    void GetTextSize(const Qo_String&, float& fWidth, float& fHeight) override { fWidth = fHeight = 0.0f; }
    // Only the request is noted and no font state changes, so loading the same ID twice gives two
    // lines.
    void LoadFont(const FontResource_t& id) override { calls.push_back("Load " + std::to_string(id)); }
    void UnloadFont(const FontResource_t& id) override { calls.push_back("Unload " + std::to_string(id)); }
    bool SetFontCount(unsigned uiCount) override
    {
        if (!bAcceptCount)
            return false;
        m_uiFontCount = uiCount;
        return true;
    }
    std::vector<std::string> calls;
    bool bAcceptCount = true;
};

class CountingSndWrap : public CSndWrap
{
public:
    unsigned char GetVolume() override { return 100; }
    bool PauseSnd(const unsigned&) override { return true; }
    bool Play(const unsigned&, unsigned) override { return true; }
    bool ResumeSnd(const unsigned&) override { return true; }
    bool SetVolume(unsigned char) override { return true; }
    bool StopSnd(const unsigned&) override { return true; }
    bool SetSoundCount(unsigned uiCount) override
    {
        m_uiSoundCount = uiCount;
        return true;
    }
    void LoadSnd(const Qo_String& file, const unsigned& id, unsigned) override
    {
        // The line holds the ID and then the file, as in "Load 3 a.wav"; the last argument is left
        // out.
        calls.push_back("Load " + std::to_string(id) + " " + ToUtf8(file));
    }
    void UnloadSnd(const unsigned& id) override { calls.push_back("Unload " + std::to_string(id)); }
    std::vector<std::string> calls;
};

class ResourceManagerTest : public ::testing::Test
{
protected:
    // Old managers go first, so that none made by an earlier test lives on with that test's back
    // ends. The image back end needs no call here, because its wrapper registers itself when the
    // member is constructed.
    ResourceManagerTest()
    {
        CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
        CGUIResourceManager::DeleteInstance();
        CGUIGeneralResourceManager::DeleteInstance();
        pRegistry->SetFntWrap(&m_Fonts);
        pRegistry->SetSndWrap(&m_Sounds);
        pRegistry->GetTrace()->AddObserver(&m_Log);
    }
    ~ResourceManagerTest() override
    {
        CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
        // The managers are deleted while the back ends are still registered and alive. The
        // registry's pointers are cleared afterwards, because the members they point to are
        // destroyed right after this body.
        CGUIResourceManager::DeleteInstance();
        CGUIGeneralResourceManager::DeleteInstance();
        pRegistry->GetTrace()->RemoveObserver(&m_Log);
        pRegistry->SetFntWrap(nullptr);
        pRegistry->SetSndWrap(nullptr);
    }

    static CGUIResourceManager* Manager() { return CGUIComponentRegistry::GetInstance()->GetResourceManager(); }
    static CGUIGeneralResourceManager* General()
    {
        return CGUIComponentRegistry::GetInstance()->GetGeneralResourceManager();
    }
    static Qo_String Text(const char* text) { return Qo_String(text); }
    static std::string Utf8(const Qo_String& text) { return ToUtf8(text); }

    // The image back end's calls that start with the prefix ("Load", "Unload").
    std::vector<std::string> ImageCalls(const std::string& prefix) const { return m_Gfx.CallsOf(prefix); }
    bool Logged(const std::string& line) const
    {
        // Compares whole lines, so the text given must include the line break that ends a logged
        // line.
        return std::find(m_Log.lines.begin(), m_Log.lines.end(), line) != m_Log.lines.end();
    }
    // Whether any line begins with the text.
    bool LoggedStart(const std::string& start) const
    {
        // A line shorter than the text compares as different, so it does not count as a match.
        return std::any_of(m_Log.lines.begin(), m_Log.lines.end(),
                           [&](const std::string& line) { return line.compare(0, start.size(), start) == 0; });
    }

    CountingGfxWrap m_Gfx;
    CountingFntWrap m_Fonts;
    CountingSndWrap m_Sounds;
    LogCapture m_Log;
};

#endif
