#include "<*>LAYOUTER_CLASS_NAME<*>.h"

#include "CustomExtensionFactory.h"

#include <new>

namespace
{
CGUILayouter* Create<*>LAYOUTER_CLASS_NAME<*>()
{
    return new (std::nothrow) <*>LAYOUTER_CLASS_NAME<*>();
}

// Registered when the program starts, so that the factory builds the
// layouter wherever a dialog names its class ID.
const bool s_b<*>LAYOUTER_CLASS_NAME<*>Registered = CustomExtensionFactory::GetInstance()->AddLayouterEntry(
    CustomExtensionFactory::LayouterEntry_t{<*>LAYOUTER_CLASS_ID_NAME<*>, "<*>LAYOUTER_CLASS_NAME<*>",
                                            &Create<*>LAYOUTER_CLASS_NAME<*>});
} // namespace

<*>LAYOUTER_CLASS_NAME<*>::<*>LAYOUTER_CLASS_NAME<*>() : CGUILayouter(nullptr)
{
    SetTagName("<*>LAYOUTER_CLASS_NAME<*>");
}

<*>LAYOUTER_CLASS_NAME<*>::~<*>LAYOUTER_CLASS_NAME<*>() = default;

void <*>LAYOUTER_CLASS_NAME<*>::ReadFromStream()
{
    ReadAndCheckClassVersion(<*>LAYOUTER_CLASS_VERSION_NAME<*>, <*>LAYOUTER_CLASS_VERSION_NAME<*>);
}

void <*>LAYOUTER_CLASS_NAME<*>::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "LayouterClassID", <*>LAYOUTER_CLASS_ID_NAME<*>, <*>LAYOUTER_CLASS_VERSION_NAME<*>);
    WriteClassFooter(bWriteClassID);
}

bool <*>LAYOUTER_CLASS_NAME<*>::IsDrivenByParent()
{
    return true;
}

void <*>LAYOUTER_CLASS_NAME<*>::DoLayout(const int& /*iReason*/)
{
    // Arrange GetAssociatedObject() in its parent here; without an object or
    // a parent there is nothing to arrange.
}
