/*
 * Copies a GUI object by streaming it out and in again, and restores an object from recorded
 * attributes. Duplicate writes the object twice: first as attribute records that arrive through
 * SetAttribute, then as XML into a memory file, from which the factory manager builds the copy.
 * CreateObject goes the other way and lets an existing object read its state from such records.
 * Exceptions thrown while streaming are caught and logged here, so callers see a null result or a
 * partly read object.
 */
#include "ObjectDuplicator.h"

#include "AttributeProvider.h"
#include "AttributeSelectionKeeper.h"
#include "CGUIComponentRegistry.h"
#include "CGUIFactoryManager.h"
#include "CGUIObject.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "CommonHelpers.h"
#include "EditorStreamReader.h"
#include "EditorStreamWriter.h"
#include "MemFile.h"

namespace
{
// Together with the trailer this makes the streamed object a complete dialog document, which is
// what LoadDialogFromFile gets to read; the two must keep matching each other.
constexpr const char* DUPLICATOR_STREAM_HEADER = "<Dialog><FileVersion>1</FileVersion>";
constexpr const char* DUPLICATOR_STREAM_TRAILER = "</Dialog>";
} // namespace

#include <utility>

namespace qev
{

ObjectDuplicator::ObjectDuplicator() = default;

ObjectDuplicator::~ObjectDuplicator() = default;

void ObjectDuplicator::SetAttribute(const Qo_String& tag, const Qo_String& value, int type)
{
    m_Records.push_back(AttributeRecord{tag, value, type, -1});
}

CGUIObject* ObjectDuplicator::Duplicate(CGUIObject* pObject)
{
    m_Records.clear();
    if (pObject == nullptr)
        return nullptr;
    try
    {
        EditorStreamWriter writer(this);
        // WriteToStream takes no writer, so the one built above must live through the call; the
        // attributes come back through SetAttribute into m_Records.
        pObject->WriteToStream(true);
    }
    catch (...)
    {
        CommonHelpers::LogError(Qo_String("ObjectDuplicator::Duplicate: Error while writing object to stream.\n"));
        return nullptr;
    }
    // A growing file: the texts are written as escaped UTF-8, so no size
    // counted beforehand in UTF-16 units would be sure to hold them.
    MemFile file(Qo_String("duplicate.xml"));
    try
    {
        file.WriteString(DUPLICATOR_STREAM_HEADER, true);
        CGUIStreamWriterXML writer;
        writer.SetStreamingFile(&file);
        pObject->WriteToStream(true);
        file.WriteString(DUPLICATOR_STREAM_TRAILER, true);
    }
    catch (...)
    {
        CommonHelpers::LogError(
            Qo_String("ObjectDuplicator::Duplicate: Failed while writing object into memory file.\n"));
        return nullptr;
    }
    if (!file.Rewind())
    {
        CommonHelpers::LogError(Qo_String("ObjectDuplicator::Duplicate: Could not reset file.\n"));
        return nullptr;
    }
    CGUIObject* pCopy = nullptr;
    try
    {
        CGUIStreamReaderXML reader;
        pCopy = CGUIComponentRegistry::GetInstance()->GetFactoryManager()->LoadDialogFromFile(&file);
    }
    catch (...)
    {
        CommonHelpers::LogError(
            Qo_String("ObjectDuplicator::Duplicate: Failed while loading object from memory file.\n"));
        pCopy = nullptr;
    }
    // Whatever identity was streamed is replaced, so that copy and original can be told apart.
    if (pCopy != nullptr)
        CommonHelpers::RenewUUIDs(pCopy);
    return pCopy;
}

void ObjectDuplicator::CreateObject(CGUIObject* pObject, const AttributeVector& records)
{
    // The temporary copy picks the overload below, so the caller's records stay whole for another
    // use.
    CreateObject(pObject, AttributeVector(records));
}

void ObjectDuplicator::CreateObject(CGUIObject* pObject, AttributeVector&& records)
{
    if (records.empty())
    {
        CommonHelpers::LogError(Qo_String("UndoManager::Redo: trying to restore empty data.\n"));
        return;
    }
    if (pObject == nullptr)
        return;
    // Reading deletes the children and makes them anew.
    const AttributeSelectionKeeper keeper(pObject);
    try
    {
        AttributeProvider provider(std::move(records));
        EditorStreamReader reader(&provider);
        pObject->ReadFromStream();
    }
    catch (...)
    {
        CommonHelpers::LogError(Qo_String("ObjectDuplicator::CreateObject: failed to create object.\n"));
    }
}

} // namespace qev
