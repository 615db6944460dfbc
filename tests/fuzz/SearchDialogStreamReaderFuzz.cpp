// A dialog file of a project read through the search's reader, which compares every value on the way:
// the input's size picks the kind of criterion, so that each read override meets every input.

#include "FuzzTarget.h"

#include "FuzzDialogFile.h"
#include "FuzzEditorProject.h"
#include "SearchDialogStreamReader.h"

namespace
{
size_t s_uiCriterion = 0;

class FuzzSearchReader : public qev::SearchDialogStreamReader
{
public:
    FuzzSearchReader()
    {
        const Qo_String any;
        switch (s_uiCriterion % 7)
        {
        case 0:
            SetAttributeNameCriterion(Qo_String("ObjectID"));
            break;
        case 1:
            SetIntCriterion(0, any);
            break;
        case 2:
            SetFloatCriterion(0.0f, any);
            break;
        case 3:
            SetStringCriterion(Qo_String(""), any);
            break;
        case 4:
            SetBoolCriterion(true, Qo_String("Invisible"));
            break;
        case 5:
            SetPropertyIDCriterion(1, any);
            break;
        default:
            // A class ID waits for the object it makes.
            SetIntCriterion(-20, Qo_String("ControlClassID"));
            break;
        }
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzEditorWorkspace();
    s_uiCriterion = size;
    FuzzDialogFile<FuzzSearchReader>(data, size, "input.xml");
    FuzzForgetQueuedCommands();
    return 0;
}
