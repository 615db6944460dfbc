#pragma once

// Probes for the factory manager's tests: parts and controls that read one
// value and can fail on request, a factory that builds them and records what
// it is asked for, builders of XML class blocks, dialog files written and
// read back in either form, and a fixture that gives every test a fresh,
// empty factory manager.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CGUIBehaviourDecorator.h"
#include "CGUICommand.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObjectTestSupport.h"
#include "CGUIException.h"
#include "CGUIFactory.h"
#include "CGUIFactoryManager.h"
#include "CGUILayouter.h"
#include "CGUIObject.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamingException.h"
#include "CGUIText.h"
#include "PartStream.h"
#include "streaming/StreamTestSupport.h"

// The class ID every probe factory answers for each kind.
constexpr Qo_Int32 PROBE_ID = 7;

// What the probes and factories did, in order.
inline std::vector<std::string>& ProbeLog()
{
    static std::vector<std::string> s_Log;
    return s_Log;
}

// The probes read "Value"; -1 then fails with a plain framework exception,
// -2 with a streaming exception, any other value succeeds.
inline Qo_Int32 ReadProbeValue(const char* kind)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const Qo_Int32 iValue = pReader->ReadInt("Value");
    ProbeLog().push_back(std::string(kind) + " read " + std::to_string(iValue));
    if (iValue == -1)
        throw CGUIException();
    if (iValue == -2)
        throw CGUIStreamingException(Qo_String(), static_cast<int>(pReader->GetLineNumber()), Qo_String(),
                                     Qo_String());
    return iValue;
}

class CProbeLayouter : public CGUILayouter
{
public:
    CProbeLayouter() : CGUILayouter(nullptr) {}
    ~CProbeLayouter() override { ProbeLog().push_back("layouter deleted"); }
    bool IsDrivenByParent() override { return false; }
    void DoLayout(const int&) override {}
    void ReadFromStream() override { m_iValue = ReadProbeValue("layouter"); }
    Qo_Int32 m_iValue = 0;
};

class CProbeBehaviour : public CGUIBehaviourDecorator
{
public:
    ~CProbeBehaviour() override { ProbeLog().push_back("behaviour deleted"); }
    void ReadFromStream() override { m_iValue = ReadProbeValue("behaviour"); }
    Qo_Int32 m_iValue = 0;
};

class CProbeCommand : public CGUICommand
{
public:
    CProbeCommand() : CGUICommand(0, 0, true) {}
    ~CProbeCommand() override { ProbeLog().push_back("command deleted"); }
    void Do() override {}
    void ReadFromStream() override { m_iValue = ReadProbeValue("command"); }
    Qo_Int32 m_iValue = 0;
};

class CProbeText : public CGUIText
{
public:
    CProbeText() : CGUIText(nullptr, Qo_String(), 0.0f, 0.0f, true) {}
    ~CProbeText() override { ProbeLog().push_back("text deleted"); }
    void ReadFromStream() override { m_iValue = ReadProbeValue("text"); }
    Qo_Int32 m_iValue = 0;
};

// Also records whether the factory manager named it as the current object
// while it read.
class CProbeControl : public CGUIObject
{
public:
    ~CProbeControl() override { ProbeLog().push_back("control deleted"); }
    void ReadFromStream() override
    {
        m_bWasCurrent = CGUIComponentRegistry::GetInstance()->GetFactoryManager()->GetCurrentObject() == this;
        m_iValue = ReadProbeValue("control");
    }
    Qo_Int32 m_iValue = 0;
    bool m_bWasCurrent = false;
};

// Builds the probes for PROBE_ID (unless it knows nothing) and logs every
// request as "<name> <kind> <id>".
class CProbeFactory : public CGUIFactory
{
public:
    explicit CProbeFactory(const char* name, bool bKnowsProbes = true) : m_Name(name), m_bKnowsProbes(bKnowsProbes) {}
    ~CProbeFactory() override { ProbeLog().push_back(m_Name + " deleted"); }

    CGUIObject* CreateControl(const Qo_Int32& iClassID) override
    {
        Record("control", iClassID);
        if (m_bThrowOnCreate)
            throw CGUIException();
        return Knows(iClassID) ? new CProbeControl() : nullptr;
    }
    CGUILayouter* CreateLayouter(const Qo_Int32& iClassID) override
    {
        Record("layouter", iClassID);
        return Knows(iClassID) ? new CProbeLayouter() : nullptr;
    }
    CGUIBehaviourDecorator* CreateBehaviour(const Qo_Int32& iClassID) override
    {
        Record("behaviour", iClassID);
        return Knows(iClassID) ? new CProbeBehaviour() : nullptr;
    }
    CGUICommand* CreateCommand(const Qo_Int32& iClassID) override
    {
        Record("command", iClassID);
        return Knows(iClassID) ? new CProbeCommand() : nullptr;
    }
    CGUIText* CreateText(const Qo_Int32& iClassID) override
    {
        Record("text", iClassID);
        return Knows(iClassID) ? new CProbeText() : nullptr;
    }

    bool m_bThrowOnCreate = false;

private:
    bool Knows(Qo_Int32 iClassID) const { return m_bKnowsProbes && iClassID == PROBE_ID; }
    void Record(const char* kind, Qo_Int32 iClassID)
    {
        ProbeLog().push_back(m_Name + " " + kind + " " + std::to_string(iClassID));
    }

    std::string m_Name;
    bool m_bKnowsProbes;
};

// --- XML class blocks ------------------------------------------------------------------------

inline std::string XmlValue(const char* tag, const std::string& value)
{
    return std::string("<") + tag + ">" + value + "</" + tag + ">\n";
}

// A block as a factory-built class writes it: class tag, class ID, body,
// closing tag.
inline std::string XmlBlock(const std::string& tag, const char* classIDTag, Qo_Int32 iClassID,
                            const std::string& body)
{
    return "<" + tag + ">\n" + XmlValue(classIDTag, std::to_string(iClassID)) + body + "</" + tag + ">\n";
}

// The object part of every control: version 7, no parts, as the XML writer
// gives it (the XML form carries no UUID).
inline std::string XmlObjectPart(int iObjectID)
{
    return XmlValue("ClassVersion", "7") + "<GUIObject>\n" + XmlValue("XPos", "1.000000") +
           XmlValue("YPos", "2.000000") + XmlValue("Width", "30.000000") + XmlValue("Height", "40.000000") +
           XmlValue("ObjectID", std::to_string(iObjectID)) + XmlValue("Focussable", "true") +
           XmlValue("Invisible", "false") + XmlValue("GrayedOut", "false") + XmlValue("Disabled", "false") +
           XmlValue("ClickThrough", "false") + XmlValue("Alpha", "255") + XmlValue("OverriddenNeighbors", "false") +
           "<GUIBehaviour>\n<BehaviourClassID>0</BehaviourClassID>\n</GUIBehaviour>\n"
           "<GUILayouter>\n<LayouterClassID>0</LayouterClassID>\n</GUILayouter>\n</GUIObject>\n";
}

// A plain object's block under any control class ID.
inline std::string XmlObjectBlock(int iObjectID, Qo_Int32 iClassID = -22)
{
    return XmlBlock("GUIObject", "ControlClassID", iClassID, XmlObjectPart(iObjectID));
}

inline std::string XmlCompositeBlock(int iObjectID, const std::vector<std::string>& children)
{
    std::string body = XmlValue("ClassVersion", "1") + XmlObjectPart(iObjectID) + "<Children>\n" +
                       XmlValue("ChildCount", std::to_string(children.size()));
    for (const std::string& child : children)
        body += child;
    return XmlBlock("GUICompositeObject", "ControlClassID", -21, body + "</Children>\n");
}

// A block of a class no factory knows; it holds a nested block of the same
// class name, which the skipping must count.
inline std::string XmlUnknownCompositeBlock(Qo_Int32 iClassID)
{
    return XmlBlock("GUICompositeObject", "ControlClassID", iClassID,
                    XmlValue("ClassVersion", "1") + "<GUICompositeObject>\n" + XmlValue("Inner", "1") +
                        "</GUICompositeObject>\n" + XmlValue("After", "2"));
}

inline std::string XmlDialog(int iVersion, const std::string& block)
{
    return "<Dialog>\n" + XmlValue("FileVersion", std::to_string(iVersion)) + block + "</Dialog>\n";
}

// The line of the first occurrence of the needle (the end of the text when
// it is empty): the XML reader counts one line per newline it consumed,
// starting at 1.
inline unsigned LineOf(const std::string& text, const std::string& needle)
{
    const size_t position = needle.empty() ? text.size() : text.find(needle);
    EXPECT_NE(position, std::string::npos) << needle;
    unsigned line = 1;
    for (size_t i = 0; i < position; ++i)
        line += text[i] == '\n' ? 1 : 0;
    return line;
}

// A dialog file as the project's writers give it: the "Dialog" group tag, file version 1 and the dialog's
// block, in a memory file of the given size.
template <class TWriter>
std::string WriteDialogFile(CGUIObject& dialog, unsigned size = 1 << 16)
{
    COutputFile output(size);
    TWriter writer;
    writer.SetStreamingFile(output.Get());
    writer.WriteCommentTag("Dialog");
    writer.WriteStreamingFileHeader(1);
    dialog.WriteToStream(true);
    writer.WriteCommentTag("/Dialog");
    return output.Text();
}

// The dialog of the bytes, read by the manager with a reader of the class.
template <class TReader>
std::unique_ptr<CGUIObject> ReadDialogFile(CGUIFactoryManager& manager, const std::string& bytes)
{
    CInputFile input(bytes);
    TReader reader;
    return std::unique_ptr<CGUIObject>(manager.LoadDialogFromFile(input.Get()));
}

// The object IDs of a composite's children in child-list order, blank-separated.
inline std::string ChildIDs(const CGUICompositeObject& composite)
{
    std::string text;
    for (auto* pNode = composite.GetChildList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        text += (text.empty() ? "" : " ") + std::to_string(pNode->m_Element->GetObjectID());
    return text;
}

// A fresh, empty factory manager for every test, so that the factories a test
// adds do not reach other tests; the probe log starts empty.
class FactoryManagerTestBase : public CompositeTestBase
{
protected:
    FactoryManagerTestBase()
    {
        CGUIComponentRegistry::GetInstance()->DeleteFactoryManager();
        m_pManager = CGUIComponentRegistry::GetInstance()->GetFactoryManager();
        ProbeLog().clear();
    }
    ~FactoryManagerTestBase() override
    {
        CGUIComponentRegistry::GetInstance()->DeleteFactoryManager();
        ProbeLog().clear();
    }

    CGUIFactoryManager* m_pManager = nullptr;
    CLogCapture m_Trace;
};
