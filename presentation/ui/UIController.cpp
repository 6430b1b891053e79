/*
 * Keeps the registry of pages and open pop-ups and drives each page through showing and hiding.
 * Init fills the registry from the child objects, and InitPages then sets the pages up and hides
 * them. Showing and hiding run in two halves: ShowPage or HidePage starts the page's animation,
 * and the page calls back OnPageOpened or OnPageClosed when it ends, which raises the events. The
 * state is static and shared, so Init empties the registry before filling it again.
 */
#include "presentation/ui/UIController.h"

#include <algorithm>
#include <typeinfo>

#include "engine/platform/Debug.h"
#include "engine/reflect/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Format.h"
#include "presentation/ui/Overlay.h"

namespace Lumaris {

UIController::PageCallback UIController::PageOpened;
UIController::PageCallback UIController::PageClosed;
UIController::PopupWindowCallback UIController::PopupOpened;
UIController::PopupWindowCallback UIController::PopupClosed;
UIController* UIController::uiController = nullptr;
// In child order, and holding the same pages as pagesLink.
std::vector<Engine::Ref<UIPage>> UIController::pages;
std::map<std::type_index, Engine::Ref<UIPage>> UIController::pagesLink;
// Raw pointers, not owned: a window has to report its closing before it goes away, or
// IsPopupOpened stays true.
std::vector<IPopupWindow*> UIController::popupWindows;
bool UIController::isTablet = false;
Engine::Ref<Engine::Canvas> UIController::mainCanvas;
Engine::Ref<Engine::CanvasScaler> UIController::canvasScaler;
Engine::Ref<Engine::Camera> UIController::mainCamera;
// Keyed by the page's instance ID; filled by HidePage and emptied by OnPageClosed.
std::map<std::uint32_t, std::function<void()>> UIController::localPageClosedCallbacks;

std::string UIController::ClassName(std::type_index type) {
    const std::string name = Engine::TypeName(type);
    // Cuts after the last "::", so "Lumaris::UIMainMenu" becomes "UIMainMenu"; a name without one
    // is returned whole.
    const std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void UIController::Init() {
    uiController = this;
    mainCanvas = GetComponent<Engine::Canvas>();
    canvasScaler = GetComponent<Engine::CanvasScaler>();

    mainCamera = Engine::Camera::main();
    if (mainCamera) {
        // The limit is 9:16. A 3:4 portrait screen (0.75) is a tablet, while 1080 x 2340 (about
        // 0.46) is a phone.
        isTablet = mainCamera->aspect() > TABLET_ASPECT;
    } else {
        isTablet = false;
        Engine::Debug::LogError(
            "[UI Controller] The scene has no main camera; the screen counts as a phone.");
    }
    if (canvasScaler) {
        // 1 matches the height and 0 the width, the same choice SwapOverlayPanel makes when it
        // converts the screen size.
        canvasScaler->matchWidthOrHeight = isTablet ? 1.0f : 0.0f;
    }

    // These are static and outlive an instance, so entries of an earlier controller have to go
    // first.
    popupWindows.clear();
    pages.clear();
    pagesLink.clear();
    localPageClosedCallbacks.clear();
    RegisterPages();

    Overlay::Init(*this);
}

void UIController::RegisterPages() {
    for (Engine::Transform* child : transform()->children()) {
        UIPage* page = child->gameObject()->GetComponent<UIPage>();
        if (!page) {
            continue;
        }
        // Done before InitPages, whose DisableCanvas call needs the cached canvas.
        page->CacheComponents();
        // The object's actual class, not UIPage. The templates look up typeid(T), so asking for a
        // base class does not find a page derived from it.
        const std::type_index type(typeid(*page));
        // The first page of a class wins; a duplicate is neither initialised nor hidden by
        // InitPages.
        if (pagesLink.contains(type)) {
            Engine::Debug::LogError(Engine::Format(
                "[UI Controller] Page {0} is already added to the UIController. Please remove the duplicate "
                "object to resolve this issue.",
                ClassName(type)));
            continue;
        }
        pagesLink.emplace(type, page);
        pages.emplace_back(page);
    }
}

// Call after Init, which collects the pages.
void UIController::InitPages() {
    notchSaveArea.Init();
    currencyCloud.Init();
    for (const auto& page : pages) {
        if (UIPage* live = page.Get()) {
            live->Init();
            live->DisableCanvas();
        }
    }
}

void UIController::OnDestroy() {
    FloatingCloud::Clear();
    Overlay::Clear();
    // Another controller may have taken over the pointer in its own Init.
    if (uiController == this) {
        uiController = nullptr;
    }
}

UIPage* UIController::FindPage(std::type_index type, const char* operation) {
    const auto found = pagesLink.find(type);
    // Covers both a class that was never registered and a page whose reference has since become
    // empty.
    if (found == pagesLink.end() || !found->second) {
        Engine::Debug::LogError(
            Engine::Format("[UI Controller] {0}: page {1} is not registered in the UIController.", operation,
                           ClassName(type)));
        return nullptr;
    }
    return found->second.Get();
}

void UIController::ShowPage(UIPage* page) {
    if (!page || page->IsPageDisplayed()) {
        return;
    }
    // The animation starts before the canvas is switched on, so the page can set its first frame,
    // as UIExamplePage does by making its background transparent.
    page->PlayShowAnimation();
    page->EnableCanvas();
    if (Engine::GraphicRaycaster* raycaster = page->GraphicRaycaster()) {
        // HidePage switched it off, so it has to be restored for each showing.
        raycaster->SetEnabled(true);
    }
}

void UIController::HidePage(UIPage* page, std::function<void()> onPageClosed) {
    if (!page) {
        return;
    }
    if (!page->IsPageDisplayed()) {
        if (onPageClosed) {
            onPageClosed();
        }
        return;
    }
    // Stored before the animation starts, because a page with nothing to animate calls
    // OnPageClosed from inside PlayHideAnimation. The page counts as displayed until then, so
    // another HidePage in the meantime replaces the waiting callback.
    localPageClosedCallbacks[page->GetInstanceID()] = std::move(onPageClosed);
    if (Engine::GraphicRaycaster* raycaster = page->GraphicRaycaster()) {
        // Stops the page from taking input while it animates out.
        raycaster->SetEnabled(false);
    }
    page->PlayHideAnimation();
}

void UIController::OnPageClosed(UIPage* page) {
    if (!page) {
        return;
    }
    // Hidden first, so listeners and the callback already see the page as not displayed.
    page->DisableCanvas();
    PageClosed.Invoke(page, std::type_index(typeid(*page)));
    const auto waiting = localPageClosedCallbacks.find(page->GetInstanceID());
    if (waiting == localPageClosedCallbacks.end()) {
        return;
    }
    // Taken out of the map before it runs: the callback may show or hide pages itself and so
    // change the map, even for this same page.
    const std::function<void()> callback = std::move(waiting->second);
    localPageClosedCallbacks.erase(waiting);
    if (callback) {
        callback();
    }
}

void UIController::OnPageOpened(UIPage* page) {
    if (page) {
        PageOpened.Invoke(page, std::type_index(typeid(*page)));
    }
}

void UIController::DisablePage(UIPage* page) {
    if (page && page->IsPageDisplayed()) {
        page->DisableCanvas();
        // Raises PageClosed and also runs a callback still waiting from a HidePage whose animation
        // had not ended.
        OnPageClosed(page);
    }
}

void UIController::ResetPages() {
    if (!uiController) {
        return;
    }
    for (const auto& page : pages) {
        if (UIPage* live = page.Get(); live && live->IsPageDisplayed()) {
            // The base Unload only hides the canvas, so unlike DisablePage this raises no
            // PageClosed by itself.
            live->Unload();
        }
    }
}

void UIController::OnPopupWindowOpened(IPopupWindow* popupWindow) {
    // A repeated opening is ignored, so one closing is enough to remove the window.
    if (std::find(popupWindows.begin(), popupWindows.end(), popupWindow) != popupWindows.end()) {
        return;
    }
    // The list changes before the event here and in OnPopupWindowClosed, so listeners get an
    // up-to-date IsPopupOpened.
    popupWindows.push_back(popupWindow);
    PopupOpened.Invoke(popupWindow, true);
}

void UIController::OnPopupWindowClosed(IPopupWindow* popupWindow) {
    const auto found = std::find(popupWindows.begin(), popupWindows.end(), popupWindow);
    if (found == popupWindows.end()) {
        return;
    }
    popupWindows.erase(found);
    PopupClosed.Invoke(popupWindow, false);
}

Engine::Vector3 UIController::FixUIElementToWorld(const Engine::Transform* target,
                                                  const Engine::Vector3& offset) {
    const Engine::Camera* camera = mainCamera.Get();
    if (!target || !camera) {
        return Engine::Vector3(0.0f);
    }
    Engine::Vector3 point = target->position() + offset;
    const Engine::Vector3 forward = camera->transform()->forward();
    // A point on the plane one unit in front of the camera. Anything behind that plane is moved
    // straight forward onto it, since projecting a point behind the camera gives a misleading
    // position. With the camera at the origin looking along +z, a point at z = -3 has distance -4
    // and ends at z = 1.
    const Engine::Vector3 inFront = camera->transform()->position() + forward;
    const float distance = glm::dot(forward, point - inFront);
    if (distance < 0.0f) {
        point -= forward * distance;
    }
    Engine::Vector3 screen = camera->WorldToScreenPoint(point);
    screen.z = 0.0f;
    return screen;
}

}  // namespace Lumaris
