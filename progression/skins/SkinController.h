#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Random.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "progression/skins/ISkinsProvider.h"
#include "progression/skins/SkinControllerSave.h"
#include "progression/skins/SkinsHandler.h"

namespace Lumaris {

// Connects the skin categories of its handler: restores each category's selection from the save (or
// unlocks and selects its first skin), and unlocks and selects skins on request, raising events.
// Searches by id go through the categories in handler order, so the earlier category wins a shared id.
class SkinController : public Engine::Behaviour, public ISkinsProvider {
public:
    static SkinController* Instance;
    static SkinCallback SkinUnlocked;
    static SkinCallback SkinSelected;

    SkinsHandler handler;

    const SkinsHandler& Handler() const { return handler; }

    // Must run once before any other operation.
    void Init();
    void OnDestroy() override;
    // Forgets the instance and every event subscriber.
    static void UnloadStatic();

    // Logs an error and returns null when no skin has that id.
    ISkinData* GetSkinData(const std::string& skinID) override;
    bool IsSkinUnlocked(const std::string& skinID) const;
    void UnlockSkin(ISkinData& skin, bool select = false) override;
    void UnlockSkin(const std::string& skinID, bool select = false) override;
    // The skin need not be unlocked.
    void SelectSkin(ISkinData& skin) override;
    void SelectSkin(const std::string& skinID) override;
    bool IsSkinSelected(const ISkinData& skin) const override;
    bool IsSkinSelected(const std::string& skinID) override;
    ISkinData* GetSelectedSkin(const AbstractSkinDatabase* provider) const;

    template <typename T>
    T* GetProvider() const {
        return handler.GetSkinsProvider<T>();
    }
    template <typename T>
    ISkinData* GetSelectedSkin() const {
        return GetSelectedSkin(GetProvider<T>());
    }
    template <typename T>
    std::vector<ISkinData*> GetUnlockedSkins() const {
        return UnlockedSkinsOf(GetProvider<T>());
    }
    // Any skin of the category, locked or not.
    template <typename T>
    ISkinData* GetRandomSkin() const {
        T* provider = GetProvider<T>();
        return provider ? provider->GetSkinData(Engine::Random::Range(0, provider->SkinsCount())) : nullptr;
    }
    template <typename T>
    ISkinData* UnlockAndSelect() {
        T* provider = GetProvider<T>();
        return provider ? UnlockAndSelectDefaultSkin(*provider) : nullptr;
    }

private:
    void InitProvider(AbstractSkinDatabase& provider);
    bool SelectSavedSkin(AbstractSkinDatabase& provider);
    // Unlocks and selects skin 0 without raising events; null for a category without skins.
    ISkinData* UnlockAndSelectDefaultSkin(AbstractSkinDatabase& provider);
    void SetSelection(AbstractSkinDatabase* provider, ISkinData& skin);
    ISkinData* FindSkin(const std::string& skinID) const;
    static std::vector<ISkinData*> UnlockedSkinsOf(AbstractSkinDatabase* provider);
    void UpdateSave();

    std::shared_ptr<SkinControllerSave> save;
    // One entry per category, kept in the order categories were first given a selection.
    std::vector<std::pair<AbstractSkinDatabase*, ISkinData*>> selectedSkins;
};

IRONPACT_REFLECT(SkinController, handler)

}  // namespace Lumaris
