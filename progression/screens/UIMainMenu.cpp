#include "progression/screens/UIMainMenu.h"

#include "gameplay/level/LevelController.h"

namespace Lumaris::Ironpact {

void UIMainMenu::Init() {
    OnClick(playButton, [] { LevelSystem::LevelController::OnGameStarted(false); });
}

void UIMainMenu::UpdateLevelText() {
    SetLabel(areaText, LevelSystem::LevelController::GetCurrentAreaText());
}

}  // namespace Lumaris::Ironpact
