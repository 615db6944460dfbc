// The attribute manager's rewriting of the blocks that an object's pluggable
// parts (behaviour, commands, layouter, text, animations) stream behind their
// class-ID records.

#include "AttributeManager.h"

#include "AnimationAttributeManager.h"
#include "AttributeRepetitionManager.h"
#include "BehaviourAttributeManager.h"
#include "CGUIObject.h"
#include "CGUIServices.h"
#include "CommandAttributeManager.h"
#include "CommonHelpers.h"
#include "ExtensionAttributeManager.h"
#include "IDManager.h"
#include "IDNotFoundException.h"

#include <algorithm>
#include <cstddef>

namespace attribute_manager_extensions
{
// A record with one of these tags and a nonzero value is followed by the block of that class.
// WalkExtensionBlock recurses at these tags, and ChangeExtensionAttributes refuses to switch any
// other. A tag added here also needs a manager that FindClassManager can return, or the walk stops
// with an error.
const char* const CLASS_ID_TAGS[] = {"CommandClassID", "BehaviourClassID", "LayouterClassID", "AnimationClassID",
                                     "TextTypeID"};
const char* const TEXT_TYPE_TAG = "TextTypeID";
const char* const ANIMATION_CLASS_TAG = "AnimationClassID";
const char* const COMMAND_COUNT_TAG = "AdditionalCmdCount";
const char* const BEHAVIOUR_COUNT_TAG = "NumberOfBehaviours";
const char* const TEXT_ID_TAG = "TextID";
const char* const LITERAL_TEXT_TAG = "Text";
// The text ID value of a text that carries its own string: a TextID of -1 is followed by a Text
// record, any other value is not.
const char* const LITERAL_TEXT_ID = "-1";
// A colour flags record other than 0 and the four colours after it.
constexpr unsigned COLOR_FLAGS_SPAN = 5;

bool IsClassIDTag(const Qo_String& tag)
{
    for (const char* pTag : CLASS_ID_TAGS)
        if (tag == Qo_String(pTag))
            return true;
    return false;
}

// Tag and type must both match, so a record of another kind that shares the tag is not read as a
// count.
bool IsInteger(const qev::AttributeRecord& record, const char* pTag)
{
    return record.type == qev::ATTRIBUTE_INT && record.tag == Qo_String(pTag);
}

int Count(const qev::AttributeRecord& record)
{
    return CommonHelpers::StringToInt(record.value);
}

Qo_String Decimal(int value)
{
    return Qo_String(value);
}

qev::AttributeRecord Fresh(const char* pTag, const Qo_String& value, int type)
{
    return qev::AttributeRecord{Qo_String(pTag), value, type, -1};
}

// The common text attributes that a text of any class carries, with the
// values of a new text on an object of the size.
qev::AttributeVector TextDefaults(const CGUIObject& object)
{
    using qev::ATTRIBUTE_BOOL;
    using qev::ATTRIBUTE_COLOR;
    using qev::ATTRIBUTE_FLOAT;
    using qev::ATTRIBUTE_FONT_ID;
    using qev::ATTRIBUTE_INT;
    // The order matters. SaveTextAttributes and RestoreTextAttributes find the run by its first
    // record and check it as one consecutive stretch, and both look at the last record to tell
    // whether a literal follows, so TextID has to stay at the end.
    return {Fresh("TextColorStandard", Qo_String("0xFF000000"), ATTRIBUTE_COLOR),
            Fresh("TextColorHighlighted", Qo_String("0xFF000000"), ATTRIBUTE_COLOR),
            Fresh("TextColorGrayedOut", Qo_String("0xFF444444"), ATTRIBUTE_COLOR),
            Fresh("TextColorPressed", Qo_String("0xFF000000"), ATTRIBUTE_COLOR),
            Fresh("TextFontID", Qo_String("-1"), ATTRIBUTE_FONT_ID),
            Fresh("TextFontSpacing", Qo_String("0"), ATTRIBUTE_FLOAT),
            Fresh("LineSpacing", Qo_String("0"), ATTRIBUTE_FLOAT),
            Fresh("SingleLine", Qo_String("true"), ATTRIBUTE_BOOL),
            Fresh("VerticalAlignment", Qo_String("1"), ATTRIBUTE_INT),
            Fresh("HorizontalAlignment", Qo_String("1"), ATTRIBUTE_INT),
            Fresh("TextXPos", Qo_String("0"), ATTRIBUTE_FLOAT),
            Fresh("TextYPos", Qo_String("0"), ATTRIBUTE_FLOAT),
            Fresh("TextWidth", Qo_String(object.GetWidth(), 6), ATTRIBUTE_FLOAT),
            Fresh("TextHeight", Qo_String(object.GetHeight(), 6), ATTRIBUTE_FLOAT),
            Fresh(TEXT_ID_TAG, Qo_String("0"), qev::ATTRIBUTE_TEXT_ID)};
}

// The first record at or after the position with the tag and kind; the
// list's size when there is none.
unsigned FindRecord(const qev::AttributeVector& records, unsigned position, const qev::AttributeRecord& wanted)
{
    for (; position < records.size(); ++position)
        if (records[position].type == wanted.type && records[position].tag == wanted.tag)
            return position;
    return static_cast<unsigned>(records.size());
}

void LogEndReached(const char* pOperation)
{
    LogError(Qo_String("AttributeManager::") + pOperation + ": Unexpectedly reached end of attribute list.\n");
}
} // namespace attribute_manager_extensions

namespace ame = attribute_manager_extensions;

// --- walking blocks ----------------------------------------------------------

bool qev::AttributeManager::GetExtensionEnd(unsigned& position) const
{
    // The position goes in on a class ID record and comes out one past that class's block, nested
    // blocks included. On failure it may already have moved, so a caller that still needs the
    // start passes a copy.
    if (position >= m_Records.size())
    {
        ame::LogEndReached("GetExtensionEnd");
        return false;
    }
    const AttributeRecord& classRecord = m_Records[position];
    if (classRecord.type != ATTRIBUTE_INT)
    {
        LogError(Qo_String("AttributeManager::GetExtensionEnd: Illegal attribute type ") +
                 ame::Decimal(classRecord.type) + ".\n");
        return false;
    }
    const int classID = CommonHelpers::StringToInt(classRecord.value);
    // Class 0 means that no part is plugged in, so no block follows and the end is just behind the
    // ID: an ID at 7 gives 8.
    if (classID == 0)
    {
        ++position;
        return true;
    }
    const ExtensionAttributeManager* pManager = FindClassManager(classRecord.tag);
    if (pManager == nullptr)
    {
        LogError(Qo_String("AttributeManager::GetExtensionEnd: Expected an extension class ID XML tag but found "
                           "tag '") +
                 classRecord.tag + "'.\n");
        return false;
    }
    const bool bTextWalk = classRecord.tag == Qo_String(ame::TEXT_TYPE_TAG);
    // The class's prototype tells which records the block has to hold. The length can't be taken
    // from its size, since nested classes, counted entries and repetitions make the real block
    // longer and a text ID makes it shorter.
    const AttributeVector prototype = pManager->GetAttributeVector(classID);
    ++position;
    return WalkExtensionBlock(position, prototype, bTextWalk);
}

// Walks the list and the prototype side by side, p in the list and q in the prototype. Each round
// matches one prototype record, then moves p over whatever the list holds in addition for it.
// GetExtensionEnd calls this for a block and is called back for each nested class ID, so nesting
// may go to any depth.
bool qev::AttributeManager::WalkExtensionBlock(unsigned& position, const AttributeVector& prototype,
                                               bool bTextWalk) const
{
    const AttributeRepetitionManager& repetitions = *GetRepetitionManager();
    unsigned& p = position;
    for (size_t q = 0; q < prototype.size();)
    {
        if (p >= m_Records.size())
        {
            ame::LogEndReached("GetExtensionEnd");
            return false;
        }
        const AttributeRecord& expected = prototype[q];
        // The type has to agree for every record, but a group record may have a tag that differs
        // from the prototype's.
        if (m_Records[p].type != expected.type || (!IsGroup(m_Records[p]) && m_Records[p].tag != expected.tag))
        {
            LogError(Qo_String("AttributeManager::GetExtensionEnd: Attribute mismatch. Expected: type ") +
                     ame::Decimal(expected.type) + ", tag '" + expected.tag + "'. Found: type " +
                     ame::Decimal(m_Records[p].type) + ", tag '" + m_Records[p].tag + "'.\n");
            return false;
        }
        if (bTextWalk)
        {
            // Colours bound to properties are written in a form of their own
            // that the prototype does not share.
            if (m_Records[p].tag == Qo_String("ColorPropertyFlags") && ame::Count(m_Records[p]) != 0)
            {
                // The flags and the four records after them are skipped on both sides without
                // comparing them. Flags of 0 don't come here and are matched record by record.
                p += ame::COLOR_FLAGS_SPAN;
                q += ame::COLOR_FLAGS_SPAN;
                continue;
            }
            // A text with a text ID has no literal; the prototype has one.
            if (m_Records[p].tag == Qo_String(ame::TEXT_ID_TAG) &&
                m_Records[p].value != Qo_String(ame::LITERAL_TEXT_ID))
            {
                // The list moves by one and the prototype by two, over its literal. With TextID 5
                // and then X in the list, and TextID, Text, X in the prototype, both sides stand
                // on X again.
                p += 1;
                q += 2;
                continue;
            }
        }
        if (ame::IsClassIDTag(m_Records[p].tag))
        {
            if (!GetExtensionEnd(p))
            {
                LogError(Qo_String("AttributeManager::GetExtensionEnd: Failed while recursively checking "
                                   "sub-extension.\n"));
                return false;
            }
            // The nested call ends one past its block. Stepping back to the block's last record
            // lets the increment at the end of the round land right behind it. The prototype side
            // advances by one only, however long the nested block is. For class 0 this returns to
            // the ID itself.
            --p;
        }
        // Read again from p, because a nested block may have moved it since the round began.
        const AttributeRecord& current = m_Records[p];
        if (ame::IsInteger(current, ame::COMMAND_COUNT_TAG) && ame::Count(current) > 0)
        {
            const int n = ame::Count(current);
            // Each command is a RemoveAfterExecution record, a heading, the class ID, the class's
            // block and a closing tag. With the count at 10 and a block of three, the flag is at
            // 11, the ID at 13, the block at 14 to 16 and the closing tag at 17, so the next
            // command starts at 18.
            ++p;
            for (int i = 0; i < n; ++i)
            {
                if (p >= m_Records.size())
                {
                    ame::LogEndReached("GetExtensionEnd");
                    return false;
                }
                if (m_Records[p].tag != Qo_String("RemoveAfterExecution"))
                {
                    LogError(Qo_String("AttributeManager::GetExtensionEnd: Expected tag '") + "RemoveAfterExecution" +
                             "' but found '" + m_Records[p].tag + "'.\n");
                    return false;
                }
                p += 2;
                if (!GetExtensionEnd(p))
                {
                    LogError(Qo_String("AttributeManager::GetExtensionEnd: Failed while processing additional "
                                       "commands.\n"));
                    return false;
                }
                ++p;
            }
            // Back from one past the last closing tag onto that tag, as the end of the round adds
            // one.
            --p;
        }
        else if (ame::IsInteger(current, ame::BEHAVIOUR_COUNT_TAG) && ame::Count(current) > 0)
        {
            const int n = ame::Count(current);
            for (int i = 0; i < n; ++i)
            {
                // Two records lead to the next class ID both times: from the count over the
                // heading, and later from the previous closing tag over the heading. The loop
                // therefore ends on the last closing tag and needs no step back, unlike the
                // commands.
                p += 2;
                if (!GetExtensionEnd(p))
                {
                    LogError(Qo_String("AttributeManager::GetExtensionEnd: Failed while processing additional "
                                       "behaviours.\n"));
                    return false;
                }
            }
        }
        // The bound is tested again because the behaviour loop can leave p on the list's end when
        // the last closing tag is absent.
        if (p < m_Records.size() && repetitions.Contains(m_Records[p].tag))
        {
            if (!GetRepetitionEnd(p))
                return false;
            --p;
        }
        ++p;
        ++q;
    }
    // Every step stays inside the list but the last one, which may end on
    // its end; a colour span may jump past it.
    if (p > m_Records.size())
    {
        ame::LogEndReached("GetExtensionEnd");
        return false;
    }
    return true;
}

// Takes the position from a command count to one past its last additional command, or just past
// the count when it is 0. Unlike GetExtensionEnd it uses no prototypes and finds its way by the
// count tags alone, calling itself for the commands that a command carries.
bool qev::AttributeManager::JumpToEndOfCmdAttributes(unsigned& position) const
{
    if (position >= m_Records.size())
    {
        ame::LogEndReached("JumpToEndOfCmdAttributes");
        return false;
    }
    const AttributeRecord& count = m_Records[position];
    if (count.type != ATTRIBUTE_INT)
    {
        LogError(Qo_String("AttributeManager::JumpToEndOfCmdAttributes: The count attribute is not an integer value. "
                           "XML tag is '") +
                 count.tag + "'.\n");
        return false;
    }
    if (count.tag != Qo_String(ame::COMMAND_COUNT_TAG))
    {
        LogError(Qo_String("AttributeManager::JumpToEndOfCmdAttributes: Expected XML tag '") + ame::COMMAND_COUNT_TAG +
                 " but found '" + count.tag + "'.\n");
        return false;
    }
    const int n = ame::Count(count);
    for (int i = 0; i < n; ++i)
    {
        // The command's own count is the last record of its block but for
        // its own additional commands.
        do
            ++position;
        while (position < m_Records.size() && m_Records[position].tag != Qo_String(ame::COMMAND_COUNT_TAG));
        if (position >= m_Records.size())
        {
            ame::LogEndReached("JumpToEndOfCmdAttributes");
            return false;
        }
        // The inner call ends on this command's closing tag. The next round's first increment
        // steps over that tag before it looks for the following command's count. For a count of 1
        // at 10 and the command's own count of 0 at 16, the inner call gives 17, the closing tag,
        // and the last increment gives 18.
        if (!JumpToEndOfCmdAttributes(position))
            return false;
    }
    // Past the count itself, or past the last command's closing tag.
    if (position >= m_Records.size())
    {
        ame::LogEndReached("JumpToEndOfCmdAttributes");
        return false;
    }
    ++position;
    return true;
}

// --- changing blocks ---------------------------------------------------------

qev::AttributeVector qev::AttributeManager::NewExtensionBlock(unsigned classIDPosition, unsigned end, int classID,
                                                              ExtensionAttributeManager& manager) const
{
    // The old block runs from just behind the class ID up to, but without, the end. For an old
    // class of 0 the range is empty and there is nothing to take over.
    const auto blockBegin = m_Records.begin() + classIDPosition + 1;
    const auto blockEnd = m_Records.begin() + end;
    const Qo_String& tag = m_Records[classIDPosition].tag;
    if (tag == Qo_String(ame::ANIMATION_CLASS_TAG))
    {
        // The animation manager gets the old records as well and makes the new block with them in
        // hand; other managers are asked by class ID alone.
        if (auto* pAnimations = dynamic_cast<AnimationAttributeManager*>(&manager))
            return pAnimations->GetAttributeVector(classID, AttributeVector(blockBegin, blockEnd));
        return manager.GetAttributeVector(classID);
    }
    // A class other than a text starts with its prototype's values, and nothing of the old block
    // is kept.
    AttributeVector records = manager.GetAttributeVector(classID);
    if (tag != Qo_String(ame::TEXT_TYPE_TAG))
        return records;
    // The new text keeps what the texts of all classes share.
    for (auto old = blockBegin; old != blockEnd; ++old)
    {
        // Hidden records keep the values that the new class's prototype gives them.
        if (IsHiddenTag(old->tag))
            continue;
        for (auto target = records.begin(); target != records.end(); ++target)
        {
            if (target->tag != old->tag || target->type != old->type)
                continue;
            // Only the first record with the same tag and type takes the value. If the value is a
            // text ID other than -1, the prototype's literal behind it is erased. That invalidates
            // the iterators from there on, so the break has to follow at once.
            target->value = old->value;
            if (target->type == ATTRIBUTE_TEXT_ID && target->tag == Qo_String(ame::TEXT_ID_TAG) &&
                target->value != Qo_String(ame::LITERAL_TEXT_ID) && target + 1 != records.end() &&
                (target + 1)->tag == Qo_String(ame::LITERAL_TEXT_TAG))
                records.erase(target + 1);
            break;
        }
    }
    return records;
}

void qev::AttributeManager::ChangeExtensionAttributes(const AttributeIndex& index, const Qo_String& value,
                                                      ExtensionAttributeManager* pManager)
{
    if (index.position >= m_Records.size())
    {
        LogError(Qo_String("AttributeManager::ChangeExtensionAttributes: Trying to change index of non-existent "
                           "attribute.\n"));
        return;
    }
    const AttributeRecord& record = m_Records[index.position];
    if (record.type != ATTRIBUTE_INT)
    {
        LogError(Qo_String("AttributeManager::ChangeExtensionAttributes: Attribute with tag '") + record.tag +
                 "' is no int value.\n");
        return;
    }
    if (!ame::IsClassIDTag(record.tag) || pManager == nullptr)
    {
        LogError(Qo_String("AttributeManager::ChangeExtensionAttributes: XML tag '") + record.tag +
                 "' not supported.\n");
        return;
    }
    const int oldID = CommonHelpers::StringToInt(record.value);
    const int newID = CommonHelpers::StringToInt(value);
    // Choosing the class that is already set must not reset its block to the prototype's values.
    if (oldID == newID)
        return;
    // Class 0 has no block, so there are no text attributes to save. The copy has to be taken
    // here, while the old block is still in the list.
    const bool bKeepText = record.tag == Qo_String(ame::TEXT_TYPE_TAG) && oldID != 0;
    AttributeVector savedText;
    if (bKeepText)
        SaveTextAttributes(index, savedText);
    unsigned end = index.position;
    if (!GetExtensionEnd(end))
    {
        LogError(Qo_String("AttributeManager::ChangeExtensionAttributes: Failed to determine extension's end.\n"));
        return;
    }
    // Made before the list changes: a class without prototype throws and
    // leaves the list as it was.
    const AttributeVector block = NewExtensionBlock(index.position, end, newID, *pManager);
    m_Records[index.position].value = ame::Decimal(newID);
    const auto blockBegin = m_Records.begin() + index.position + 1;
    // With the class ID at 4, the end at 9 and a new block of three, this erases 5 to 8 and the
    // insertion fills 5 to 7. The insertion point is computed afresh, since erasing invalidates
    // the iterators.
    m_Records.erase(blockBegin, m_Records.begin() + end);
    m_Records.insert(m_Records.begin() + index.position + 1, block.begin(), block.end());
    if (bKeepText)
        RestoreTextAttributes(index, savedText);
    // Called once, after the text is restored, so that the change is applied with the list
    // complete.
    ApplyStructuralChange();
}

bool qev::AttributeManager::IsCountRecord(const AttributeIndex& index, const char* pOperation,
                                          const char* pCountTag) const
{
    // The position is compared with the size first, because the index may point past the list. The
    // message then falls back on the index's own tag.
    if (index.position < m_Records.size() && m_Records[index.position].tag == Qo_String(pCountTag))
        return true;
    LogError(Qo_String("AttributeManager::") + pOperation + ": Expected tag " + pCountTag + ", found tag " +
             (index.position < m_Records.size() ? m_Records[index.position].tag : index.tag) + ".\n");
    return false;
}

void qev::AttributeManager::InsertCountedEntry(unsigned countPosition, unsigned end, AttributeVector entry,
                                               const AttributeVector& prototype, const char* pClosingTag)
{
    // The part's records stand between the entry's heading and its closing
    // tag.
    entry.insert(entry.end(), prototype.begin(), prototype.end());
    entry.push_back(ame::Fresh(pClosingTag, Qo_String(), ATTRIBUTE_COMMENT_TAG));
    AttributeRecord& count = m_Records[countPosition];
    // The count is raised before the insertion, which may reallocate the list and leave the
    // reference dangling. It has to rise together with the new entry, as the walks trust it for
    // the number of entries to step over.
    count.value = ame::Decimal(ame::Count(count) + 1);
    m_Records.insert(m_Records.begin() + end, entry.begin(), entry.end());
    ApplyStructuralChange();
}

void qev::AttributeManager::AddAdditionalCommand(const AttributeIndex& index, const Qo_String& value)
{
    const int classID = CommonHelpers::StringToInt(value);
    if (classID == 0 || !IsCountRecord(index, "AddAdditionalCommand", ame::COMMAND_COUNT_TAG))
        return;
    unsigned end = index.position;
    if (!JumpToEndOfCmdAttributes(end))
        return;
    // The new command goes behind the existing ones, at the end found above. Its prototype is
    // fetched while the arguments are evaluated, so an exception there leaves count and list
    // unchanged.
    InsertCountedEntry(index.position, end,
                       {ame::Fresh("RemoveAfterExecution", Qo_String("false"), ATTRIBUTE_BOOL),
                        ame::Fresh("Command", Qo_String(), ATTRIBUTE_COMMENT_TAG),
                        ame::Fresh("CommandClassID", ame::Decimal(classID), ATTRIBUTE_INT)},
                       GetCommandAttributeManager()->GetAttributeVector(classID), "/Command");
}

void qev::AttributeManager::AddAdditionalBehaviour(const AttributeIndex& index, const Qo_String& value)
{
    const int classID = CommonHelpers::StringToInt(value);
    if (classID == 0 || !IsCountRecord(index, "AddAdditionalBehaviour", ame::BEHAVIOUR_COUNT_TAG))
        return;
    // The multiple behaviour's class ID stands before its class version.
    if (index.position < 2)
    {
        LogError(Qo_String("AttributeManager::AddAdditionalBehaviour: No class ID before the count.\n"));
        return;
    }
    // The walk starts at the multiple behaviour's class ID, not at the count, because
    // GetExtensionEnd accepts only a class ID record. With the count at 10 it starts at 8, and the
    // end it finds is behind the last behaviour's closing tag.
    unsigned end = index.position - 2;
    if (!GetExtensionEnd(end))
        return;
    InsertCountedEntry(index.position, end,
                       {ame::Fresh("Behaviour", Qo_String(), ATTRIBUTE_COMMENT_TAG),
                        ame::Fresh("BehaviourClassID", ame::Decimal(classID), ATTRIBUTE_INT)},
                       GetBehaviourAttributeManager()->GetAttributeVector(classID), "/Behaviour");
}

void qev::AttributeManager::ChangeTextID(const AttributeIndex& index, const Qo_String& value)
{
    if (index.position >= m_Records.size() || m_Records[index.position].type != ATTRIBUTE_TEXT_ID)
    {
        LogError(Qo_String("AttributeManager::ChangeTextID: No text ID at index.\n"));
        return;
    }
    if (m_Records[index.position].tag != Qo_String(ame::TEXT_ID_TAG))
    {
        LogError(Qo_String("AttributeManager::ChangeTextID: Unsupported text ID. XMLTag must be: ") + ame::TEXT_ID_TAG +
                 " \n");
        return;
    }
    int oldID = 0;
    IDManager* pTexts = FindIDManager(ATTRIBUTE_TEXT_ID);
    try
    {
        if (pTexts == nullptr)
            throw IDNotFoundException();
        oldID = pTexts->GetID(pTexts->GetIDName(m_Records[index.position].value), true);
    }
    catch (const IDNotFoundException&)
    {
        LogError(Qo_String("AttributeManager::ChangeTextID: ID not found. Not a text ID?\n"));
        oldID = 0;
    }
    const int newID = CommonHelpers::StringToInt(value);
    const unsigned next = index.position + 1;
    const bool bDropLiteral = oldID == -1 && newID != -1;
    // Checked before anything changes: a refused switch must not wait in the
    // list for the next update of another attribute.
    if (bDropLiteral && (next >= m_Records.size() || m_Records[next].tag != Qo_String(ame::LITERAL_TEXT_TAG)))
    {
        LogError(Qo_String("AttributeManager::ChangeTextID: Expected next XML tag to be 'TEXT' but found '") +
                 (next < m_Records.size() ? m_Records[next].tag : Qo_String()) + "'.\n");
        return;
    }
    // Three cases follow. From -1 to 5 the literal behind the ID is erased, from 5 to -1 an empty
    // one is inserted there, and from 5 to 7 only the value changes. This keeps the rule that
    // WalkExtensionBlock relies on.
    m_Records[index.position].value = value;
    if (bDropLiteral)
        m_Records.erase(m_Records.begin() + next);
    else if (oldID != -1 && newID == -1)
        m_Records.insert(m_Records.begin() + next, ame::Fresh(ame::LITERAL_TEXT_TAG, Qo_String(), ATTRIBUTE_STRING));
    ApplyStructuralChange();
}

// --- common text attributes --------------------------------------------------

void qev::AttributeManager::SaveTextAttributes(const AttributeIndex& index, AttributeVector& saved) const
{
    // Without an object there is no size for the defaults. The saved list then stays empty, and
    // RestoreTextAttributes does nothing with an empty list.
    if (m_Records.empty() || m_pObject == nullptr)
        return;
    const AttributeVector defaults = ame::TextDefaults(*m_pObject);
    // The defaults are the fallback: if the old text lacks the common run or it fails the check,
    // these values are what gets restored.
    saved = defaults;
    const unsigned found = ame::FindRecord(m_Records, index.position, defaults.front());
    if (found >= m_Records.size() || !CheckAttributes(found, defaults))
        return;
    const auto first = m_Records.begin() + found;
    saved.assign(first, first + static_cast<std::ptrdiff_t>(defaults.size()));
    // CheckAttributes leaves at least one record after the block.
    if (saved.back().value == Qo_String(ame::LITERAL_TEXT_ID))
        saved.push_back(m_Records[found + defaults.size()]);
}

void qev::AttributeManager::RestoreTextAttributes(const AttributeIndex& index, const AttributeVector& saved)
{
    if (m_Records.empty() || saved.empty())
        return;
    const unsigned found = ame::FindRecord(m_Records, index.position, saved.front());
    if (found >= m_Records.size())
        return;
    const size_t after = found + saved.size();
    // A saved text with a text ID has no literal, so the new class's literal
    // goes.
    const bool bDropLiteral = saved.back().type == ATTRIBUTE_TEXT_ID && after < m_Records.size() &&
                              m_Records[after].type == ATTRIBUTE_STRING;
    if (!CheckAttributes(found, saved))
        return;
    // Overwrites in place and inserts nothing, so the run has to pass the check first. A class
    // whose records are laid out differently keeps its own values.
    std::copy(saved.begin(), saved.end(), m_Records.begin() + found);
    if (bDropLiteral)
        m_Records.erase(m_Records.begin() + static_cast<std::ptrdiff_t>(after));
}
