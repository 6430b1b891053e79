#include "progression/screens/UIGame.h"

#include <algorithm>

#include "engine/util/Format.h"
#include "gameplay/level/LevelController.h"

namespace Lumaris::Ironpact {

void UIGame::InitRoomsUI(int amount) {
    roomsAmount = amount;
    reachedRoom = 0;
    SetLabel(areaText, LevelSystem::LevelController::GetCurrentAreaText());
    ShowRooms();
}

void UIGame::UpdateReachedRoomUI(int roomIndex) {
    reachedRoom = roomIndex;
    ShowRooms();
}

void UIGame::UpdateCoinsText(int value) {
    coins = value;
    SetLabel(coinsText, std::to_string(value));
}

// The room past the last one is the level's end: the counter stays on the last room.
void UIGame::ShowRooms() {
    const int shown = std::min(reachedRoom + 1, std::max(roomsAmount, 1));
    SetLabel(roomsText, Engine::Format(ROOMS_FORMAT, shown, roomsAmount));
}

}  // namespace Lumaris::Ironpact
