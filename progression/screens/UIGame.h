#pragma once

#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"
#include "progression/screens/UISimplePage.h"

namespace Lumaris::Ironpact {

// The in-game page: the area, the rooms reached and the coin counter.
class UIGame : public UISimplePage {
public:
    static constexpr const char* ROOMS_FORMAT = "ROOM {0}/{1}";

    Engine::Ref<Engine::Text> areaText;
    Engine::Ref<Engine::Text> roomsText;
    Engine::Ref<Engine::Text> coinsText;

    void Init() override {}
    void InitRoomsUI(int roomsAmount);
    void UpdateReachedRoomUI(int roomIndex);
    void UpdateCoinsText(int coins);

    int RoomsAmount() const { return roomsAmount; }
    int ReachedRoom() const { return reachedRoom; }
    int Coins() const { return coins; }

private:
    void ShowRooms();

    int roomsAmount = 0;
    int reachedRoom = 0;
    int coins = 0;
};
IRONPACT_REFLECT(UIGame, titleText, areaText, roomsText, coinsText)

}  // namespace Lumaris::Ironpact
