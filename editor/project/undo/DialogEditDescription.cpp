#include "DialogEditDescription.h"

#include "CGUILocalisationHandler.h"
#include "CGUIServices.h"
#include "ObjectIDManager.h"
#include "Workspace.h"

#include <algorithm>
#include <map>
#include <vector>

namespace dialog_edit_description
{
// The editor's words for what an edit did without a command of its own.
constexpr Qo_Int32 TEXT_ADD = 460;
constexpr Qo_Int32 TEXT_REMOVE = 203;
constexpr Qo_Int32 TEXT_DIALOG = 115;
// A row names this many objects, and this many attributes of each.
constexpr size_t NAMES_SHOWN = 3;
constexpr size_t ATTRIBUTES_SHOWN = 4;

// One object of a dialog's records: what tells it apart and names it, and
// its own records, without those of the objects inside it.
struct EditedObject_t
{
    Qo_String uuid;
    Qo_String objectID;
    Qo_String classTag;
    // The comment that closes the block: "/" and the class's tag.
    Qo_String closingTag;
    size_t parent = 0;
    // Groups of the class's own name opened inside its block.
    int sameNamedGroups = 0;
    std::vector<const qev::AttributeRecord*> own;
};

// The tags every record is compared with, made once: a dialog's records
// are many, and a text made for each comparison cost more than the edit.
struct Tags_t
{
    Qo_String classVersion{"ClassVersion"};
    Qo_String childCount{"ChildCount"};
    Qo_String uuid{"UUID"};
    Qo_String classID{"ControlClassID"};
    Qo_String objectID{"ObjectID"};
};

const Tags_t& Tags()
{
    static const Tags_t s_Tags;
    return s_Tags;
}

// Records that change with the objects around them, not with the object.
bool IsBookkeeping(const qev::AttributeRecord& record)
{
    const Tags_t& tags = Tags();
    return record.type == qev::ATTRIBUTE_COMMENT_TAG || record.tag == tags.classVersion ||
           record.tag == tags.childCount || record.tag == tags.uuid;
}

// The objects in the order of their records; the first is the dialog. An
// object's block opens with its class's comment and class ID and ends with
// the closing comment of the same name.
std::vector<EditedObject_t> Objects(const qev::AttributeVector& records)
{
    const Tags_t& tags = Tags();
    std::vector<EditedObject_t> objects(1);
    std::vector<size_t> open{0};
    for (size_t i = 0; i < records.size(); ++i)
    {
        const qev::AttributeRecord& record = records[i];
        if (record.tag == tags.classID && i > 0 && records[i - 1].type == qev::ATTRIBUTE_COMMENT_TAG)
        {
            objects.emplace_back();
            EditedObject_t& object = objects.back();
            object.classTag = records[i - 1].tag;
            object.closingTag = Qo_String("/") + object.classTag;
            object.parent = open.back();
            open.push_back(objects.size() - 1);
            continue;
        }
        EditedObject_t& top = objects[open.back()];
        if (record.type == qev::ATTRIBUTE_COMMENT_TAG && open.size() > 1)
        {
            if (record.tag == top.classTag)
                ++top.sameNamedGroups;
            else if (record.tag == top.closingTag && top.sameNamedGroups-- == 0)
                open.pop_back();
        }
        if (record.tag == tags.uuid && top.uuid.IsEmpty())
            top.uuid = record.value;
        else if (record.type == qev::ATTRIBUTE_OBJECT_ID && record.tag == tags.objectID && top.objectID.IsEmpty())
            top.objectID = record.value;
        if (!IsBookkeeping(record))
            top.own.push_back(&record);
    }
    return objects;
}

Qo_String Text(Qo_Int32 iTextID)
{
    return Registry()->GetLocalisationHandler()->GetText(iTextID);
}

Qo_String NameOf(const EditedObject_t& object, bool bDialog, const Qo_String& dialogName)
{
    if (bDialog)
        return dialogName;
    const qev::Workspace* pWorkspace = qev::Workspace::GetOpenWorkspace();
    Qo_String name;
    if (pWorkspace != nullptr && pWorkspace->GetObjectIDM() != nullptr)
        name = pWorkspace->GetObjectIDM()->GetIDName(object.objectID);
    return name.IsEmpty() ? object.classTag : name;
}

// "a, b, c, ..." of the first texts.
Qo_String Listed(const std::vector<Qo_String>& texts, size_t uiShown)
{
    Qo_String list;
    for (size_t i = 0; i < texts.size() && i < uiShown; ++i)
        list += (i == 0 ? Qo_String() : Qo_String(", ")) + texts[i];
    if (texts.size() > uiShown)
        list += Qo_String(", ...");
    return list;
}

// The tags of the records that differ, in order, each once.
std::vector<Qo_String> ChangedTags(const EditedObject_t& before, const EditedObject_t& after)
{
    std::vector<Qo_String> tags;
    const size_t count = std::max(before.own.size(), after.own.size());
    for (size_t i = 0; i < count; ++i)
    {
        const qev::AttributeRecord* pBefore = i < before.own.size() ? before.own[i] : nullptr;
        const qev::AttributeRecord* pAfter = i < after.own.size() ? after.own[i] : nullptr;
        if (pBefore != nullptr && pAfter != nullptr && pBefore->tag == pAfter->tag && pBefore->value == pAfter->value)
            continue;
        const Qo_String& tag = pAfter != nullptr ? pAfter->tag : pBefore->tag;
        if (std::find(tags.begin(), tags.end(), tag) == tags.end())
            tags.push_back(tag);
    }
    return tags;
}

// The objects of one list that the other does not hold, leaving out those
// inside another such object.
std::vector<Qo_String> OnlyIn(const std::vector<EditedObject_t>& objects, const std::map<Qo_String, size_t>& other,
                              const Qo_String& dialogName)
{
    std::vector<bool> gone(objects.size(), false);
    std::vector<Qo_String> names;
    for (size_t i = 1; i < objects.size(); ++i)
    {
        if (objects[i].uuid.IsEmpty() || other.count(objects[i].uuid) != 0)
            continue;
        gone[i] = true;
        if (!gone[objects[i].parent])
            names.push_back(NameOf(objects[i], false, dialogName));
    }
    return names;
}
} // namespace dialog_edit_description

Qo_String qev::DescribeDialogEdit(const AttributeVector& before, const AttributeVector& after, Qo_Int32 iCommandTextID,
                                  const Qo_String& dialogName)
{
    using namespace dialog_edit_description;
    const std::vector<EditedObject_t> was = Objects(before);
    const std::vector<EditedObject_t> is = Objects(after);
    std::map<Qo_String, size_t> wasByUUID;
    std::map<Qo_String, size_t> isByUUID;
    for (size_t i = 1; i < was.size(); ++i)
        wasByUUID[was[i].uuid] = i;
    for (size_t i = 1; i < is.size(); ++i)
        isByUUID[is[i].uuid] = i;

    const std::vector<Qo_String> added = OnlyIn(is, wasByUUID, dialogName);
    const std::vector<Qo_String> removed = OnlyIn(was, isByUUID, dialogName);
    std::vector<Qo_String> changedNames;
    std::vector<Qo_String> changes;
    for (size_t i = 0; i < is.size(); ++i)
    {
        // The dialog is the first of both lists, whatever its UUID says.
        const auto found = i == 0 ? wasByUUID.end() : wasByUUID.find(is[i].uuid);
        if (i != 0 && (is[i].uuid.IsEmpty() || found == wasByUUID.end()))
            continue;
        const std::vector<Qo_String> tags = ChangedTags(i == 0 ? was[0] : was[found->second], is[i]);
        if (tags.empty())
            continue;
        const Qo_String name = NameOf(is[i], i == 0, dialogName);
        changedNames.push_back(name);
        changes.push_back(name + ": " + Listed(tags, ATTRIBUTES_SHOWN));
    }

    if (iCommandTextID != 0)
    {
        std::vector<Qo_String> touched = added;
        touched.insert(touched.end(), removed.begin(), removed.end());
        touched.insert(touched.end(), changedNames.begin(), changedNames.end());
        const Qo_String command = Text(iCommandTextID);
        return touched.empty() ? command : command + ": " + Listed(touched, NAMES_SHOWN);
    }
    std::vector<Qo_String> parts;
    if (!added.empty())
        parts.push_back(Text(TEXT_ADD) + ": " + Listed(added, NAMES_SHOWN));
    if (!removed.empty())
        parts.push_back(Text(TEXT_REMOVE) + ": " + Listed(removed, NAMES_SHOWN));
    for (size_t i = 0; i < changes.size() && i < NAMES_SHOWN; ++i)
        parts.push_back(changes[i]);
    if (changes.size() > NAMES_SHOWN)
        parts.push_back(Qo_String("..."));
    if (parts.empty())
        return Text(TEXT_DIALOG) + ": " + dialogName;
    Qo_String description = parts.front();
    for (size_t i = 1; i < parts.size(); ++i)
        description += Qo_String("; ") + parts[i];
    return description;
}
