#ifndef <*>HEADER_DEFINE<*>
#define <*>HEADER_DEFINE<*>

#include "CGUILayouter.h"

// The class ID under which the project's dialogs name this layouter, and the
// version of its stream data.
constexpr Qo_Int32 <*>LAYOUTER_CLASS_ID_NAME<*> = <*>LAYOUTER_CLASS_GENERATED_ID<*>;
constexpr Qo_UInt32 <*>LAYOUTER_CLASS_VERSION_NAME<*> = <*>LAYOUTER_CLASS_VERSION<*>;

// A layouter of the project. It has no settings of its own yet and moves
// nothing: give it members, stream them in ReadFromStream and WriteToStream
// (raising the version when the stream changes) and arrange the object in
// DoLayout.
class <*>LAYOUTER_CLASS_NAME<*> : public CGUILayouter
{
public:
    // Attached to no object.
    <*>LAYOUTER_CLASS_NAME<*>();
    ~<*>LAYOUTER_CLASS_NAME<*>() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    bool IsDrivenByParent() override;
    void DoLayout(const int& iReason) override;
};

#endif
