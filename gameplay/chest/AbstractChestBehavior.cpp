/*
 * Runs the shared part of a chest: Init stores the drops, Open starts the animation and schedules
 * the throw, and DropResources spawns items at once and coins over time. Delayed calls are kept in
 * one list, so reusing or disabling the chest can cancel whatever is still waiting.
 */
#include "gameplay/chest/AbstractChestBehavior.h"

#include "core/tween/Tween.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/drop/Drop.h"
#include "gameplay/drop/WeaponCardDropBehaviour.h"
#include "gameplay/level/LevelController.h"
#include "presentation/audio/AudioController.h"
#include "presentation/haptic/Haptic.h"

namespace Lumaris::Ironpact {
namespace {

constexpr float COIN_STEP = 0.05f;
constexpr float COIN_AUTO_PICK = 0.5f;
constexpr float ITEM_PICKABLE = 1.0f;
constexpr float ITEM_AUTO_PICK = 0.6f;

Engine::Vector3 RandomTurn() {
    return {0.0f, Engine::Random::Range(0.0f, 360.0f), 0.0f};
}

}  // namespace

void AbstractChestBehavior::Init(const std::vector<DropData>& drop) {
    // Calls left from an earlier use would otherwise fire against the new drop list.
    for (TweenCaseHandle& call : pendingCalls) {
        call.KillActive();
    }
    pendingCalls.clear();
    opened = false;
    dropData = drop;
    if (particle) {
        particle->SetActive(true);
    }
    SetTrigger(IDLE_TRIGGER);
    itemsAmountRange = DuoInt(9, 11);
}

void AbstractChestBehavior::Open() {
    // Set at once rather than after the delay, so a character who comes or goes during those 0.3 s
    // no longer affects the chest.
    opened = true;
    SetTrigger(OPEN_TRIGGER);
    // The callback uses this chest, so its handle is kept for OnDisable to cancel.
    pendingCalls.push_back(Tween::DelayedCall(DROP_DELAY, [this] {
        DropResources();
        if (particle) {
            particle->SetActive(false);
        }
        Haptic::Play(Haptic::HAPTIC_LIGHT);
    }));
}

void AbstractChestBehavior::DropResources() {
    // Leaving here also skips the opened event, while the caller's callback still turns the
    // particle off and plays the haptic.
    if (!LevelSystem::LevelController::IsGameplayActive()) {
        return;
    }
    const Engine::Vector3 center = transform()->position() - Engine::Vector3{0.0f, 0.0f, 1.0f};
    for (const DropData& entry : dropData) {
        if (entry.dropType == DropableItemType::Currency) {
            DropCoins(entry, center);
            continue;
        }
        // Cards are thrown unrotated and receive their card type afterwards; other items get a
        // random turn about the y axis. Each unit of the amount becomes its own object.
        const bool isCard = entry.dropType == DropableItemType::WeaponCard;
        for (int i = 0; i < entry.amount; ++i) {
            Engine::GameObject* thrown = LevelSystem::Drop::DropItem(
                entry, center, isCard ? Engine::Vector3{0.0f} : RandomTurn(),
                LevelSystem::DropFallingStyle::Default, ITEM_PICKABLE, ITEM_AUTO_PICK);
            if (isCard && thrown) {
                if (auto* card = thrown->GetComponent<WeaponCardDropBehaviour>()) {
                    card->SetCardData(entry.cardType);
                }
            }
        }
    }
    // Raised once the coins are scheduled, not once they have landed, so listeners can't count on
    // them being in the scene.
    OnChestOpenedEvent.Invoke(this);
}

// The entry is thrown as 9 to 11 coin objects (fewer for a small amount), one every 0.05 s; each is
// pickable by contact only after as many seconds as it holds coins, so the auto-pick takes them first.
void AbstractChestBehavior::DropCoins(const DropData& entry, const Engine::Vector3& center) {
    // An amount of 4 asks for 4 parts, since the random count is at least 9. With 11 parts the
    // last coin leaves after 10 steps, 0.5 s.
    const int count = std::min(itemsAmountRange.Random(), entry.amount);
    const std::vector<int> parts = LevelSystem::LevelController::SplitIntEqually(entry.amount, count);
    for (std::size_t j = 0; j < parts.size(); ++j) {
        DropData part = entry.Clone();
        part.amount = parts[j];
        // Copied, like the part and the centre, so the delayed throw reads nothing from the chest.
        const bool rewarded = isRewarded;
        pendingCalls.push_back(
            Tween::DelayedCall(static_cast<float>(j) * COIN_STEP, [part, center, rewarded] {
                LevelSystem::Drop::DropItem(part, center, RandomTurn(), LevelSystem::DropFallingStyle::Coin,
                                            static_cast<float>(part.amount), COIN_AUTO_PICK, rewarded);
            }));
    }
    if (const AudioClips* clips = AudioController::Clips()) {
        AudioController::PlaySound(clips->chestOpen, 1.0f, 1.0f);
    }
}

// Coins still waiting at this point are not thrown.
void AbstractChestBehavior::OnDisable() {
    for (TweenCaseHandle& call : pendingCalls) {
        call.KillActive();
    }
    pendingCalls.clear();
}

}  // namespace Lumaris::Ironpact
