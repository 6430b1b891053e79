/*
 * Keeps one selected skin per category in memory and mirrors the selection into the save as a flat
 * list of skin hashes. Init binds the categories, restores or defaults their selections and then
 * rewrites that list. Later changes go through UnlockSkin and SelectSkin, which update the state,
 * mark the save as required and only then raise the static events. The overloads that take an id
 * look the skin up first and do nothing more when it is unknown.
 */
#include "progression/skins/SkinController.h"

#include <algorithm>

#include "core/save/SaveController.h"
#include "engine/platform/Debug.h"
#include "engine/util/StringHash.h"

namespace Lumaris {

SkinController* SkinController::Instance = nullptr;
SkinCallback SkinController::SkinUnlocked;
SkinCallback SkinController::SkinSelected;

void SkinController::Init() {
    Instance = this;
    save = SaveController::GetSaveObject<SkinControllerSave>(SkinControllerSave::UNIQUE_NAME);
    if (!save) {
        // The save controller has logged why; selections still work for this run.
        save = std::make_shared<SkinControllerSave>();
    }
    // A repeated Init starts from an empty list, so categories no longer in the handler leave no
    // entries behind.
    selectedSkins.clear();
    for (int index = 0; index < handler.ProvidersCount(); ++index) {
        if (AbstractSkinDatabase* provider = handler.GetSkinsProvider(index)) {
            InitProvider(*provider);
        }
    }
    // Runs after the loop because every category matches against the old hash list; writing
    // earlier would drop the hashes that later categories still need.
    UpdateSave();
}

void SkinController::OnDestroy() {
    // If another controller has since taken over Instance in its own Init, destroying this one
    // must not clear it.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void SkinController::UnloadStatic() {
    Instance = nullptr;
    SkinUnlocked.Clear();
    SkinSelected.Clear();
}

void SkinController::InitProvider(AbstractSkinDatabase& provider) {
    // Binding comes first: it gives the skins the hashes that SelectSavedSkin compares and the
    // save objects that Unlock writes to.
    provider.Init();
    if (!SelectSavedSkin(provider)) {
        UnlockAndSelectDefaultSkin(provider);
    }
}

bool SkinController::SelectSavedSkin(AbstractSkinDatabase& provider) {
    // Saved hashes carry no category, so each category scans the whole list and its own skin order
    // decides. With skins hashed 5, 8, 9 and saved hashes 9, 8, the skin with 8 wins because it
    // comes earlier in the category.
    for (int index = 0; index < provider.SkinsCount(); ++index) {
        ISkinData* skin = provider.GetSkinData(index);
        for (int saved = 0; saved < save->SelectedSkinsCount(); ++saved) {
            if (skin->Hash() == save->GetSelectedSkin(saved)) {
                SetSelection(&provider, *skin);
                return true;
            }
        }
    }
    return false;
}

ISkinData* SkinController::UnlockAndSelectDefaultSkin(AbstractSkinDatabase& provider) {
    // Null for an empty category, which then gets no entry in selectedSkins and adds no hash to
    // the save.
    ISkinData* skin = provider.GetSkinData(0);
    if (!skin) {
        return nullptr;
    }
    skin->Unlock();
    SetSelection(&provider, *skin);
    return skin;
}

void SkinController::SetSelection(AbstractSkinDatabase* provider, ISkinData& skin) {
    // Replacing in place keeps one entry per category and its position: with A:a1, B:b1, selecting
    // a2 gives A:a2, B:b1.
    for (auto& [category, selected] : selectedSkins) {
        if (category == provider) {
            selected = &skin;
            return;
        }
    }
    selectedSkins.emplace_back(provider, &skin);
}

ISkinData* SkinController::FindSkin(const std::string& skinID) const {
    // Compares hashes, not id text, so skins are found by id only after Init has bound their
    // hashes.
    const std::int32_t hash = Engine::StringHash::Of(skinID);
    for (int index = 0; index < handler.ProvidersCount(); ++index) {
        AbstractSkinDatabase* provider = handler.GetSkinsProvider(index);
        for (int skin = 0; provider && skin < provider->SkinsCount(); ++skin) {
            if (ISkinData* data = provider->GetSkinData(skin); data->Hash() == hash) {
                return data;
            }
        }
    }
    return nullptr;
}

ISkinData* SkinController::GetSkinData(const std::string& skinID) {
    ISkinData* skin = FindSkin(skinID);
    if (!skin) {
        Engine::Debug::LogError("[Skin Controller] There are no skin with id:'" + skinID +
                                "' in any connected skin databases");
    }
    return skin;
}

bool SkinController::IsSkinUnlocked(const std::string& skinID) const {
    // Uses FindSkin rather than GetSkinData, so an unknown id simply counts as locked and logs no
    // error.
    const ISkinData* skin = FindSkin(skinID);
    return skin && skin->IsUnlocked();
}

void SkinController::UnlockSkin(ISkinData& skin, bool select) {
    skin.Unlock();
    // Marked at once: nothing else would carry the unlock into the file.
    SaveController::MarkAsSaveIsRequired();
    // Raised before the optional selection, so listeners see the skin unlocked while the previous
    // one may still be selected. Unlocking a skin again raises it again.
    SkinUnlocked.Invoke(skin);
    if (select) {
        SelectSkin(skin);
    }
}

void SkinController::UnlockSkin(const std::string& skinID, bool select) {
    if (ISkinData* skin = GetSkinData(skinID)) {
        UnlockSkin(*skin, select);
    }
}

void SkinController::SelectSkin(ISkinData& skin) {
    SetSelection(skin.SkinsProvider(), skin);
    UpdateSave();
    SaveController::MarkAsSaveIsRequired();
    // Comes last, so a listener that asks for the selected skin already gets the new one.
    SkinSelected.Invoke(skin);
}

void SkinController::SelectSkin(const std::string& skinID) {
    if (ISkinData* skin = GetSkinData(skinID)) {
        SelectSkin(*skin);
    }
}

bool SkinController::IsSkinSelected(const ISkinData& skin) const {
    // Compares addresses, not ids: the argument must be the record held by its category, and a
    // copy of it would not match.
    return std::any_of(selectedSkins.begin(), selectedSkins.end(),
                       [&skin](const auto& entry) { return entry.second == &skin; });
}

bool SkinController::IsSkinSelected(const std::string& skinID) {
    const ISkinData* skin = GetSkinData(skinID);
    return skin && IsSkinSelected(*skin);
}

ISkinData* SkinController::GetSelectedSkin(const AbstractSkinDatabase* provider) const {
    for (const auto& [category, selected] : selectedSkins) {
        if (category == provider) {
            return selected;
        }
    }
    return nullptr;
}

std::vector<ISkinData*> SkinController::UnlockedSkinsOf(AbstractSkinDatabase* provider) {
    std::vector<ISkinData*> unlocked;
    for (int index = 0; provider && index < provider->SkinsCount(); ++index) {
        if (ISkinData* skin = provider->GetSkinData(index); skin->IsUnlocked()) {
            unlocked.push_back(skin);
        }
    }
    return unlocked;
}

void SkinController::UpdateSave() {
    if (!save) {
        return;  // not started yet
    }
    std::vector<std::int32_t> hashes;
    hashes.reserve(selectedSkins.size());
    for (const auto& entry : selectedSkins) {
        hashes.push_back(entry.second->Hash());
    }
    save->SetSelectedSkins(std::move(hashes));
}

}  // namespace Lumaris
