#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/ObjectRefJson.h"
#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "presentation/floating/FloatingCloud.h"
#include "presentation/ui/IPopupWindow.h"
#include "presentation/ui/NotchSaveArea.h"
#include "presentation/ui/UIPage.h"

namespace Lumaris {

// Owns the screen-space UI: registers the pages among its object's direct children by their exact
// class, shows, hides and fetches them, and raises the page and pop-up events. Everything but the two
// scene references is static, so it is reachable without an instance.
class UIController : public Engine::Behaviour {
public:
    using PageCallback = Engine::Event<UIPage*, std::type_index>;
    using PopupWindowCallback = Engine::Event<IPopupWindow*, bool>;

    // Screens wider than this (width over height) are tablets.
    static constexpr float TABLET_ASPECT = 0.5625f;

    FloatingCloud currencyCloud;
    NotchSaveArea notchSaveArea;

    void Init();
    void InitPages();
    void OnDestroy() override;

    template <typename T>
    static void ShowPage() {
        if (UIPage* page = FindPage(typeid(T), "ShowPage")) {
            ShowPage(page);
        }
    }
    static void ShowPage(UIPage* page);
    // Runs onPageClosed once the page has closed (at once when it is not displayed).
    template <typename T>
    static void HidePage(std::function<void()> onPageClosed = {}) {
        if (UIPage* page = FindPage(typeid(T), "HidePage")) {
            HidePage(page, std::move(onPageClosed));
        }
    }
    static void HidePage(UIPage* page, std::function<void()> onPageClosed = {});
    // Closes at once, without the hide animation.
    template <typename T>
    static void DisablePage() {
        if (UIPage* page = FindPage(typeid(T), "DisablePage")) {
            DisablePage(page);
        }
    }
    static void DisablePage(UIPage* page);
    template <typename T>
    static bool IsDisplayed() {
        const auto found = pagesLink.find(typeid(T));
        return found != pagesLink.end() && found->second && found->second->IsPageDisplayed();
    }
    // Null, with an error, for a class that is not registered.
    template <typename T>
    static T* GetPage() {
        return static_cast<T*>(FindPage(typeid(T), "GetPage"));
    }

    // Called by a page when its show animation ends, and when its hide animation ends.
    static void OnPageOpened(UIPage* page);
    static void OnPageClosed(UIPage* page);
    static void ResetPages();

    static void OnPopupWindowOpened(IPopupWindow* popupWindow);
    static void OnPopupWindowClosed(IPopupWindow* popupWindow);

    // The screen point of a world point (pulled in front of the camera when behind it), z = 0.
    static Engine::Vector3 FixUIElementToWorld(const Engine::Transform* target,
                                               const Engine::Vector3& offset);

    static PageCallback PageOpened;
    static PageCallback PageClosed;
    static PopupWindowCallback PopupOpened;
    static PopupWindowCallback PopupClosed;

    // A page class's own name, without its namespaces ("UIMainMenu").
    static std::string ClassName(std::type_index type);

    static UIController* Instance() { return uiController; }
    static bool IsPopupOpened() { return !popupWindows.empty(); }
    static bool IsTablet() { return isTablet; }
    static Engine::Canvas* MainCanvas() { return mainCanvas.Get(); }
    static Engine::CanvasScaler* CanvasScaler() { return canvasScaler.Get(); }
    static void SetCanvasScaler(Engine::CanvasScaler* scaler) { canvasScaler = scaler; }
    static const std::vector<Engine::Ref<UIPage>>& Pages() { return pages; }

private:
    static UIPage* FindPage(std::type_index type, const char* operation);
    void RegisterPages();

    static UIController* uiController;
    static std::vector<Engine::Ref<UIPage>> pages;
    static std::map<std::type_index, Engine::Ref<UIPage>> pagesLink;
    static std::vector<IPopupWindow*> popupWindows;
    static bool isTablet;
    static Engine::Ref<Engine::Canvas> mainCanvas;
    static Engine::Ref<Engine::CanvasScaler> canvasScaler;
    static Engine::Ref<Engine::Camera> mainCamera;
    // One waiting page-closed callback per page, so pages hiding at once keep theirs.
    static std::map<std::uint32_t, std::function<void()>> localPageClosedCallbacks;
};

IRONPACT_REFLECT(UIController, currencyCloud, notchSaveArea)

}  // namespace Lumaris
