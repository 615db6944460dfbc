// The importer's layer objects: layer groups become containers, ordinary
// layers images and text fields, and layers whose names end in a control
// tag ready-made controls whose state images come from the group's child
// layers, one record per import step.

#include "CPSDImporter.h"

#include "CGUIAnimatedImage.h"
#include "CGUIButton.h"
#include "CGUICheckBox.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIEdit.h"
#include "CGUIPoint.h"
#include "CGUIIconButton.h"
#include "CGUIImage.h"
#include "CGUIImageStack.h"
#include "CGUIInputField.h"
#include "CGUIProgressBar.h"
#include "CGUIRadioButton.h"
#include "CGUIRadioButtonGroup.h"
#include "CGUISlider.h"
#include "CGUITextField.h"
#include "CGUITrace.h"
#include "ObjectIDManager.h"
#include "Qo_TArray.h"
#include "Workspace.h"

#include <cfloat>
#include <initializer_list>
#include <vector>

namespace psd_importer_objects
{

// The label controls carry until a text layer fills it.
const char* const PLACEHOLDER_LABEL = " ";

// One look-up of a set of state images: the child's tag and the slot it
// fills. Slot 0 is the set's normal state.
struct TaggedSlot_t
{
    const char* pTag;
    int slot;
};

// The set's images from the group's children, the later of two look-ups of
// one slot winning. When exactly one look-up found a child, every slot shows
// what the normal slot holds: one picture serves all states, and a single
// child of another state leaves them all 0. The position of the child the
// last successful look-up found, where asked.
// The children whose pictures the control shows are marked used.
void LookUpImageSet(PSDLayer_t* pGroup, std::initializer_list<TaggedSlot_t> lookups, Qo_Int32* pSlots, int count,
                    float* pX = nullptr, float* pY = nullptr)
{
    std::vector<PSDLayer_t*> shown(static_cast<size_t>(count), nullptr);
    int found = 0;
    for (const TaggedSlot_t& lookup : lookups)
    {
        PSDLayer_t* pChild = CPSDImporter::FindTaggedChild(pGroup, lookup.pTag);
        if (pChild == nullptr)
            continue;
        pSlots[lookup.slot] = pChild->imageID;
        if (pX != nullptr)
            *pX = pChild->bounds.x1;
        if (pY != nullptr)
            *pY = pChild->bounds.y1;
        shown[static_cast<size_t>(lookup.slot)] = pChild;
        ++found;
    }
    if (found == 1)
    {
        for (int i = 1; i < count; ++i)
        {
            pSlots[i] = pSlots[0];
            shown[static_cast<size_t>(i)] = nullptr;
        }
    }
    for (PSDLayer_t* pChild : shown)
    {
        if (pChild != nullptr)
            pChild->bContentUsed = true;
    }
}

bool IsEmptyGroupBounds(const CGUIRect& bounds)
{
    return bounds.x1 == FLT_MAX && bounds.y1 == FLT_MAX && bounds.x2 == -FLT_MAX && bounds.y2 == -FLT_MAX;
}

bool HasArea(const CGUIRect& rect)
{
    return rect.x2 - rect.x1 > 0.0f && rect.y2 - rect.y1 > 0.0f;
}

// Both in the parent's coordinates: a text wider or taller than the control
// widens or heightens it, which then starts where the text starts.
void FitToText(CGUIRect& rect, const CGUIRect& text)
{
    if (text.x2 - text.x1 > rect.x2 - rect.x1)
    {
        rect.x2 = rect.x1 + (text.x2 - text.x1);
        rect.MoveTo(text.x1, text.y1);
    }
    if (text.y2 - text.y1 > rect.y2 - rect.y1)
    {
        rect.y2 = rect.y1 + (text.y2 - text.y1);
        rect.MoveTo(text.x1, text.y1);
    }
}

void PlaceAt(CGUIObject* pObject, const CGUIRect& rect)
{
    pObject->SetXPos(rect.x1);
    pObject->SetYPos(rect.y1);
    pObject->SetWidth(rect.x2 - rect.x1);
    pObject->SetHeight(rect.y2 - rect.y1);
}

// The text's rectangle relative to the control at the rectangle.
CGUIRect Relative(const CGUIRect& text, const CGUIRect& rect)
{
    CGUIRect relative = text;
    relative.Move(CGUIPoint(-rect.x1, -rect.y1));
    return relative;
}

// Fills images with the image IDs of the group's ordinary pixel layers,
// top-most first.
void ChildImages(const PSDLayer_t* pGroup, Qo_TArray<ImageResource_t>& images)
{
    std::vector<ImageResource_t> found;
    for (PSDLayer_t* pChild : pGroup->children)
    {
        if (pChild->sectionType != PSDLayer_t::SECTION_LAYER || pChild->bTextLayer)
            continue;
        found.push_back(static_cast<ImageResource_t>(pChild->imageID));
        pChild->bContentUsed = true;
    }
    images.SetSize(static_cast<unsigned>(found.size()), false);
    for (unsigned i = 0; i < found.size(); ++i)
        images[i] = found[i];
}

// Moves what the object brought into the target (the object, or the radio
// group that holds it) by the offset.
void MoveBy(CGUIObject* pObject, const CGUICompositeObject* pTarget, const CGUIPoint& offset)
{
    if (offset.x == 0.0f && offset.y == 0.0f)
        return;
    CGUIObject* pPlaced = pObject;
    while (pPlaced->GetParent() != nullptr && pPlaced->GetParent() != pTarget)
        pPlaced = pPlaced->GetParent();
    if (pPlaced->GetParent() != pTarget)
        pPlaced = pObject;
    pPlaced->SetXPos(pPlaced->GetXPos() + offset.x);
    pPlaced->SetYPos(pPlaced->GetYPos() + offset.y);
}

} // namespace psd_importer_objects

CGUIPoint CPSDImporter::OffsetInCurrentParent(const PSDLayer_t* pRecord) const
{
    // The layers of a nested group lie relative to the group, those of a
    // top-level group in the document: each nested group on the way up that
    // is not the current composite's record adds its corner.
    CGUIPoint offset(0.0f, 0.0f);
    for (const PSDLayer_t* pGroup = pRecord->pParent;
         pGroup != nullptr && pGroup->pParent != nullptr && pGroup->pParent->pParent != nullptr;
         pGroup = pGroup->pParent)
    {
        if (pGroup->pCreatedObject != nullptr && pGroup->pCreatedObject == m_pCurrentParent)
            break;
        offset.x += pGroup->bounds.x1;
        offset.y += pGroup->bounds.y1;
    }
    return offset;
}

void CPSDImporter::SplitLayerName(const std::string& name, std::string& namePart, std::string& tag)
{
    const std::string text(name.c_str());
    const size_t underscore = text.rfind('_');
    if (underscore == std::string::npos)
    {
        namePart = MakeNamePart(text);
        tag = namePart;
        return;
    }
    namePart = MakeNamePart(text.substr(0, underscore));
    tag = MakeNamePart(text.substr(underscore + 1));
}

PSDLayer_t* CPSDImporter::FindTaggedChild(PSDLayer_t* pGroup, const std::string& tag)
{
    if (pGroup == nullptr)
        return nullptr;
    for (PSDLayer_t* pChild : pGroup->children)
    {
        if (pChild->sectionType != PSDLayer_t::SECTION_LAYER)
        {
            pChild->bObjectCreated = true;
            continue;
        }
        if (pChild->bTextLayer)
            continue;
        std::string namePart;
        std::string childTag;
        SplitLayerName(pChild->name, namePart, childTag);
        if (childTag == tag)
            return pChild;
    }
    return nullptr;
}

bool CPSDImporter::FindTaggedChildImage(PSDLayer_t* pGroup, const std::string& tag, Qo_Int32& image, float* pX,
                                        float* pY)
{
    PSDLayer_t* pChild = FindTaggedChild(pGroup, tag);
    if (pChild == nullptr)
        return false;
    image = pChild->imageID;
    if (pX != nullptr)
        *pX = pChild->bounds.x1;
    if (pY != nullptr)
        *pY = pChild->bounds.y1;
    pChild->bContentUsed = true;
    return true;
}

void CPSDImporter::ConsumeChildren(PSDLayer_t* pGroup)
{
    if (pGroup == nullptr)
        return;
    for (PSDLayer_t* pChild : pGroup->children)
        pChild->bObjectCreated = true;
}

bool CPSDImporter::CreateLayerObjects()
{
    if (!m_bImportDialogs)
        return false;
    const Qo_UInt32 count = static_cast<Qo_UInt32>(m_Layers.size());
    Qo_UInt32 i = m_uiObjectCursor;
    if (i >= count)
        return false;
    PSDLayer_t* pRecord = m_Layers[count - 1 - i].get();
    if (pRecord->bSelected && !pRecord->bObjectCreated)
    {
        // Layers of one name share an ID, and a layer named like an object
        // ID of the project takes that one.
        qev::ObjectIDManager* pIDs = OpenWorkspace().GetObjectIDM();
        const Qo_String idName(MakeNamePart(pRecord->GetNameText()).c_str());
        const int objectID =
            pIDs->HasName(idName) ? pIDs->GetID(idName, true) : pIDs->GenerateObjectID(idName, false, false, false);

        // Where the new object goes, before a group's container takes over.
        CGUICompositeObject* pTarget = m_pCurrentParent;
        const CGUIPoint offset = OffsetInCurrentParent(pRecord);
        CGUIObject* pObject = nullptr;
        bool bBecomesParent = false;
        switch (pRecord->sectionType)
        {
        case PSDLayer_t::SECTION_LAYER:
            pObject = m_bCreateControls ? CreateLayerControl(pRecord, m_pCurrentParent, bBecomesParent)
                                        : CreateDefaultLayerObject(pRecord);
            break;
        case PSDLayer_t::SECTION_OPEN_GROUP:
        case PSDLayer_t::SECTION_CLOSED_GROUP:
            if (m_bCreateControls)
            {
                pObject = CreateLayerControl(pRecord, m_pCurrentParent, bBecomesParent);
                auto* pComposite = dynamic_cast<CGUICompositeObject*>(pObject);
                if (bBecomesParent && pComposite != nullptr)
                    m_pCurrentParent = pComposite;
            }
            else
            {
                auto* pComposite = new CGUICompositeObject(m_pCurrentParent, pRecord->bounds, 0);
                pObject = pComposite;
                m_pCurrentParent = pComposite;
            }
            break;
        case PSDLayer_t::SECTION_END_OF_GROUP:
            if (pRecord->pParent != nullptr && pRecord->pParent->pCreatedObject != nullptr &&
                pRecord->pParent->pCreatedObject == m_pCurrentParent && m_pCurrentParent->GetParent() != nullptr)
                m_pCurrentParent = m_pCurrentParent->GetParent();
            break;
        default:
            break;
        }

        if (pObject != nullptr)
        {
            psd_importer_objects::MoveBy(pObject, pTarget, offset);
            pObject->SetObjectID(objectID);
            // Top-most records come first: each new object goes behind the
            // ones made before, so that every parent holds its children in
            // the document's stacking order, the bottom-most first. Every
            // child came this way, so painting order and child order are
            // one: putting the new one first in both is what taking the
            // others out and adding them again behind it does, without doing
            // that for every child of a parent of thousands.
            if (CGUICompositeObject* pParent = pObject->GetParent())
                pParent->InsertObjectAt(0, pObject);
            if ((pRecord->flags & 0x02) != 0)
                pObject->SetInvisible(true);
            pObject->SetAlpha(pRecord->opacity);
        }
        pRecord->pCreatedObject = pObject;
        pRecord->bObjectCreated = true;
    }

    ++i;
    while (i < count && !m_Layers[count - 1 - i]->bSelected)
        ++i;
    m_uiObjectCursor = i;
    return i < count;
}

CGUIObject* CPSDImporter::CreateDefaultLayerObject(PSDLayer_t* pRecord)
{
    if (pRecord->bTextLayer)
    {
        auto* pField = new CGUITextField(m_pCurrentParent, pRecord->bounds, Qo_String("textfield"), 0, 0);
        CGUIRect text;
        SetUpLayerText(text, pRecord, pField->GetLabel());
        CGUIRect rect = pRecord->bounds;
        psd_importer_objects::FitToText(rect, text);
        psd_importer_objects::PlaceAt(pField, rect);
        SetTextGeometry(pField->GetLabel(), psd_importer_objects::Relative(text, rect));
        return pField;
    }
    return new CGUIImage(m_pCurrentParent, pRecord->bounds, static_cast<ImageResource_t>(pRecord->imageID), true, 0);
}

void CPSDImporter::SetUpButtonFaces(PSDLayer_t* pRecord, CGUIText* pLabel, Qo_Int32 (&images)[5])
{
    CGUIRect text;
    if (pRecord->IsGroup())
    {
        ConsumeChildren(pRecord);
        psd_importer_objects::LookUpImageSet(
            pRecord, {{"IMG", 0}, {"IMGS", 0}, {"IMGH", 1}, {"IMGP", 2}, {"IMGG", 3}, {"IMGF", 4}}, images, 5);
        SetUpGroupText(pRecord, pLabel, text);
    }
    else
    {
        for (Qo_Int32& image : images)
            image = pRecord->imageID;
    }
    if (psd_importer_objects::HasArea(text))
        SetTextGeometry(pLabel, text);
}

CGUIObject* CPSDImporter::CreateLayerControl(PSDLayer_t* pRecord, CGUICompositeObject* pParent, bool& bBecomesParent)
{
    bBecomesParent = false;
    const bool bGroup = pRecord->IsGroup();
    if (bGroup && pRecord->children.empty())
        return nullptr;
    std::string namePart;
    std::string tag;
    SplitLayerName(pRecord->name, namePart, tag);
    CGUIRect rect = pRecord->bounds;
    CGUIRect text;
    const Qo_Int32 layerImage = pRecord->imageID;
    const Qo_String label(psd_importer_objects::PLACEHOLDER_LABEL);
    // Text of a group's text child is relative to the group; a control
    // places it relative to its parent.
    const auto groupTextInParent = [pRecord](CGUIRect& groupText) {
        groupText.Move(CGUIPoint(pRecord->bounds.x1, pRecord->bounds.y1));
    };

    CGUIObject* pObject = nullptr;
    if (tag == "BTN")
    {
        auto* pButton = new CGUIButton(pParent, rect, label, NSmartPtr::SharedPtr<CGUICommand>(), 0);
        Qo_Int32 images[5] = {0, 0, 0, 0, 0};
        SetUpButtonFaces(pRecord, pButton->GetLabel(), images);
        pButton->SetImages(images[0], images[2], images[1], images[3], images[4]);
        pObject = pButton;
    }
    else if (tag == "CONT")
    {
        // The group's layers stay in the current composite: the container
        // is an empty place holder, and its record is made by the caller.
        return new CGUICompositeObject(pParent, rect, 0);
    }
    else if (tag == "TXT")
    {
        auto* pField = new CGUITextField(pParent, rect, label, 0, 0);
        Qo_Int32 background = 0;
        if (bGroup)
        {
            ConsumeChildren(pRecord);
            SetUpGroupText(pRecord, pField->GetLabel(), text);
            groupTextInParent(text);
        }
        else if (pRecord->bTextLayer)
        {
            SetUpLayerText(text, pRecord, pField->GetLabel());
        }
        else
        {
            background = layerImage;
        }
        if (m_bApplyTextCorrection)
            psd_importer_objects::FitToText(rect, text);
        psd_importer_objects::PlaceAt(pField, rect);
        if (psd_importer_objects::HasArea(text))
            SetTextGeometry(pField->GetLabel(), psd_importer_objects::Relative(text, rect));
        pField->SetBackgroundImage(static_cast<ImageResource_t>(background));
        pObject = pField;
    }
    else if (tag == "INP")
    {
        auto* pField = new CGUIInputField(pParent, rect, label, CGUIEdit::AC_ALL, 0);
        // Normal, highlighted, grayed out, focussed.
        Qo_Int32 images[4] = {0, 0, 0, 0};
        if (bGroup)
        {
            ConsumeChildren(pRecord);
            psd_importer_objects::LookUpImageSet(
                pRecord, {{"IMG", 0}, {"IMGS", 0}, {"IMGH", 1}, {"IMGG", 2}, {"IMGF", 3}}, images, 4);
            SetUpGroupText(pRecord, pField->GetTextObject(), text);
            groupTextInParent(text);
        }
        else if (pRecord->bTextLayer)
        {
            SetUpLayerText(text, pRecord, pField->GetTextObject());
        }
        else
        {
            for (Qo_Int32& image : images)
                image = layerImage;
        }
        psd_importer_objects::FitToText(rect, text);
        psd_importer_objects::PlaceAt(pField, rect);
        if (psd_importer_objects::HasArea(text))
            SetTextGeometry(pField->GetTextObject(), psd_importer_objects::Relative(text, rect));
        pField->SetImages(images[0], images[1], images[3], images[2]);
        pObject = pField;
    }
    else if (tag == "ICN")
    {
        auto* pButton = new CGUIIconButton(pParent, rect, 0.0f, 0.0f, label, NSmartPtr::SharedPtr<CGUICommand>(), 0);
        // Normal, highlighted, pressed, grayed out, focused, as the images.
        Qo_Int32 images[5] = {0, 0, 0, 0, 0};
        Qo_Int32 icons[5] = {0, 0, 0, 0, 0};
        float fIconX = 0.0f;
        float fIconY = 0.0f;
        SetUpButtonFaces(pRecord, pButton->GetLabel(), images);
        if (bGroup)
            psd_importer_objects::LookUpImageSet(
                pRecord, {{"ICN", 0}, {"ICNS", 0}, {"ICNH", 1}, {"ICNP", 2}, {"ICNG", 3}, {"ICNF", 4}}, icons, 5,
                &fIconX, &fIconY);
        pButton->SetImages(images[0], images[2], images[1], images[3], images[4]);
        pButton->SetIcons(icons[0], icons[2], icons[1], icons[3], icons[4]);
        pButton->SetIconPos(fIconX, fIconY);
        pObject = pButton;
    }
    else if (tag == "ANI")
    {
        auto* pImage = new CGUIAnimatedImage(pParent, rect, true, 100, 0);
        if (bGroup)
        {
            ConsumeChildren(pRecord);
            Qo_TArray<ImageResource_t> images;
            psd_importer_objects::ChildImages(pRecord, images);
            pImage->SetImages(images);
        }
        pImage->SetAutoStart(false);
        pObject = pImage;
    }
    else if (tag == "ISTACK")
    {
        auto* pStack = new CGUIImageStack(pParent, rect, 100, 0);
        if (bGroup)
        {
            ConsumeChildren(pRecord);
            Qo_TArray<ImageResource_t> images;
            psd_importer_objects::ChildImages(pRecord, images);
            pStack->SetImages(images);
            pStack->SetScales(pStack->GetMaxScale(), pStack->GetMinScale(), 1.0f);
            pStack->InvalidateArea();
        }
        pObject = pStack;
    }
    else if (tag == "CHK" || tag == "RAD")
    {
        // Normal, highlighted, pressed, grayed out, focused; not selected
        // and selected.
        Qo_Int32 off[5] = {0, 0, 0, 0, 0};
        Qo_Int32 on[5] = {0, 0, 0, 0, 0};
        CGUIBaseCheckBox* pBox = nullptr;
        CGUICheckBox* pCheckBox = nullptr;
        CGUIRadioButton* pRadio = nullptr;
        if (tag == "CHK")
        {
            pCheckBox = new CGUICheckBox(pParent, rect, false, 0);
            pBox = pCheckBox;
        }
        else
        {
            auto* pRadioGroup = new CGUIRadioButtonGroup(pParent, rect, 0);
            pRadio = new CGUIRadioButton(pRadioGroup, 0.0f, 0.0f, rect.x2 - rect.x1, rect.y2 - rect.y1, false, 0);
            pBox = pRadio;
        }
        if (bGroup)
        {
            ConsumeChildren(pRecord);
            psd_importer_objects::LookUpImageSet(
                pRecord, {{"IMGU", 0}, {"IMGUS", 0}, {"IMGUH", 1}, {"IMGUP", 2}, {"IMGUG", 3}, {"IMGUF", 4}}, off, 5);
            psd_importer_objects::LookUpImageSet(
                pRecord, {{"IMGC", 0}, {"IMGCS", 0}, {"IMGCH", 1}, {"IMGCP", 2}, {"IMGCG", 3}, {"IMGCF", 4}}, on, 5);
            pBox->SetLabel(label);
            SetUpGroupText(pRecord, pBox->GetLabel(), text);
        }
        else
        {
            for (Qo_Int32& image : off)
                image = layerImage;
        }
        if (psd_importer_objects::HasArea(text))
            SetTextGeometry(pBox->GetLabel(), text);
        if (pCheckBox != nullptr)
            pCheckBox->SetImages(on[4], on[1], on[2], on[0], on[3], off[4], off[1], off[2], off[0], off[3]);
        else
            pRadio->SetImages(on[4], on[1], on[2], on[0], on[3], off[4], off[1], off[2], off[0], off[3]);
        pObject = pBox;
    }
    else if (tag == "PRG")
    {
        auto* pBar = new CGUIProgressBar(pParent, rect, 0);
        Qo_Int32 background = 0;
        Qo_Int32 foreground = 0;
        if (bGroup)
        {
            ConsumeChildren(pRecord);
            // A child tagged IMGB replaces one tagged IMG.
            PSDLayer_t* pBackground = FindTaggedChild(pRecord, "IMGB");
            if (pBackground == nullptr)
                pBackground = FindTaggedChild(pRecord, "IMG");
            if (pBackground != nullptr)
            {
                background = pBackground->imageID;
                pBackground->bContentUsed = true;
            }
            FindTaggedChildImage(pRecord, "IMGF", foreground);
        }
        else
        {
            background = layerImage;
            foreground = layerImage;
        }
        pBar->SetImages(foreground, background);
        pObject = pBar;
    }
    else if (tag == "SLD")
    {
        const int orientation = rect.y2 - rect.y1 > rect.x2 - rect.x1 ? 1 : 0;
        auto* pSlider = new CGUISlider(pParent, rect, 0, 0, 10, 1, 0, orientation, 0);
        Qo_Int32 background = 0;
        // Normal, highlighted, pressed, grayed out.
        Qo_Int32 knob[4] = {0, 0, 0, 0};
        if (bGroup)
        {
            ConsumeChildren(pRecord);
            FindTaggedChildImage(pRecord, "IMGB", background);
            psd_importer_objects::LookUpImageSet(
                pRecord, {{"HND", 0}, {"HNDS", 0}, {"HNDH", 1}, {"HNDP", 2}, {"HNDG", 3}}, knob, 4);
        }
        else
        {
            for (Qo_Int32& image : knob)
                image = layerImage;
        }
        pSlider->SetImages(background, knob[0], knob[1], knob[2], knob[3]);
        pObject = pSlider;
    }
    else if (pRecord->sectionType == PSDLayer_t::SECTION_LAYER)
    {
        pObject = CreateDefaultLayerObject(pRecord);
    }
    else if (bGroup && !psd_importer_objects::IsEmptyGroupBounds(pRecord->bounds))
    {
        // A nested group without layers never took in any bounds and gives
        // nothing.
        bBecomesParent = true;
        pObject = new CGUICompositeObject(pParent, rect, 0);
    }
    if (pObject != nullptr)
        pRecord->bObjectCreated = true;
    return pObject;
}

void CPSDImporter::ReportLayersWithoutResult() const
{
    CGUITrace* pTrace = CGUIComponentRegistry::GetInstance()->GetTrace();
    // Top-most first, as the document lists them.
    for (auto it = m_Layers.rbegin(); it != m_Layers.rend(); ++it)
    {
        const PSDLayer_t& layer = **it;
        if (layer.sectionType != PSDLayer_t::SECTION_LAYER)
            continue;
        const bool bGaveNothing = m_bImportDialogs
                                      ? layer.bSelected && layer.bObjectCreated && layer.pCreatedObject == nullptr &&
                                            !layer.bContentUsed
                                      : layer.imageID <= 0;
        if (!bGaveNothing)
            continue;
        Qo_String line = "CPSDImporter::ReportLayersWithoutResult: The layer '" +
                         Qo_String(layer.GetNameText().c_str()) + "'";
        if (layer.pParent != nullptr && layer.pParent->pParent != nullptr)
            line += " in '" + Qo_String(layer.pParent->GetNameText().c_str()) + "'";
        pTrace->Log(Qo_String("WARNING: "), line + " gave neither an object nor an image.\n", Qo_String(), Qo_String());
    }
}
