/*
 * Hides an offer that is used up or no longer useful, and otherwise pays out its rewards after a
 * watched video. Awake decides this once and connects the button; OnPurchased shows the video and
 * finishes in its callback.
 */
#include "services/rewards/AdsRewardsHolder.h"

#include "core/save/SaveController.h"
#include "engine/scene/GameObject.h"
#include "presentation/audio/AudioController.h"
#include "presentation/haptic/Haptic.h"
#include "services/ads/AdsManager.h"

namespace Lumaris {

void AdsRewardsHolder::Awake() {
    InitializeComponents();
    // The key is built from rewardID, so an id of \"gems\" gives \"CurrencyProduct_gems\". Offers
    // with the same id build the same key, and a changed id no longer finds the old flag.
    save = SaveController::GetSaveObject<SimpleBoolSave>("CurrencyProduct_" + rewardID);
    if (disableAfterPurchase && save && save->Value()) {
        gameObject()->SetActive(false);
        return;
    }
    for (const Engine::Ref<Reward>& reward : rewards) {
        // One reward asking to be hidden is enough to hide the whole offer.
        if (Reward* live = reward.Get(); live && live->CheckDisableState()) {
            gameObject()->SetActive(false);
            return;
        }
    }
    if (Engine::Button* button = adsButton.Get()) {
        button->onClick.Add(this, &AdsRewardsHolder::OnPurchased);
    }
}

void AdsRewardsHolder::OnPurchased() {
    Haptic::Play(Haptic::HAPTIC_LIGHT);
    if (const AudioClips* clips = AudioController::Clips()) {
        AudioController::PlaySound(clips->buttonSound, 1.0f, 1.0f, 0.0f);
    }
    // The answer may come after the offer was destroyed: it then grants nothing.
    const Engine::Ref<AdsRewardsHolder> self(this);
    AdsManager::ShowRewardBasedVideo(
        [self](bool success) {
            AdsRewardsHolder* holder = self.Get();
            if (!success || !holder) {
                return;
            }
            holder->ApplyRewards();
            if (holder->save) {
                // Stored even for repeatable offers; Awake ignores the flag unless
                // disableAfterPurchase is set.
                holder->save->SetValue(true);
            }
            if (holder->disableAfterPurchase) {
                holder->gameObject()->SetActive(false);
            }
            SaveController::MarkAsSaveIsRequired();
        },
        true);
}

}  // namespace Lumaris
