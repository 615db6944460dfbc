/*
 * Drives position, size and alpha of one object from five entries, where the loop index serves at
 * once as entry index, property number, flag index and position in the tag table. The constructor
 * creates the five entries, and the other methods only change or read them in place. Animate eases
 * and applies the enabled ones, while the stream methods carry each entry together with its flag.
 */
#include "CGUIAnimationStdGUIObject.h"

#include "AnimationClassID.h"
#include "CGUIEasing.h"
#include "CGUIObject.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"

#include <string>

namespace
{
constexpr unsigned StdGUIObjectVersion = 2;
// The order is the property numbering, so a name moved here would load and save another property's
// values under it. A new property needs a name too, or its slot would be a null pointer that the
// tag building cannot take.
const char* const GroupTags[CGUIAnimationStdGUIObject::NofProperties] = {"XPosition", "YPosition", "Width",
                                                                        "Height", "Alpha"};
} // namespace

CGUIAnimationStdGUIObject::CGUIAnimationStdGUIObject()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIAnimationStdGUIObject");
    SetClassTagName(ClassTagName);
    for (unsigned i = 0; i < NofProperties; ++i)
    {
        m_abEnabled[i] = true;
        // Start and target are both 0, so an enabled property that is never given values is driven
        // to 0, not left alone.
        AddAnimatedAttribute(CGUIAnimatedAttribute(static_cast<int>(i), CGUIEasing::EASE_LINEAR, 0.0f, 0.0f));
    }
}

CGUIAnimationStdGUIObject::~CGUIAnimationStdGUIObject() = default;

bool CGUIAnimationStdGUIObject::IsEnabled(const unsigned& uiProperty) const
{
    // The range test comes first and short-circuits, so an index of 5 or more gives false without
    // touching the array.
    return uiProperty < NofProperties && m_abEnabled[uiProperty];
}

void CGUIAnimationStdGUIObject::SetEnabled(const unsigned& uiProperty, const bool& bEnabled)
{
    if (uiProperty < NofProperties)
        m_abEnabled[uiProperty] = bEnabled;
}

void CGUIAnimationStdGUIObject::Animate(const unsigned& uiElapsed)
{
    if (m_pAnimatedObject == nullptr)
        return;
    m_pAnimatedObject->InvalidateArea();
    for (unsigned i = 0; i < NofProperties; ++i)
    {
        // A disabled property is not written at all, so the object keeps whatever value it has.
        if (!m_abEnabled[i])
            continue;
        ApplyToObject(m_pAnimatedObject, static_cast<int>(i), EaseEntry(GetAnimatedAttribute(i), uiElapsed));
        // Each applied value can move or resize the object, so the area is marked again before the
        // next property changes it.
        m_pAnimatedObject->InvalidateArea();
    }
    m_pAnimatedObject->InvalidateArea();
}

void CGUIAnimationStdGUIObject::ReadFromStream()
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadKindHeader(StdGUIObjectVersion, 0);
    if (uiVersion < 2)
    {
        // The first version counts its groups and names none of them; a
        // count above five finds no entry and ends the read.
        const int32_t iCount = pReader->ReadInt("NumOfAttr");
        // A count of 3 replaces x, y and width; entries 3 and 4 keep their values and flags. A
        // count of zero or less reads no group.
        for (int32_t i = 0; i < iCount; ++i)
        {
            const unsigned uiIndex = static_cast<unsigned>(i);
            CGUIAnimatedAttribute& entry = GetAnimatedAttribute(uiIndex);
            const CGUIAnimatedAttribute read = ReadEntryValues(i, "StartValue", "TargetValue");
            entry.SetEasingType(read.GetEasingType());
            entry.SetStartValue(read.GetStartValue());
            entry.SetTargetValue(read.GetTargetValue());
            m_abEnabled[uiIndex] = true;
        }
    }
    else
    {
        for (unsigned i = 0; i < NofProperties; ++i)
        {
            pReader->DeleteCommentTag(GroupTags[i]);
            const bool bEnabled = pReader->ReadBool("Enabled");
            const CGUIAnimatedAttribute read = ReadEntryValues(static_cast<int>(i), "StartValue", "TargetValue");
            pReader->DeleteCommentTag((std::string("/") + GroupTags[i]).c_str());
            // The entry is changed in place, and only once its closing tag has been read, so the
            // list keeps its five entries and their order.
            CGUIAnimatedAttribute& entry = GetAnimatedAttribute(i);
            entry.SetEasingType(read.GetEasingType());
            entry.SetStartValue(read.GetStartValue());
            entry.SetTargetValue(read.GetTargetValue());
            m_abEnabled[i] = bEnabled;
        }
    }
    ReadKindFooter();
}

void CGUIAnimationStdGUIObject::WriteToStream(const bool& bWriteClassID)
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    WriteKindHeader(bWriteClassID, ANIMATION_STDGUIOBJECT, StdGUIObjectVersion);
    for (unsigned i = 0; i < NofProperties; ++i)
    {
        pWriter->WriteCommentTag(GroupTags[i]);
        // Disabled entries are written too, so their curve and values survive saving and loading.
        pWriter->WriteBool(m_abEnabled[i], "Enabled");
        WriteEntryValues(GetAnimatedAttribute(i), "StartValue", "TargetValue");
        pWriter->WriteCommentTag((std::string("/") + GroupTags[i]).c_str());
    }
    WriteKindFooter(bWriteClassID);
}
