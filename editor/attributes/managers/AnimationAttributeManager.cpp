#include "AnimationAttributeManager.h"

#include "CGUIAnimation.h"

#include <algorithm>

namespace
{

qev::AttributeVector::const_iterator FindTag(const qev::AttributeVector& records, const Qo_String& tag)
{
    return std::find_if(records.begin(), records.end(),
                        [&tag](const qev::AttributeRecord& record) { return record.tag == tag; });
}

} // namespace

bool qev::AnimationAttributeManager::AddAnimation(const int& classID, const Qo_String& name, CGUIAnimation* pPrototype)
{
    return AddExtension(classID, name, pPrototype, false);
}

qev::AttributeVector qev::AnimationAttributeManager::GetAttributeVector(const int& classID,
                                                                       const AttributeVector& current) const
{
    AttributeVector records = GetAttributeVector(classID);
    const Qo_String blockStart("GUIAnimation");
    const Qo_String blockEnd("/GUIAnimation");
    const auto target = FindTag(records, blockStart);
    auto source = FindTag(current, blockStart);
    if (target == records.end() || source == current.end())
        return records;
    // Both blocks come from the same base and match record for record; should
    // they not, the copy ends with the shorter one and never leaves either.
    for (auto at = records.begin() + (target - records.cbegin()); at != records.end() && source != current.end();
         ++at, ++source)
    {
        *at = *source;
        if (source->tag == blockEnd)
            break;
    }
    return records;
}
