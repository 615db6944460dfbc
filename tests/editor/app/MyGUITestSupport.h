#ifndef MYGUITESTSUPPORT_H
#define MYGUITESTSUPPORT_H

// The application object over the window-less start-up, in a folder of the
// test's own that holds the project file "demo.qvp".

#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIMouseEvent.h"
#include "CommandLineHandler.h"
#include "EditorAppTestSupport.h"
#include "HeadlessEditorTestSupport.h"
#include "MyGUI.h"
#include "RecordingGfxWrap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <string>
#include <vector>

inline CGUIComponentRegistry* Registry()
{
    return CGUIComponentRegistry::GetInstance();
}

// A text of the language file that nobody worded yet reads "Text <ID>".
inline bool IsUnwordedText(const std::string& text)
{
    return std::regex_match(text, std::regex("Text [0-9]+"));
}

inline std::string RectText(const CGUIRect& rect)
{
    return RecordingGfxWrap::Join({rect.x1, rect.y1, rect.x2, rect.y2});
}

// Notes the foreground colour in force at each filled box.
class ColourRecordingGfx : public RecordingGfxWrap
{
public:
    using RecordingGfxWrap::RecordingGfxWrap;
    void FilledRectImpl(const float& x1, const float& y1, const float& x2, const float& y2) override
    {
        fillColours.push_back(m_uiForegroundColor);
        RecordingGfxWrap::FilledRectImpl(x1, y1, x2, y2);
    }
    std::vector<Qo_UInt32> fillColours;
};

// The application object over the window-less start-up, in a folder that
// holds the project file "demo.qvp".
class MyGUITest : public EditorFolderTest
{
protected:
    void SetUp() override
    {
        EditorFolderTest::SetUp();
        MakeFile("demo.qvp", "<project/>");
        m_pEditor.reset(new HeadlessEditor(NewGfx()));
    }
    void TearDown() override
    {
        m_pGui.reset();
        m_pEditor.reset();
        EditorFolderTest::TearDown();
    }

    // "$F" in an argument stands for the folder.
    void ParseArguments(const std::vector<std::string>& arguments)
    {
        std::vector<Qo_String> argv{Utf8Text("qev")};
        for (std::string argument : arguments)
        {
            for (size_t at = argument.find("$F"); at != std::string::npos; at = argument.find("$F"))
                argument.replace(at, 2, m_Dir.string());
            argv.push_back(Utf8Text(argument));
        }
        ::testing::internal::CaptureStdout();
        m_pHandler->Parse(argv.data(), static_cast<unsigned>(argv.size()));
        ::testing::internal::GetCapturedStdout();
    }

    // A new application object for a new command line.
    qev::MyGUI& Start(const std::vector<std::string>& arguments = {})
    {
        m_pGui.reset();
        m_pHandler.reset(new qev::CommandLineHandler());
        ParseArguments(arguments);
        m_pGui.reset(Make(m_pHandler.get()));
        return *m_pGui;
    }

    // The graphics back end of the start-up (taken over); null for the plain
    // recording one.
    virtual RecordingGfxWrap* NewGfx() { return nullptr; }

    // The application object a test starts; a test may start a subclass.
    virtual qev::MyGUI* Make(qev::CommandLineHandler* pHandler)
    {
        return new qev::MyGUI(0.0f, 0.0f, 320.0f, 240.0f, 1, pHandler);
    }

    bool Logged(const std::string& line) const
    {
        return std::find(m_Log.lines.begin(), m_Log.lines.end(), line) != m_Log.lines.end();
    }

    // Lays the tree out and puts the pointer at (x, y).
    void PointAt(int iX, int iY)
    {
        m_pGui->RunOnce();
        CGUIMouseEvent move(CGUIEvent::MOUSE_MOVE, 0, iX, iY, false, false);
        Registry()->GetEventHandler()->HandleEvent(&move);
    }

    std::unique_ptr<HeadlessEditor> m_pEditor;
    std::unique_ptr<qev::CommandLineHandler> m_pHandler;
    std::unique_ptr<qev::MyGUI> m_pGui;
};

#endif
