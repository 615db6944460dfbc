/*
 * Places an object in the middle of its parent along the axes that are switched on, and keeps
 * those two switches in the stream. A static initialiser gives the factory a creation function to
 * go with the class ID; ReadFromStream then fills the flags that DoLayout reads.
 */
#include "ExampleLayouter.h"

#include "CGUICompositeObject.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CustomExtensionFactory.h"

#include <new>

namespace
{
const Qo_UInt32 EXAMPLE_LAYOUTER_VERSION = 2;
const Qo_UInt32 EXAMPLE_LAYOUTER_OLDEST_VERSION = 1;

CGUILayouter* CreateExampleLayouter()
{
    return new (std::nothrow) ExampleLayouter();
}

const bool s_bExampleLayouterRegistered = CustomExtensionFactory::GetInstance()->AddLayouterEntry(
    CustomExtensionFactory::LayouterEntry_t{ExampleLayouter::CLASS_ID, "LAYOUTER_CUSTOM", &CreateExampleLayouter});
} // namespace

ExampleLayouter::ExampleLayouter() : CGUILayouter(nullptr), m_bCenterHorizontal(false), m_bCenterVertical(false)
{
    SetTagName("ExampleLayouter");
}

ExampleLayouter::~ExampleLayouter() = default;

void ExampleLayouter::ReadFromStream()
{
    ReadAndCheckClassVersion(EXAMPLE_LAYOUTER_VERSION, EXAMPLE_LAYOUTER_OLDEST_VERSION);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // The names and their order match WriteToStream, so a change to one has to be made in the
    // other.
    const bool bHorizontal = pReader->ReadBool("CenterHorizontal");
    const bool bVertical = pReader->ReadBool("CenterVertical");
    m_bCenterHorizontal = bHorizontal;
    m_bCenterVertical = bVertical;
}

void ExampleLayouter::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "LayouterClassID", CLASS_ID, EXAMPLE_LAYOUTER_VERSION);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteBool(m_bCenterHorizontal, "CenterHorizontal");
    pWriter->WriteBool(m_bCenterVertical, "CenterVertical");
    WriteClassFooter(bWriteClassID);
}

bool ExampleLayouter::IsDrivenByParent()
{
    return false;
}

void ExampleLayouter::DoLayout(const int& /*iReason*/)
{
    CGUIObject* pObject = m_pAssociatedObject;
    if (pObject == nullptr || pObject->GetParent() == nullptr)
        return;
    const CGUICompositeObject* pParent = pObject->GetParent();
    // Half the difference in size is the position: a width of 100 in a parent of 300 gives 100,
    // and an object wider than its parent gets a negative position. An axis that is off is left
    // alone.
    if (m_bCenterHorizontal)
        pObject->SetXPos((pParent->GetWidth() - pObject->GetWidth()) * 0.5f);
    if (m_bCenterVertical)
        pObject->SetYPos((pParent->GetHeight() - pObject->GetHeight()) * 0.5f);
}
